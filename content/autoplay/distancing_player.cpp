// The distancing player: it watches the pairs, picks up a person from the pair most at risk
// (masking it first with a double tap when it has no mask yet) and carries it to the free spot
// farthest from everyone else. It plays through the injected pointer only, and stays on the end
// screen once the round is over.
#include <algorithm>
#include <limits>
#include <vector>

#include "content/autoplay/players.hpp"
#include "engine/input/input.hpp"
#include "engine/render/camera.hpp"
#include "engine/scene/transform.hpp"
#include "engine/ui/ui_module.hpp"
#include "game/distancing/manager.hpp"
#include "game/distancing/moving_object.hpp"
#include "game/distancing/pair.hpp"

namespace {

constexpr float kCarryFrames = 6;
// Where people may be put down: inside the walkers' bounds, away from the sound button.
constexpr float kMinX = -7.8f, kMaxX = 7.8f, kMinY = -1.8f, kMaxY = 3.6f;

Vector2 World(const MovingObject& m) { return m.GetTransform().Position(); }

class DistancingPlayer final : public ScenePlayer {
  public:
    void Tick(float dt) override {
        wait_ -= dt;
        if (wait_ > 0) return;
        if (Manager::gameHasEnded || !Camera::main()) {
            if (pressing_) Release(pointer_);
            return;
        }
        switch (phase_) {
            case Phase::Choose:
                Choose();
                break;
            case Phase::TapRelease:  // a double tap: let go after the first press...
                Release(pointer_);
                phase_ = Phase::TapPress;
                break;
            case Phase::TapPress:  // ...and press again in the next frame; this press holds on
                Press(pointer_);
                phase_ = Phase::Grabbed;
                break;
            case Phase::Grabbed:
                Grabbed();
                break;
            case Phase::Carry:
                Carry();
                break;
        }
    }

  private:
    enum class Phase { Choose, TapRelease, TapPress, Grabbed, Carry };

    static Vector2 Screen(Vector2 world) {
        Vector3 s = Camera::main()->WorldToScreenPoint({world.x, world.y, 0});
        return {s.x, s.y};
    }
    void Press(Vector2 world) {
        pointer_ = world;
        Input::QueueMove(Screen(world));
        Input::QueuePress(Screen(world));
        pressing_ = true;
    }
    void Release(Vector2 world) {
        pointer_ = world;
        Input::QueueRelease(Screen(world));
        pressing_ = false;
    }

    /// How urgent a pair is: active pairs by how far their timer has run, close ones after them.
    static float Urgency(const Pair& p) {
        if (p.IsActive()) return 1 + p.timeElapsed / p.duration;
        return p.curDist < 4.5f ? (4.5f - p.curDist) / 4.5f : 0;
    }

    /// A point on the person that no interface element covers (the sound button sits in a corner).
    static bool GrabPoint(const MovingObject& m, Vector2& out) {
        for (float dy : {0.0f, -0.5f, 0.4f}) {
            Vector2 p = World(m) + Vector2{0, dy};
            if (!UIModule::HitTest(Screen(p))) {
                out = p;
                return true;
            }
        }
        return false;
    }

    void Choose() {
        const Pair* worst = nullptr;
        float best = 0;
        for (const Pair* p : Pair::instanceList)
            if (float u = Urgency(*p); u > best) best = u, worst = p;
        MovingObject* pick = nullptr;
        if (worst && worst->A && worst->B) {
            MovingObject* a = worst->A.Get();
            MovingObject* b = worst->B.Get();
            // Mask first; then move the one standing among more people.
            if (a->IsMaskActive() != b->IsMaskActive())
                pick = a->IsMaskActive() ? b : a;
            else
                pick = Crowd(*a) >= Crowd(*b) ? a : b;
        } else {
            for (MovingObject* m : MovingObject::instanceList)
                if (!m->IsMaskActive()) {
                    pick = m;
                    break;
                }
        }
        Vector2 grab;
        if (!pick || !GrabPoint(*pick, grab)) return;
        Press(grab);
        phase_ = pick->IsMaskActive() ? Phase::Grabbed : Phase::TapRelease;
    }

    static int Crowd(const MovingObject& m) {
        int n = 0;
        for (const MovingObject* o : MovingObject::instanceList)
            if (o != &m && Vector2::Distance(World(*o), World(m)) < 3.5f) ++n;
        return n;
    }

    void Grabbed() {
        // The press may have caught another person standing in front: carry whoever is held.
        MovingObject* held = nullptr;
        for (MovingObject* m : MovingObject::instanceList)
            if (m->isBeingHeld) held = m;
        if (!held) {
            Release(pointer_);
            phase_ = Phase::Choose;
            return;
        }
        from_ = pointer_;
        to_ = pointer_ + (FreeSpot(*held) - World(*held));
        frame_ = 0;
        phase_ = Phase::Carry;
    }

    /// The point inside the play area farthest from every other person.
    static Vector2 FreeSpot(const MovingObject& held) {
        Vector2 best = World(held);
        float bestGap = -1;
        for (float x = kMinX; x <= kMaxX + 1e-3f; x += 0.6f)
            for (float y = kMinY; y <= kMaxY + 1e-3f; y += 0.6f) {
                float gap = std::numeric_limits<float>::max();
                for (const MovingObject* o : MovingObject::instanceList)
                    if (o != &held) gap = std::min(gap, Vector2::Distance(World(*o), {x, y}));
                if (gap > bestGap) bestGap = gap, best = {x, y};
            }
        return best;
    }

    void Carry() {
        ++frame_;
        const Vector2 p = Vector2::Lerp(from_, to_, static_cast<float>(frame_) / kCarryFrames);
        if (frame_ < kCarryFrames) {
            pointer_ = p;
            Input::QueueMove(Screen(p));
            return;
        }
        Release(p);
        phase_ = Phase::Choose;
    }

    Phase phase_ = Phase::Choose;
    float wait_ = 0.9f;  // the fade overlay covers the scene at first
    bool pressing_ = false;
    Vector2 pointer_{};
    Vector2 from_{}, to_{};
    int frame_ = 0;
};

}  // namespace

std::unique_ptr<ScenePlayer> MakeDistancingPlayer() { return std::make_unique<DistancingPlayer>(); }
