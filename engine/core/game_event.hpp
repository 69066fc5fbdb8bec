#pragma once
// GameEvent: an ordered list of listeners that scene data fills and code raises.
#include <functional>
#include <utility>
#include <vector>

/// An ordered list of listeners that scene data fills and code raises.
template <typename... Args>
class GameEvent {
  public:
    using Listener = std::function<void(Args...)>;

    /// Adds a listener at the end. Called while the event runs, it takes effect from the next call.
    void AddListener(Listener l) {
        if (invoking_ > 0)
            pending_.push_back(std::move(l));
        else
            listeners_.push_back(std::move(l));
    }
    /// Removes every listener. Called while the event runs, the current call still finishes.
    void RemoveAllListeners() {
        pending_.clear();
        if (invoking_ > 0)
            clearPending_ = true;
        else
            listeners_.clear();
    }
    /// The listeners the next call will reach.
    [[nodiscard]] std::size_t ListenerCount() const {
        return (clearPending_ ? 0 : listeners_.size()) + pending_.size();
    }
    /// Calls every listener in order, synchronously. Listeners added or removed while it runs take
    /// effect from the next call. Runs without copying the list, so raising an event allocates nothing.
    void Invoke(Args... args) const {
        // The list is never touched while a call walks it, so a running listener is never moved.
        struct Depth {
            const GameEvent& e;
            explicit Depth(const GameEvent& ev) : e(ev) { ++e.invoking_; }
            ~Depth() {
                if (--e.invoking_ == 0) e.ApplyPending();
            }
        } depth(*this);
        for (std::size_t i = 0, n = listeners_.size(); i < n; ++i)
            if (listeners_[i]) listeners_[i](args...);
    }

  private:
    void ApplyPending() const {
        if (clearPending_) listeners_.clear();
        clearPending_ = false;
        for (auto& l : pending_) listeners_.push_back(std::move(l));
        pending_.clear();
    }

    // Mutable: a const Invoke may still apply the changes its listeners asked for.
    mutable std::vector<Listener> listeners_;
    mutable std::vector<Listener> pending_;
    mutable bool clearPending_ = false;
    mutable int invoking_ = 0;
};
