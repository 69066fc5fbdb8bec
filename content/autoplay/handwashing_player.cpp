// The hand-washing players: they close the information panel, then for each step in order rub the
// marker along its drawn path until the step's checkmark shows, wait for the 20-second mark and
// tap the finish button. The perfect one follows the marker's path exactly; the human-paced one
// follows the beads drawn along the path the way the drawn arrows point, at a child's pace.
#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "content/autoplay/human_finger.hpp"
#include "content/autoplay/players.hpp"
#include "engine/core/quaternion.hpp"
#include "engine/input/input.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/sprite_renderer.hpp"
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

Vector2 ScreenOf(Vector3 world) {
    const Vector3 s = Camera::main()->WorldToScreenPoint(world);
    return {s.x, s.y};
}

/// Seconds a human keeps rubbing one step before moving on to the next.
constexpr float kGiveUpAfter = 20.0f;

/// The screen centre of a named object, as a point the finger can go to.
std::function<Vector2()> PointOf(const std::string& name) {
    Vector2 last{};
    return [name, last]() mutable {
        AutoplayModule::ScreenPointOf(name, last);
        return last;
    };
}

/// The visible guide of the shown step: its beads in drawn order and its arrows, on screen.
struct SeenGuide {
    std::vector<Vector2> beads;
    std::vector<std::pair<Vector2, Vector2>> arrows;  // where, and the way it points
};

SeenGuide LookAtGuide() {
    SeenGuide g;
    for (int i = 0; i < kSteps; ++i) {
        GameObject* step = GameObject::Find("Step" + std::to_string(i));
        if (!step || !step->ActiveInHierarchy()) continue;
        Transform* guide = step->GetTransform().Find("Guide");
        if (!guide) continue;
        for (int k = 0; k < guide->ChildCount(); ++k) {
            Transform& c = guide->GetChild(k);
            const Vector2 at = ScreenOf(c.Position());
            if (c.GetGameObject().Name() == "Bead") g.beads.push_back(at);
            if (c.GetGameObject().Name() == "Arrow")
                g.arrows.emplace_back(at, ScreenOf(c.Position() + c.Rotation() * Vector3{0.3f, 0, 0}) - at);
        }
    }
    return g;
}

/// The way the arrow nearest bead `k` points along the beads: +1 towards the next, -1 back.
int SenseAt(const SeenGuide& g, std::size_t k) {
    const std::pair<Vector2, Vector2>* nearest = nullptr;
    for (const auto& a : g.arrows)
        if (!nearest ||
            Vector2::Distance(a.first, g.beads[k]) < Vector2::Distance(nearest->first, g.beads[k]))
            nearest = &a;
    if (!nearest || g.beads.size() < 2) return 1;
    const std::size_t j = std::min(k + 1, g.beads.size() - 1), i = j - 1;
    return Vector2::Dot(nearest->second, g.beads[j] - g.beads[i]) >= 0 ? 1 : -1;
}

/// At a person's pace: each step is rubbed along its beads as its arrows show, round and round
/// when they all point one way, or to the far end and back when they point apart.
class HumanHandWashingPlayer final : public ScenePlayer {
  public:
    void Tick(float dt) override {
        if (!Camera::main()) return;
        finger_.Tick(dt);
        if (phase_ == Phase::Rub) return Rub(dt);
        if (!finger_.Ready()) return;
        switch (phase_) {
            case Phase::CloseInfo:
                if (GameObject::Find("InfoCloseButton")) Next(Phase::Rub, PointOf("InfoCloseButton"));
                break;
            case Phase::EnterStep:
                Next(Phase::Rub, PointOf("StepButton" + std::to_string(step_)));
                break;
            case Phase::WaitClock:
                if (GameObject::Find("Passed20Mark")) Next(Phase::Done, PointOf("FinishButton"));
                break;
            default:
                break;
        }
    }

  private:
    enum class Phase { CloseInfo, EnterStep, Rub, WaitClock, Done };

    void Next(Phase p, std::function<Vector2()> tap) {
        finger_.Tap(std::move(tap));
        phase_ = p;
        rubbing_ = false;
        rubTime_ = 0;
    }

    void Rub(float dt) {
        const bool done = GameObject::Find("Check" + std::to_string(step_)) != nullptr;
        if (rubbing_) rubTime_ += dt;
        if (done || rubTime_ > kGiveUpAfter) {
            finger_.Lift();
            finger_.Rest(HumanPace::kReaction);
            ++step_;
            phase_ = step_ < kSteps ? Phase::EnterStep : Phase::WaitClock;
            return;
        }
        if (!finger_.Ready()) return;
        GameObject* marker = GameObject::Find("Marker" + std::to_string(step_));
        const SeenGuide guide = LookAtGuide();
        if (!marker || guide.beads.size() < 2) return;
        finger_.Start(Strokes(ScreenOf(marker->GetTransform().Position()), guide));
        rubbing_ = true;
    }

    /// Press on the marker, then along the beads: round and round, or out and back.
    static std::vector<HumanFinger::Stop> Strokes(Vector2 marker, const SeenGuide& g) {
        auto at = [](Vector2 p) { return [p] { return p; }; };
        std::vector<HumanFinger::Stop> stops{{at(marker), false},
                                             {at(marker), true, HumanPace::kPressSeconds}};
        std::size_t start = 0;
        for (std::size_t k = 1; k < g.beads.size(); ++k)
            if (Vector2::Distance(g.beads[k], marker) < Vector2::Distance(g.beads[start], marker)) start = k;
        const int first = SenseAt(g, 0), last = SenseAt(g, g.beads.size() - 1);
        const auto n = static_cast<long>(g.beads.size());
        if (first == last) {  // round: a few turns the way the arrows go
            for (long k = 1; k <= 4 * n; ++k)
                stops.push_back({at(g.beads[static_cast<std::size_t>(
                                     ((static_cast<long>(start) + first * k) % n + n) % n)]),
                                 true});
        } else {  // out to the far end and back along the beads, a few times
            for (int trip = 0; trip < 4; ++trip) {
                for (std::size_t k = 1; k < g.beads.size(); ++k) stops.push_back({at(g.beads[k]), true});
                for (std::size_t k = g.beads.size() - 1; k-- > 0;) stops.push_back({at(g.beads[k]), true});
            }
        }
        stops.push_back({at(stops.back().to()), false});
        return stops;
    }

    HumanFinger finger_;
    Phase phase_ = Phase::CloseInfo;
    int step_ = 0;
    bool rubbing_ = false;
    float rubTime_ = 0;
};

}  // namespace

std::unique_ptr<ScenePlayer> MakeHandWashingPlayer() { return std::make_unique<HandWashingPlayer>(); }
std::unique_ptr<ScenePlayer> MakeHumanHandWashingPlayer() {
    return std::make_unique<HumanHandWashingPlayer>();
}
