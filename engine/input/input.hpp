#pragma once
// Pointer and key state for the current frame. The platform (a window, or tests and autoplay)
// queues events; the frame loop applies them at the start of each frame, so a player and an injected
// pointer take the same path. Screen positions are pixels, origin bottom-left, y up.
#include <vector>

#include "engine/core/vector.hpp"

enum class Key { F1, Escape, Space, Return, Back };

/// One queued input event from the platform, a test or a built-in player.
struct InputEvent {
    enum class Type { Move, Down, Up, KeyDown, Focus, Pause, Quit };
    Type type = Type::Move;
    Vector2 position{};  // for pointer events
    int button = 0;      // 0 primary, 1 secondary, 2 middle
    Key key = Key::F1;
    bool flag = false;  // focus gained / paused
};

/// Pointer and key state for the current frame, in screen pixels with the origin at the bottom-left.
class Input {
  public:
    /// Went down this frame.
    static bool GetMouseButtonDown(int button);
    /// Is held; this includes the frame in which it went down.
    static bool GetMouseButton(int button);
    /// Went up this frame, wherever the pointer is.
    static bool GetMouseButtonUp(int button);
    /// Pointer position in screen pixels with z = 0.
    static Vector3 mousePosition();
    static bool GetKeyDown(Key key);
    /// True when the pointer is over a user-interface element this frame (set by the UI routing).
    static bool PointerOverUI() { return pointerOverUI_; }
    static void SetPointerOverUI(bool v) { pointerOverUI_ = v; }

    // ---- Queueing events (platform, tests, autoplay) ------------------------------------------
    static void Queue(const InputEvent& e) { queue_.push_back(e); }
    static void QueueMove(Vector2 p) { Queue({InputEvent::Type::Move, p}); }
    static void QueuePress(Vector2 p, int button = 0) { Queue({InputEvent::Type::Down, p, button}); }
    static void QueueRelease(Vector2 p, int button = 0) { Queue({InputEvent::Type::Up, p, button}); }
    static void QueueKey(Key k) { Queue({InputEvent::Type::KeyDown, {}, 0, k}); }

    /// Starts a frame: clears the per-frame flags and applies the queued pointer and key events.
    /// Returns the application events (focus, pause, quit) for the caller to deliver.
    static std::vector<InputEvent> BeginFrame();
    static void Reset();

  private:
    static inline bool held_[3] = {false, false, false};
    static inline bool down_[3] = {false, false, false};
    static inline bool up_[3] = {false, false, false};
    static inline Vector2 position_{};
    static inline std::vector<Key> keysDown_;
    static inline std::vector<InputEvent> queue_;
    static inline bool pointerOverUI_ = false;
};
