// The sneeze-and-mask players: they tap people who show the preparing look, the one noticed first
// first, after a reaction time, and between taps drag a mask from the tray onto someone who has
// none. They play from what the screen shows: the people's pictures and overlays and the masks
// resting in the tray. The human-paced one waits longer, moves its finger at a child's speed and
// does one thing at a time.
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "content/autoplay/human_finger.hpp"
#include "content/autoplay/players.hpp"
#include "engine/core/time.hpp"
#include "engine/input/input.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/renderer.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/scene/game_object.hpp"

namespace {

constexpr double kReaction = 0.6;     // seconds from seeing a preparation to tapping
constexpr float kAfterTap = 0.4f;     // the finger comes back up
constexpr float kDragSeconds = 0.6f;  // tray to face
constexpr float kMaskPause = 2.5f;    // between two masks

/// One person as the screen shows it.
struct Seen {
    Ref<GameObject> picture;
    Vector3 position;
    bool preparing = false;
    bool masked = false;
};

bool StartsWith(const std::string& s, const char* prefix) { return s.rfind(prefix, 0) == 0; }

bool Shows(const GameObject& picture, const char* overlay) {
    const Transform* t = picture.GetTransform().Find(overlay);
    return t && t->GetGameObject().ActiveInHierarchy();
}

Vector2 ToScreen(Vector3 world) {
    const Vector3 s = Camera::main()->WorldToScreenPoint(world);
    return {s.x, s.y};
}

/// Every person picture on screen, with the look it shows.
std::vector<Seen> Look() {
    std::vector<Seen> out;
    for (Renderer* r : Renderer::All()) {
        auto* sr = dynamic_cast<SpriteRenderer*>(r);
        if (!sr || !sr->sprite || !StartsWith(sr->sprite->name(), "person_")) continue;
        GameObject& pic = sr->GetGameObject();
        out.push_back({&pic, pic.GetTransform().Position(),
                       sr->sprite->name().find("_prepare") != std::string::npos, Shows(pic, "WornMask")});
    }
    // The registry has no order; the screen does.
    std::sort(out.begin(), out.end(),
              [](const Seen& a, const Seen& b) { return a.position.x < b.position.x; });
    return out;
}

/// A mask resting in the tray, if one shows.
GameObject* MaskInTray() {
    for (Renderer* r : Renderer::All()) {
        auto* sr = dynamic_cast<SpriteRenderer*>(r);
        if (sr && sr->sprite && StartsWith(sr->sprite->name(), "surgical_mask") &&
            sr->GetTransform().Parent() && sr->GetTransform().Parent()->Parent() &&
            sr->GetTransform().Parent()->Parent()->GetGameObject().Name() == "MaskTray")
            return &sr->GetGameObject();
    }
    return nullptr;
}

/// When each preparation on screen was first seen.
struct Noticed {
    Ref<GameObject> picture;
    double since;
};

/// Remembers when each preparation was first seen, and forgets the ones that ended.
void Notice(std::vector<Noticed>& noticed, const std::vector<Seen>& people) {
    const double now = Time::timeAsDouble();
    std::erase_if(noticed, [&](const Noticed& n) {
        return std::none_of(people.begin(), people.end(),
                            [&](const Seen& s) { return s.preparing && s.picture == n.picture; });
    });
    for (const Seen& s : people)
        if (s.preparing && std::none_of(noticed.begin(), noticed.end(),
                                        [&](const Noticed& n) { return n.picture == s.picture; }))
            noticed.push_back({s.picture, now});
}

/// The person noticed preparing longest ago, once `reaction` seconds have passed since.
const Seen* Ripe(const std::vector<Noticed>& noticed, const std::vector<Seen>& people, double reaction) {
    if (noticed.empty() || Time::timeAsDouble() - noticed.front().since < reaction) return nullptr;
    for (const Seen& s : people)
        if (s.picture == noticed.front().picture) return &s;
    return nullptr;
}

/// Where to touch a person: on the upper body.
constexpr Vector3 kUpperBody{0, 0.35f, 0};

class SneezeMaskPlayer final : public ScenePlayer {
  public:
    void Tick(float dt) override {
        if (!Camera::main() || GameObject::Find("EndPanel")) return;
        pause_ -= dt;
        maskPause_ -= dt;
        if (dragging_) return Drag(dt);
        const std::vector<Seen> people = Look();
        Notice(noticed_, people);
        if (pause_ > 0) return;
        if (TapPreparing(people)) return;
        if (maskPause_ <= 0) StartDrag(people);
    }

