// The human-paced distancing player. It looks at the park as drawn: the people, the masks they
// wear and the rings that run over pairs standing too close. After a reaction time it deals with
// the ring that has run down most (or, with no ring, two people about to meet; or else someone
// without a mask): it masks one of the two with a double tap if neither wears one, and carries it
// to the spot farthest from everyone, at a child's finger speed. One gesture at a time.
#include <algorithm>
#include <limits>
#include <string>
#include <vector>

#include "content/autoplay/human_finger.hpp"
#include "content/autoplay/players.hpp"
#include "content/scenes/distancing_people.hpp"
#include "content/scenes/fill_ring_renderer.hpp"
#include "engine/platform/screen.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/ui_module.hpp"

namespace {

// People closer than this are about to start a ring.
constexpr float kAboutToMeet = 4.0f;

struct SeenPerson {
    Ref<GameObject> go;
    Vector2 at;
    bool masked;
};

struct SeenRing {
    Vector2 middle;  // of the two people under it
    float left;      // the fill still showing
};

Vector2 ToScreen(Vector2 world) {
    const Vector3 s = Camera::main()->WorldToScreenPoint({world.x, world.y, 0});
    return {s.x, s.y};
}

Vector2 ToWorld(Vector2 screen) {
    const Vector3 w = Camera::main()->ScreenToWorldPoint({screen.x, screen.y, 10});
    return {w.x, w.y};
}

bool StartsWith(const std::string& s, const char* prefix) { return s.rfind(prefix, 0) == 0; }

/// Every person drawn, with or without the mask picture on.
std::vector<SeenPerson> LookAtPeople() {
    std::vector<SeenPerson> out;
    for (Renderer* r : Renderer::All()) {
        auto* sr = dynamic_cast<SpriteRenderer*>(r);
        if (!sr || !sr->sprite || !StartsWith(sr->sprite->name(), "person_")) continue;
        Transform* person = sr->GetTransform().Parent();
        if (person && person->GetGameObject().Name() == "Sprite") person = person->Parent();  // worried
        if (!person) continue;
        const Transform* mask = sr->GetTransform().Find("Mask");
        if (!mask && sr->GetTransform().Parent()) mask = sr->GetTransform().Parent()->Find("Mask");
        out.push_back({&person->GetGameObject(), person->Position(),
                       mask && mask->GetGameObject().ActiveInHierarchy()});
    }
    std::sort(out.begin(), out.end(),
              [](const SeenPerson& a, const SeenPerson& b) { return a.at.x < b.at.x; });
    return out;
}

std::vector<SeenRing> LookAtRings() {
    std::vector<SeenRing> out;
    for (Renderer* r : Renderer::All())
        if (auto* ring = dynamic_cast<FillRingRenderer*>(r))
            if (auto* image = ring->GetGameObject().GetComponent<Image>())
                out.push_back(
                    {Vector2(ring->GetTransform().Position()) - Vector2{0, DistancingPeople::kRingAbove},
                     image->FillAmount()});
    return out;
}

class HumanDistancingPlayer final : public ScenePlayer {
  public:
    void Tick(float dt) override {
        if (!Camera::main() || GameObject::Find("EndScreen")) return finger_.Lift();
        finger_.Tick(dt);
        if (!finger_.Ready()) return;
        const std::vector<SeenPerson> people = LookAtPeople();
        if (people.size() < 2) return;
        const SeenPerson* pick = Choose(people);
        if (!pick) return;
        Act(*pick, people);
    }

  private:
    /// The person to deal with now, if any.
    static const SeenPerson* Choose(const std::vector<SeenPerson>& people) {
        const SeenPerson *a = nullptr, *b = nullptr;
        // The ring nearest to running out, by the two people it sits over.
        float least = std::numeric_limits<float>::max();
        for (const SeenRing& ring : LookAtRings()) {
            if (ring.left >= least) continue;
            if (auto two = Under(ring.middle, people); two.first) {
                least = ring.left;
                std::tie(a, b) = two;
            }
        }
        if (!a) {  // no ring: the two closest people, if they are about to meet
            float closest = kAboutToMeet;
            for (const SeenPerson& p : people)
                for (const SeenPerson& q : people)
                    if (&p < &q && Vector2::Distance(p.at, q.at) < closest)
                        closest = Vector2::Distance(p.at, q.at), a = &p, b = &q;
        }
        if (!a) {
            for (const SeenPerson& p : people)
                if (!p.masked) return &p;
            return nullptr;
        }
        if (a->masked != b->masked) return a->masked ? b : a;
        return Crowd(*a, people) >= Crowd(*b, people) ? a : b;
    }

