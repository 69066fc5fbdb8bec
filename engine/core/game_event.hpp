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

    void AddListener(Listener l) { listeners_.push_back(std::move(l)); }
    void RemoveAllListeners() { listeners_.clear(); }
    [[nodiscard]] std::size_t ListenerCount() const { return listeners_.size(); }
    /// Calls every listener in order, synchronously. Listeners added while it runs wait for the next call.
    void Invoke(Args... args) const {
        auto snapshot = listeners_;
        for (auto& l : snapshot)
            if (l) l(args...);
    }

  private:
    std::vector<Listener> listeners_;
};