  private:
    bool TapPreparing(const std::vector<Seen>& people) {
        const Seen* s = Ripe(noticed_, people, kReaction);
        if (!s) return false;
        const Vector2 p = ToScreen(s->position + kUpperBody);
        Input::QueueMove(p);
        Input::QueuePress(p);
        Input::QueueRelease(p);
        pause_ = kAfterTap;
        return true;
    }

    /// Picks up a mask resting in the tray and heads for the next person without one.
    void StartDrag(const std::vector<Seen>& people) {
        GameObject* mask = MaskInTray();
        std::vector<const Seen*> bare;
        for (const Seen& s : people)
            if (!s.masked && !s.preparing) bare.push_back(&s);
        if (!mask || bare.empty()) return;
        target_ = bare[static_cast<std::size_t>(turn_++) % bare.size()]->picture;
        from_ = ToScreen(mask->GetTransform().Position());
        Input::QueueMove(from_);
        Input::QueuePress(from_);
        dragging_ = true;
        dragTime_ = 0;
    }

    void Drag(float dt) {
        GameObject* target = target_.Get();
        if (target && target->ActiveInHierarchy()) to_ = ToScreen(target->GetTransform().Position());
        dragTime_ += dt;
        const float t = std::min(dragTime_ / kDragSeconds, 1.0f);
        const Vector2 p = Vector2::LerpUnclamped(from_, to_, t);
        if (t < 1.0f) {
            Input::QueueMove(p);
            return;
        }
        Input::QueueRelease(to_);
        dragging_ = false;
        maskPause_ = kMaskPause;
        pause_ = kAfterTap;
    }

    std::vector<Noticed> noticed_;
    Ref<GameObject> target_;
    Vector2 from_{}, to_{};
    float dragTime_ = 0;
    bool dragging_ = false;
    float pause_ = 1.0f;  // the fade opens the scene
    float maskPause_ = 3.0f;
    int turn_ = 0;
};

/// A finger that follows a person picture, or stays where it was last seen.
std::function<Vector2()> Follow(Ref<GameObject> picture, Vector3 offset) {
    Vector2 last = picture ? ToScreen(picture->GetTransform().Position() + offset) : Vector2{};
    return [picture, offset, last]() mutable {
        if (picture && picture->ActiveInHierarchy())
            last = ToScreen(picture->GetTransform().Position() + offset);
        return last;
    };
}

/// At a person's pace: taps whoever has shown the preparing look for a reaction time, and when no
/// one is preparing carries a mask to the next person without one. One gesture at a time.
class HumanSneezeMaskPlayer final : public ScenePlayer {
  public:
    void Tick(float dt) override {
        if (!Camera::main() || GameObject::Find("EndPanel")) return finger_.Lift();
        const std::vector<Seen> people = Look();
        Notice(noticed_, people);
        finger_.Tick(dt);
        if (!finger_.Ready()) return;
        if (const Seen* s = Ripe(noticed_, people, HumanPace::kReaction)) {
            finger_.Tap(Follow(s->picture, kUpperBody));
            noticed_.erase(noticed_.begin());  // tapped; seen again if it still prepares
            return;
        }
        if (!noticed_.empty()) return;  // someone is preparing: keep the finger free for them
        GameObject* mask = MaskInTray();
        std::vector<const Seen*> bare;
        for (const Seen& s : people)
            if (!s.masked) bare.push_back(&s);
        if (!mask || bare.empty()) return;
        const Vector2 from = ToScreen(mask->GetTransform().Position());
        finger_.Drag([from] { return from; },
                     Follow(bare[static_cast<std::size_t>(turn_++) % bare.size()]->picture, Vector3{}));
    }

  private:
    HumanFinger finger_;
    std::vector<Noticed> noticed_;
    int turn_ = 0;
};

}  // namespace

std::unique_ptr<ScenePlayer> MakeSneezeMaskPlayer() { return std::make_unique<SneezeMaskPlayer>(); }
std::unique_ptr<ScenePlayer> MakeHumanSneezeMaskPlayer() { return std::make_unique<HumanSneezeMaskPlayer>(); }