    /// The two people whose middle is `middle`.
    static std::pair<const SeenPerson*, const SeenPerson*> Under(Vector2 middle,
                                                                 const std::vector<SeenPerson>& people) {
        std::pair<const SeenPerson*, const SeenPerson*> best{nullptr, nullptr};
        float nearest = 2.0f;  // rings of a crowd are spread a little from their own spot
        for (const SeenPerson& p : people)
            for (const SeenPerson& q : people)
                if (&p < &q) {
                    const float d = Vector2::Distance((p.at + q.at) * 0.5f, middle);
                    if (d < nearest) nearest = d, best = {&p, &q};
                }
        return best;
    }

    static int Crowd(const SeenPerson& m, const std::vector<SeenPerson>& people) {
        int n = 0;
        for (const SeenPerson& o : people)
            if (&o != &m && Vector2::Distance(o.at, m.at) < kAboutToMeet) ++n;
        return n;
    }

    /// The point of the open park (not under the interface) farthest from everyone else.
    static Vector2 FreeSpot(const SeenPerson& held, const std::vector<SeenPerson>& people) {
        const Vector2 low = ToWorld({0, 0}), high = ToWorld({static_cast<float>(Screen::width()),
                                                             static_cast<float>(Screen::height())});
        Vector2 best = held.at;
        float bestGap = -1;
        constexpr float kMargin = 0.9f;  // people are held inside the park by about their size
        for (float x = low.x + kMargin; x <= high.x - kMargin; x += 0.5f)
            for (float y = low.y + kMargin; y <= high.y - kMargin; y += 0.5f) {
                // Both the hand and the person's feet must be clear of the interface.
                if (UIModule::HitTest(ToScreen({x, y})) || UIModule::HitTest(ToScreen({x, y - kMargin})))
                    continue;
                float gap = std::numeric_limits<float>::max();
                for (const SeenPerson& o : people)
                    if (&o != &held) gap = std::min(gap, Vector2::Distance(o.at, {x, y}));
                if (gap > bestGap) bestGap = gap, best = {x, y};
            }
        return best;
    }

    void Act(const SeenPerson& pick, const std::vector<SeenPerson>& people) {
        Ref<GameObject> who = pick.go;
        Vector2 last = ToScreen(pick.at);
        auto on = [who, last]() mutable {
            if (who) last = ToScreen(who->GetTransform().Position());
            return last;
        };
        const bool alone = Crowd(pick, people) == 0 && !Near(pick, people);
        if (alone) {  // nothing urgent: a mask, where the person stands
            finger_.Start({{on, false},
                           {on, true, HumanPace::kPressSeconds},
                           {on, false, HumanPace::kDoubleTapGap},
                           {on, true, HumanPace::kPressSeconds},
                           {on, false}});
            return;
        }
        const Vector2 to = ToScreen(FreeSpot(pick, people));
        auto there = [to] { return to; };
        if (pick.masked) return finger_.Drag(on, there);
        finger_.Start({{on, false},
                       {on, true, HumanPace::kPressSeconds},
                       {on, false, HumanPace::kDoubleTapGap},
                       {on, true, HumanPace::kPressSeconds},
                       {there, true},
                       {there, false}});
    }

    static bool Near(const SeenPerson& p, const std::vector<SeenPerson>& people) {
        for (const SeenRing& ring : LookAtRings())
            if (Vector2::Distance(ring.middle, p.at) < kAboutToMeet) return true;
        return false;
    }

    HumanFinger finger_;
};

}  // namespace

std::unique_ptr<ScenePlayer> MakeHumanDistancingPlayer() { return std::make_unique<HumanDistancingPlayer>(); }
