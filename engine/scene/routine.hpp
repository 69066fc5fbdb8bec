#pragma once
// Frame routines as C++20 coroutines: co_await WaitUntil(pred), WaitSeconds(s) or NextFrame().
#include <coroutine>
#include <exception>
#include <functional>
#include <utility>

/// A frame routine: a C++20 coroutine that awaits WaitUntil, WaitSeconds or NextFrame.
class Routine {
  public:
    /// The coroutine state of a Routine: what it waits for and the error it ended with.
    struct promise_type {
        std::function<bool()> waitUntil;
        double resumeAt = 0;  // game time; 0 with no predicate means "next frame"
        std::exception_ptr error;

        Routine get_return_object() {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : h_(h) {}
    Routine(Routine&& o) noexcept : h_(std::exchange(o.h_, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            Reset();
            h_ = std::exchange(o.h_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { Reset(); }

    [[nodiscard]] bool Done() const { return !h_ || h_.done(); }
    [[nodiscard]] Handle handle() const { return h_; }
    /// True when the routine's wait is over at game time `now`.
    [[nodiscard]] bool Ready(double now) const {
        auto& p = h_.promise();
        if (p.waitUntil) return p.waitUntil();
        return now >= p.resumeAt;
    }
    /// Runs the routine to its next wait; rethrows what the routine threw.
    void Resume() { Resume(h_); }
    /// The same through its handle: the list holding the Routine may grow (and move it) while the
    /// routine runs, so the engine resumes by handle.
    static void Resume(Handle h) {
        auto& p = h.promise();
        p.waitUntil = nullptr;
        p.resumeAt = 0;
        h.resume();
        if (p.error) std::rethrow_exception(std::exchange(p.error, nullptr));
    }

  private:
    void Reset() {
        if (h_) h_.destroy();
        h_ = {};
    }
    Handle h_{};
};

/// Suspends until `pred` holds; it is tested once per frame. Keep it in a named local
/// (`WaitUntil w{pred}; co_await w;`): GCC 12 destroys a temporary awaitable that owns a
/// std::function twice.
struct WaitUntil {
    std::function<bool()> pred;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) { h.promise().waitUntil = pred; }
    void await_resume() const noexcept {}
};

/// Suspends for `seconds` of game time.
struct WaitSeconds {
    float seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h);
    void await_resume() const noexcept {}
};

/// Suspends until the next frame.
struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h);
    void await_resume() const noexcept {}
};
