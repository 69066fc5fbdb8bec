/*
 * Walks the finger through a list of stops, advanced by Tick once a frame. At each stop it
 * travels, then presses or lifts if the touch differs from the current one, then holds. When the
 * last stop is done the list empties and rest_ starts to count down, which keeps Ready() false for
 * a while.
 */
#include "content/autoplay/human_finger.hpp"

#include "engine/input/input.hpp"
#include "engine/platform/screen.hpp"

void HumanFinger::Start(std::vector<Stop> gesture) {
    stops_ = std::move(gesture);
    next_ = 0;
    hold_ = 0;
    arrived_ = false;
}

void HumanFinger::Tap(std::function<Vector2()> p) {
    Start({{p, false}, {p, true, HumanPace::kPressSeconds}, {p, false}});
}

void HumanFinger::Drag(std::function<Vector2()> from, std::function<Vector2()> to) {
    Start({{from, false}, {from, true, HumanPace::kPressSeconds}, {to, true}, {to, false}});
}

void HumanFinger::Lift() {
    if (down_) Input::QueueRelease(at_);
    down_ = false;
    stops_.clear();
}

void HumanFinger::Tick(float dt) {
    if (!placed_) {
        at_ = {static_cast<float>(Screen::width()) / 2, static_cast<float>(Screen::height()) / 2};
        placed_ = true;
    }
    if (stops_.empty()) {
        rest_ -= dt;
        return;
    }
    const Stop& stop = stops_[next_];
    if (!arrived_) {
        // A touch screen has no hover: the lifted finger is only moved, not reported.
        const float step = HumanPace::kFingerSpeed * static_cast<float>(Screen::height()) * dt;
        const Vector2 target = stop.to();
        const Vector2 d = target - at_;
        // Snapping to the target on the last step lets the exact comparison below succeed. With a
        // screen height of 1000 and dt 0.02, a step is 28.
        at_ = d.magnitude() <= step ? target : at_ + d * (step / d.magnitude());
        if (down_) Input::QueueMove(at_);
        if (at_.x != target.x || at_.y != target.y) return;
        arrived_ = true;
        if (stop.down != down_) {
            // Travel with a lifted finger queued nothing, so the pointer has to be brought here
            // before the press.
            Input::QueueMove(at_);
            stop.down ? Input::QueuePress(at_) : Input::QueueRelease(at_);
            down_ = stop.down;
        }
        hold_ = stop.hold;
        return;
    }
    hold_ -= dt;
    if (hold_ > 0) return;
    arrived_ = false;
    if (++next_ < stops_.size()) return;
    stops_.clear();
    rest_ = HumanPace::kReaction;
}
