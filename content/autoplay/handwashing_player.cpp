// The hand-washing player: it closes the information panel, then for each step in order rubs the
// marker along its drawn path until the step's checkmark shows, waits for the 20-second mark and
// taps the finish button. It plays from what the scene shows (the marker, its path, the buttons).
#include <cmath>
#include <string>

#include "content/autoplay/players.hpp"
#include "engine/core/quaternion.hpp"
#include "engine/input/input.hpp"
#include "engine/render/camera.hpp"
#include "engine/scene/game_object.hpp"
#include "game/handwashing/path_movement.hpp"

namespace {

constexpr int kSteps = 9;
constexpr float kDegreesPerFrame = 12.0f;  // round paths
constexpr float kUnitsPerFrame = 0.2f;     // straight paths

class HandWashingPlayer final : public ScenePlayer {
  public:
    void Tick(float dt) override {
        wait_ -= dt;
        if (wait_ > 0) return;
        switch (phase_) {
            case Phase::Opening:  // the fade overlay still covers the scene
                phase_ = Phase::CloseInfo;
                wait_ = 1.0f;
                break;
            case Phase::CloseInfo:
                if (TapNamed("InfoCloseButton")) Next(Phase::Rub, 0.3f);
                break;
            case Phase::EnterStep:
                if (TapNamed("StepButton" + std::to_string(step_))) Next(Phase::Rub, 0.3f);
                break;
            case Phase::Rub:
                Rub();
                break;
            case Phase::WaitClock:
                if (GameObject::Find("Passed20Mark")) Next(Phase::Finish, 0.5f);
                break;
            case Phase::Finish:
                if (TapNamed("FinishButton")) phase_ = Phase::Done;
                break;
            case Phase::Done:
                break;
        }
    }

  private:
    enum class Phase { Opening, CloseInfo, EnterStep, Rub, WaitClock, Finish, Done };

    void Next(Phase p, float wait) {
        phase_ = p;
        wait_ = wait;
    }

    static bool TapNamed(const std::string& name) {
        Vector2 p;
        if (!AutoplayModule::ScreenPointOf(name, p)) return false;
        AutoplayModule::Tap(p);
        return true;
    }

    static PathMovement* VisibleMarker() {
        for (PathMovement* m : PathMovement::instanceList)
            if (m->Active()) return m;
        return nullptr;
    }

    static Vector2 ToScreen(Vector3 world) {
        Vector3 s = Camera::main()->WorldToScreenPoint(world);
        return {s.x, s.y};
    }

    void Rub() {
        PathMovement* m = VisibleMarker();
        if (!m || !Camera::main()) return;
        if (GameObject::Find("Check" + std::to_string(step_))) {  // the step is done
            Input::QueueRelease(ToScreen(pointer_));
            pressing_ = false;
            ++step_;
            Next(step_ < kSteps ? Phase::EnterStep : Phase::WaitClock, 0.3f);
            return;
        }
        if (!pressing_) {
            pointer_ = m->GetTransform().Position();
            sense_ = 1;
            Input::QueueMove(ToScreen(pointer_));
            Input::QueuePress(ToScreen(pointer_));
            pressing_ = true;
            return;
        }
        pointer_ = m->type == Type::Radial ? AroundTheCentre(*m) : AlongTheSegment(*m);
        Input::QueueMove(ToScreen(pointer_));
    }

    /// The next finger position on an arc, a little ahead of the marker as seen from the centre.
    Vector3 AroundTheCentre(const PathMovement& m) {
        float angle =
            Vector3::SignedAngle(m.direction, m.GetTransform().Position() - m.origin, Vector3{0, 0, 1});
        if (angle < 0) angle += 360;
        float next = angle + kDegreesPerFrame;
        if (!m.cyclic) {
            if (angle > m.length + (360 - m.length) / 2) angle -= 360;  // just before the start
            if (angle >= m.length - 0.5f) sense_ = -1;
            if (angle <= 3) sense_ = 1;
            // Never exactly on the start: that reads as the far end of the arc.
            next = std::fmax(2.0f, std::fmin(m.length, angle + sense_ * kDegreesPerFrame));
        }
        return m.origin + Quaternion::AngleAxis(next, Vector3{0, 0, 1}) * m.direction;
    }

    /// The next finger position on a segment: back and forth, turning where the marker stops.
    Vector3 AlongTheSegment(const PathMovement& m) {
        const Vector3 dir = m.direction.normalized();
        const float t = Vector3::Dot(m.GetTransform().Position() - m.origin, dir);
        if (t >= m.length - 0.02f) sense_ = -1;
        if (t <= 0.02f) sense_ = 1;
        return pointer_ + dir * (sense_ * kUnitsPerFrame);
    }

    Phase phase_ = Phase::Opening;
    float wait_ = 0.5f;
    int step_ = 0;
    bool pressing_ = false;
    float sense_ = 1;
    Vector3 pointer_{};
};

}  // namespace

std::unique_ptr<ScenePlayer> MakeHandWashingPlayer() { return std::make_unique<HandWashingPlayer>(); }
