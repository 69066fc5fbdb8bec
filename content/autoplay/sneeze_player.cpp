// The sneeze-and-mask player: it taps people who show the preparing look, the one it noticed first
// first, after a human reaction time, and between taps drags a mask from the tray onto someone who
// has none. It plays from what the screen shows: the people's pictures and overlays and the masks
// resting in the tray.
#include <algorithm>
#include <string>
#include <vector>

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

class SneezeMaskPlayer final : public ScenePlayer {
  public:
    void Tick(float dt) override {
        if (!Camera::main() || GameObject::Find("EndPanel")) return;
        pause_ -= dt;
        maskPause_ -= dt;
        if (dragging_) return Drag(dt);
        const std::vector<Seen> people = Look();
        Notice(people);
        if (pause_ > 0) return;
        if (TapPreparing(people)) return;
        if (maskPause_ <= 0) StartDrag(people);
    }

  private:
    /// Every person picture on screen, with the look it shows.
    static std::vector<Seen> Look() {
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

    /// Remembers when each preparation was first seen, and forgets the ones that ended.
    void Notice(const std::vector<Seen>& people) {
        const double now = Time::timeAsDouble();
        std::erase_if(noticed_, [&](const Noticed& n) {
            return std::none_of(people.begin(), people.end(),
                                [&](const Seen& s) { return s.preparing && s.picture == n.picture; });
        });
        for (const Seen& s : people)
            if (s.preparing && std::none_of(noticed_.begin(), noticed_.end(),
                                            [&](const Noticed& n) { return n.picture == s.picture; }))
                noticed_.push_back({s.picture, now});
    }

    bool TapPreparing(const std::vector<Seen>& people) {
        const double now = Time::timeAsDouble();
        for (const Noticed& n : noticed_) {
            if (now - n.since < kReaction) break;  // the earliest noticed is not ripe: none is
            for (const Seen& s : people)
                if (s.picture == n.picture) {
                    const Vector2 p = ToScreen(s.position + Vector3{0, 0.35f, 0});  // on the upper body
                    Input::QueueMove(p);
                    Input::QueuePress(p);
                    Input::QueueRelease(p);
                    pause_ = kAfterTap;
                    return true;
                }
        }
        return false;
    }

    /// Picks up a mask resting in the tray and heads for the next person without one.
    void StartDrag(const std::vector<Seen>& people) {
        GameObject* mask = nullptr;
        for (Renderer* r : Renderer::All()) {
            auto* sr = dynamic_cast<SpriteRenderer*>(r);
            if (sr && sr->sprite && StartsWith(sr->sprite->name(), "surgical_mask") &&
                sr->GetTransform().Parent() && sr->GetTransform().Parent()->Parent() &&
                sr->GetTransform().Parent()->Parent()->GetGameObject().Name() == "MaskTray") {
                mask = &sr->GetGameObject();
                break;
            }
        }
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

    struct Noticed {
        Ref<GameObject> picture;
        double since;
    };
    std::vector<Noticed> noticed_;
    Ref<GameObject> target_;
    Vector2 from_{}, to_{};
    float dragTime_ = 0;
    bool dragging_ = false;
    float pause_ = 1.0f;  // the fade opens the scene
    float maskPause_ = 3.0f;
    int turn_ = 0;
};

}  // namespace

std::unique_ptr<ScenePlayer> MakeSneezeMaskPlayer() { return std::make_unique<SneezeMaskPlayer>(); }
