#pragma once
// The finger of the human-paced players: a child who needs a moment to see what changed, does one
// thing at a time and moves the finger across the screen at a hand's pace. A player hands it a
// gesture (a few stops, touching or not); it travels there and queues the pointer events.
#include <functional>
#include <vector>

#include "engine/core/vector.hpp"

namespace HumanPace {
/// Seconds from seeing something to starting to act on it; also the rest between two gestures.
inline constexpr float kReaction = 0.8f;
/// How far the finger travels in a second, in screen heights (about 10 cm a second on a phone).
inline constexpr float kFingerSpeed = 1.4f;
/// How long a tap keeps the finger down.
inline constexpr float kPressSeconds = 0.1f;
/// The finger's rest between the two taps of a double tap.
inline constexpr float kDoubleTapGap = 0.12f;
}  // namespace HumanPace

class HumanFinger {
  public:
    /// One stop of a gesture: the finger travels to `to()` (read every frame, so it can follow
    /// something that moves) keeping its touch, then touches (`down`) or lifts, and stays `hold` s.
    struct Stop {
        std::function<Vector2()> to;
        bool down;
        float hold = 0;
    };

    /// No gesture under way and the rest after the last one is over.
    [[nodiscard]] bool Ready() const { return stops_.empty() && rest_ <= 0; }
    /// The finger is on the screen.
    [[nodiscard]] bool Down() const { return down_; }
    [[nodiscard]] Vector2 Position() const { return at_; }

    /// Starts a gesture; the reaction time is rested after it ends.
    void Start(std::vector<Stop> gesture);
    /// Travels to `p` and taps it.
    void Tap(std::function<Vector2()> p);
    /// Travels to `from`, presses, carries to `to` and lets go.
    void Drag(std::function<Vector2()> from, std::function<Vector2()> to);
    /// Lifts the finger where it is and drops the gesture.
    void Lift();
    /// Rests `seconds` more before the next gesture.
    void Rest(float seconds) { rest_ += seconds; }

    /// Advances the gesture by one frame and queues its pointer events.
    void Tick(float dt);

  private:
    std::vector<Stop> stops_;
    std::size_t next_ = 0;
    float hold_ = 0;
    float rest_ = HumanPace::kReaction;  // a scene is looked at before the first action
    bool arrived_ = false;
    bool down_ = false;
    bool placed_ = false;  // the finger starts over the middle of the screen
    Vector2 at_{};
};
