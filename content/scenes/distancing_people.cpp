/*
 * Builds the two templates of the distancing scene as factories that assemble a fresh object tree
 * on each call. A person is a root with body, collider and walking logic, and a child that carries
 * the pictures and two animators. One animator picks the body's sprite, the other decides whether
 * the body or the worried picture is drawn, so they can run side by side. The person template also
 * carries the pair template, which it hands to each walker.
 */
#include "content/scenes/distancing_people.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "content/art_library.hpp"
#include "content/scenes/fill_ring_renderer.hpp"
#include "content/scenes/ui_kit.hpp"
#include "content/sounds/sound_bank.hpp"
#include "engine/anim/animator.hpp"
#include "engine/physics/box_collider_2d.hpp"
#include "engine/physics/rigidbody_2d.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/ui/image.hpp"
#include "game/distancing/inside_boundaries.hpp"
#include "game/distancing/moving_object.hpp"
#include "game/distancing/pair.hpp"

namespace DistancingPeople {

namespace {

constexpr float kPixelsPerUnit = 72.0f;  // drawn a little finer than the park's 60 screen pixels a unit
// A person is touched anywhere on a box no smaller than a fingertip, however narrow the picture.
constexpr float kTouchSize = UiKit::MinTouchWorld(kFieldHalfHeight);

// The requested pixel height is cut to a whole number: a person 1.6 units high gives 1.6 * 72 =
// 115.2, so 115.
std::shared_ptr<Sprite> Art(const std::string& name, float worldHeight) {
    return ArtLibrary::Get(name, static_cast<int>(worldHeight * kPixelsPerUnit), kPixelsPerUnit);
}

struct Look {
    std::shared_ptr<Sprite> idle, stepA, stepB, worried;
};

// For 'a' the names are "people/person_a_idle", "people/person_a_step_a" and so on; each person
// needs all four pictures.
Look LoadLook(char person) {
    const std::string base = std::string("people/person_") + person + "_";
    return {Art(base + "idle", kPersonHeight), Art(base + "step_a", kPersonHeight),
            Art(base + "step_b", kPersonHeight), Art(base + "worried", kPersonHeight)};
}

/// Idle shows the standing picture; Walk swaps the two step pictures four times a second.
void AddMovementAnimator(GameObject& go, const Look& look, Ref<SpriteRenderer> body) {
    auto& anim = go.AddComponent<Animator>();
    anim.AddBool("Walking");
    AnimationClip idle{"Idle", 1.0f, true, {}, {}};
    // The clip holds its own share of the sprite, so the picture outlives the Look it came from,
    // while the body is a Ref that is tested before each use.
    idle.AddTrack(AnimationCurve::Constant(0, 1, 0), [body, s = look.idle](float) {
        if (body) body->sprite = s;
    });
    AnimationClip walk{"Walk", 0.5f, true, {}, {}};
    // The curve climbs from 0 to 2 over the half-second loop, so the first quarter second shows
    // step A and the second shows step B. At 0.3 s the value is 1.2, which is step B.
    walk.AddTrack(AnimationCurve::Linear(0, 0, 0.5f, 2), [body, a = look.stepA, b = look.stepB](float v) {
        if (body) body->sprite = v < 1 ? a : b;
    });
    anim.AddState("Idle", std::move(idle));
    anim.AddState("Walk", std::move(walk));
    anim.AddTransition({"Idle", "Walk", {{"Walking", Animator::Mode::If, 0}}, false, 1});
    anim.AddTransition({"Walk", "Idle", {{"Walking", Animator::Mode::IfNot, 0}}, false, 1});
}

/// Worried swaps the body for the worried picture, trembling a little; Calm swaps it back.
void AddWorryAnimator(GameObject& go, Ref<SpriteRenderer> body, Ref<SpriteRenderer> worried) {
    auto& anim = go.AddComponent<Animator>();
    anim.AddTrigger("StartWorry");
    anim.AddTrigger("InterruptAction");
    // Both clips go through this one function, so exactly one of the two pictures is enabled after
    // each call. Only the body's renderer is switched, not its object, because the worried picture
    // and the mask are children of that object.
    auto show = [body, worried](bool on, float shake) {
        if (!body || !worried) return;
        body->SetEnabled(!on);
        worried->SetEnabled(on);
        worried->GetTransform().SetLocalPosition({shake, 0, 0});
    };
    AnimationClip calm{"Calm", 1.0f, true, {}, {}};
    calm.AddTrack(AnimationCurve::Constant(0, 1, 0), [show](float) { show(false, 0); });
    AnimationClip worry{"Worried", 0.24f, true, {}, {}};
    // One loop is one full sine wave: the value 0.25 shifts the picture 0.025 units to the right
    // and 0.75 the same distance to the left. It is back at the centre at both 0 and 1, so the
    // loop repeats without a jump.
    worry.AddTrack(AnimationCurve::Linear(0, 0, 0.24f, 1),
                   [show](float v) { show(true, 0.025f * std::sin(v * 6.2831853f)); });
    anim.AddState("Calm", std::move(calm));
    anim.AddState("Worried", std::move(worry));
    anim.AddTransition({"", "Worried", {{"StartWorry"}}, false, 1});
    anim.AddTransition({"", "Calm", {{"InterruptAction"}}, false, 1});
}

}  // namespace

Template PairTemplate() {
    return Template{"Pair", []() -> GameObject& {
                        GameObject& root = GameObject::Create("Pair");
                        auto& pair = root.AddComponent<Pair>();
                        // Above the two heads; the pair keeps itself halfway between its walkers.
                        GameObject& timer = GameObject::Create("PairTimer", &root.GetTransform());
                        timer.GetTransform().SetLocalPosition({0, kRingAbove, 0});
                        auto& image = timer.AddComponent<Image>();
                        image.type = Image::Type::Filled;
                        image.fillMethod = Image::FillMethod::Radial360;
                        image.SetColor(Theme::Coral);
                        auto& ring = timer.AddComponent<FillRingRenderer>();
                        ring.radius = kRingRadius;
                        ring.width = kRingWidth;
                        ring.sortingOrder = 5;
                        timer.SetActive(false);  // the first frame shows it when the two are close
                        // The pair reaches its ring through this reference, so it must point at
                        // the image on the timer child.
                        pair.imageRef = &image;
                        return root;
                    }};
}

Template PersonTemplate(Template pair, Ref<AudioSource> maskSound) {
    // The pictures are loaded once, when the template is made, and the factory keeps copies that
    // all its people share.
    const std::array<Look, 4> looks{LoadLook('a'), LoadLook('b'), LoadLook('c'), LoadLook('d')};
    auto mask = Art("people/mask_overlay", kPersonHeight);
    // The counter sits behind a shared pointer because the factory captures by value: copies of
    // the template then go on with the same sequence, and the lambda can advance it without being
    // mutable.
    auto next = std::make_shared<std::size_t>(0);
    return Template{
        "Person", [=]() -> GameObject& {
            // Takes the current look and then advances, so the fifth person wraps round to 4 % 4 =
            // 0, the first look again.
            const Look& look = looks[(*next)++ % looks.size()];
            GameObject& go = GameObject::Create("Person");
            go.SetTag("People");
            go.SetLayer(kPeopleLayer);
            go.AddComponent<Rigidbody2D>().SetBodyType(RigidbodyType2D::Kinematic);
            // The height is the larger of the touch size and the person's height, so the box
            // covers the whole figure even if the touch size is smaller.
            go.AddComponent<BoxCollider2D>().size = {kTouchSize, std::max(kTouchSize, kPersonHeight)};
            auto& walker = go.AddComponent<MovingObject>();
            walker.pairPrefab = pair;
            auto& bounds = go.AddComponent<InsideBoundaries>();
            bounds.objectWidth = 0.55f;
            bounds.objectHeight = kPersonHeight * 0.5f;

            GameObject& sprite = GameObject::Create("Sprite", &go.GetTransform());
            auto& body = sprite.AddComponent<SpriteRenderer>(look.idle);
            GameObject& worriedGo = GameObject::Create("Worried", &sprite.GetTransform());
            auto& worried = worriedGo.AddComponent<SpriteRenderer>(look.worried);
            // Starts hidden to match the calm state, so the two pictures are not drawn over each
            // other before the worry animator first runs.
            worried.SetEnabled(false);
            GameObject& maskGo = GameObject::Create("Mask", &sprite.GetTransform());
            maskGo.AddComponent<SpriteRenderer>(mask);
            maskGo.SetActive(false);
            // The order of these two calls matters: the walker below takes animators[0] for
            // movement and animators[1] for worry, and swapping them would send each one the
            // other's parameters.
            AddMovementAnimator(sprite, look, &body);
            AddWorryAnimator(sprite, &body, &worried);
            auto animators = sprite.GetComponents<Animator>();

            walker.spriteRoot = &sprite.GetTransform();
            walker.maskObj = &maskGo;
            walker.movementAnimator = animators[0];
            walker.worryAnimator = animators[1];
            walker.InsertMaskSound.AddListener([maskSound] {
                if (maskSound) maskSound->PlayOneShot(SoundBank::MaskOn());
            });
            return go;
        }};
}

}  // namespace DistancingPeople
