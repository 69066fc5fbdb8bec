/*
 * Makes the two templates the sneeze scene spawns from: a person and the contaminated area a
 * sneeze leaves. Person loads the shared pictures once into a kit, and each instance is then
 * assembled from it as a small hierarchy of body, picture, overlays, alert and spray.
 * SneezerAction is the hub of a person: its events drive sounds and particles, while the
 * animator's clips choose the picture and call back into it. FlagWatcher components turn the
 * infected state of people and areas into visible changes. Callbacks hold Refs and test them,
 * because they can be called after their target is gone.
 */
#include "content/scenes/sneeze_people.hpp"

#include <array>
#include <cmath>
#include <memory>
#include <string>

#include "content/art_library.hpp"
#include "content/scenes/flag_watcher.hpp"
#include "content/scenes/ui_kit.hpp"
#include "content/sounds/sound_bank.hpp"
#include "engine/anim/animator.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/physics/box_collider_2d.hpp"
#include "engine/physics/rigidbody_2d.hpp"
#include "engine/render/particle_system.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/scene/bind.hpp"
#include "engine/scene/game_object.hpp"
#include "game/sneeze/dirt_area.hpp"
#include "game/sneeze/mask.hpp"
#include "game/sneeze/particle_launcher.hpp"
#include "game/sneeze/sneezer_action.hpp"
#include "korvelutils/values/message_events.hpp"

namespace SneezePeople {

namespace {

using SpritePtr = std::shared_ptr<Sprite>;

// People and their overlays share one 200 x 300 frame, drawn 1.6 units high.
constexpr int kRaster = 240;
// At the 1.6 units named above this is 240 / 1.6 = 150 pixels per unit, which makes a 240-pixel
// raster come out exactly one person high.
constexpr float kPixelsPerUnit = kRaster / kHeight;
// The base of a person's drawing order: glow -1, picture 0, infected tint +1, mask +2, tissue +3,
// badge +4, spray +5, alert bubble +6. The areas use 2 and 3, so they lie under everyone.
constexpr int kPictureOrder = 10;
// Seconds of one pulse of the about-to-sneeze alert.
constexpr float kAlertPulse = 0.5f;

// Overlays go through the same raster height and scale as the people, so a child at local position
// zero lines up with the body without an offset.
SpritePtr PersonArt(const std::string& name) {
    return ArtLibrary::Get("people/" + name, kRaster, kPixelsPerUnit);
}

struct Looks {
    SpritePtr idle, stepA, stepB, prepare, sneeze, muffled;
};

// The letter becomes part of the picture name, so 'a' gives "person_a_idle" and so on. The list is
// matched to the fields of Looks by position; keep both in the same order.
Looks LooksOf(char who) {
    const std::string p = std::string("person_") + who + "_";
    return {PersonArt(p + "idle"),    PersonArt(p + "step_a"), PersonArt(p + "step_b"),
            PersonArt(p + "prepare"), PersonArt(p + "sneeze"), PersonArt(p + "sneeze_muffled")};
}

/// Everything a person template shares between its instances.
struct PersonKit {
    // These initialisers run when the kit is constructed, so all four looks are fetched when the
    // template is made and not when the first person appears.
    std::array<Looks, 4> looks{LooksOf('a'), LooksOf('b'), LooksOf('c'), LooksOf('d')};
    SpritePtr infected = PersonArt("infected_tint_overlay");
    std::array<SpritePtr, 3> mask{PersonArt("mask_overlay"), PersonArt("mask_overlay_used"),
                                  PersonArt("mask_overlay_worn")};
    SpritePtr cover = PersonArt("tissue_cover_overlay");
    // Raster height over pixels per unit gives the size in the world: the badge is 64 / 180, about
    // 0.36 units high, and the bubble 84 / 120 = 0.7.
    SpritePtr badge = ArtLibrary::Get("sneeze/germ_badge", 64, 180);
    SpritePtr glow = ArtLibrary::Get("sneeze/sneeze_glow", kRaster, kPixelsPerUnit);
    SpritePtr bubble = ArtLibrary::Get("sneeze/sneeze_alert", 84, 120);
    Template area;
    // People made from this kit so far; it picks the next one's look and sounds.
    int made = 0;
};

GameObject& Child(const std::string& name, Transform& parent, Vector3 local = {}) {
    GameObject& go = GameObject::Create(name, &parent);
    go.GetTransform().SetLocalPosition(local);
    return go;
}

SpriteRenderer& Picture(GameObject& go, SpritePtr sprite, int order) {
    auto& r = go.AddComponent<SpriteRenderer>(std::move(sprite));
    r.sortingOrder = order;
    return r;
}

/// A clip that only shows one picture (or a picture chosen when it plays).
AnimationClip Still(std::string name, std::function<void(float)> show, bool loop = true, float length = 1) {
    // The curve is a constant 0 and carries no information; the track exists so that `show` is
    // called while the clip plays.
    AnimationClip clip{std::move(name), length, loop, {}, {}};
    clip.AddTrack(AnimationCurve::Constant(0, length, 0), std::move(show));
    return clip;
}

/// `alert` shows while the Prepare state plays and pulses there, so that someone about to sneeze
/// stands out at a glance in a crowd; every other state hides it.
void BuildAnimator(Animator& anim, SneezerAction& sa, SpriteRenderer& picture, const Looks& looks,
                   GameObject& alert) {
    Ref<SpriteRenderer> pic(&picture);
    Ref<GameObject> warn(&alert);
    // Hides the alert, and touches it only when it is still on, since this is called from clips
    // that keep playing.
    auto calm = [warn] {
        if (warn && warn->ActiveSelf()) warn->SetActive(false);
    };
    // Takes a picture and returns a track callback that first hides the alert and then shows that
    // picture. The returned callback owns a share of the sprite.
    auto show = [pic, calm](SpritePtr s) {
        return [pic, s, calm](float) {
            calm();
            if (pic) pic->SetSprite(s);
        };
    };
    // The transitions below refer to these parameters by the same strings. Walking is a bool
    // because it lasts, whereas the other two are triggers for single moments.
    anim.AddBool("Walking");
    anim.AddTrigger("StartPreparation");
    anim.AddTrigger("Sneeze");
    anim.AddState("Idle", Still("Idle", show(looks.idle)));

    // The curve climbs from 0 to 2 over 0.6 seconds, so values below 1 show the first step for 0.3
    // seconds and the rest show the second.
    AnimationClip walk{"Walk", 0.6f, true, {}, {}};
    walk.AddTrack(AnimationCurve::Linear(0, 0, 0.6f, 2),
                  [pic, calm, a = looks.stepA, b = looks.stepB](float v) {
                      calm();
                      if (pic) pic->SetSprite(v < 1 ? a : b);
                  });
    // The footsteps fall at 0 and 0.3 seconds, exactly when the step pictures change. A different
    // clip length needs new event times too.
    walk.AddEvent(0.0f, "PlayAudioList", Bind(&sa, &SneezerAction::PlayAudioList));
    walk.AddEvent(0.3f, "PlayAudioList", Bind(&sa, &SneezerAction::PlayAudioList));
    anim.AddState("Walk", std::move(walk));
    AnimationClip prepare{"Prepare", kAlertPulse, true, {}, {}};
    prepare.AddTrack(AnimationCurve::Linear(0, 0, kAlertPulse, 1), [pic, warn, s = looks.prepare](float v) {
        if (pic) pic->SetSprite(s);
        if (!warn) return;
        if (!warn->ActiveSelf()) warn->SetActive(true);
        // One full sine wave per pulse: the scale is 1.12 at v = 0.25, 0.88 at v = 0.75 and 1 at
        // both ends, so the loop has no visible seam.
        const float grow = 1.0f + 0.12f * std::sin(v * 6.2831853f);
        warn->GetTransform().SetLocalScale({grow, grow, 1});
    });
    anim.AddState("Prepare", std::move(prepare));

    // An open sneeze sprays; under a mask or behind the tissue it is muffled.
    Ref<SneezerAction> who(&sa);
    AnimationClip sneeze = Still(
        "Sneeze",
        [pic, who, calm, open = looks.sneeze, muffled = looks.muffled](float) {
            calm();
            if (!pic || !who) return;
            // Worked out while the clip plays and not when it is built, because the mask and the
            // tissue come and go during a person's life.
            const bool covered = who->HasMask() || (who->coverObj && who->coverObj->ActiveSelf());
            pic->SetSprite(covered ? muffled : open);
        },
        false, 1.2f);
    // The event sits at the very end of a clip that does not loop, so its time must follow the
    // clip's length of 1.2 seconds.
    sneeze.AddEvent(1.2f, "StartOver", Bind(&sa, &SneezerAction::StartOver));
    anim.AddState("Sneeze", std::move(sneeze));

    using Mode = Animator::Mode;
    // An empty source name stands for whichever state is playing, so a sneeze or its preparation
    // can cut into walking or idling. Sneeze returns to Idle with no condition, once its clip has
    // run to the end, and Idle and Walk follow the Walking flag in both directions.
    anim.AddTransition({"", "Sneeze", {{"Sneeze", Mode::If, 0}}, false, 1});
    anim.AddTransition({"", "Prepare", {{"StartPreparation", Mode::If, 0}}, false, 1});
    anim.AddTransition({"Sneeze", "Idle", {}, true, 1});
    anim.AddTransition({"Idle", "Walk", {{"Walking", Mode::If, 0}}, false, 1});
    anim.AddTransition({"Walk", "Idle", {{"Walking", Mode::IfNot, 0}}, false, 1});
}

/// The worn mask: fresh, used, worn out, then it comes off and the tray mask goes back.
GameObject& BuildWornMask(Transform& picture, SneezerAction& sa, const PersonKit& kit) {
    GameObject& go = Child("WornMask", picture);
    auto& r = Picture(go, kit.mask[0], kPictureOrder + 2);
    // The mask has an animator of its own, so its wear changes independently of what the person is
    // doing.
    auto& anim = go.AddComponent<Animator>();
    const char* names[] = {"MaskFresh", "MaskUsed", "MaskWorn"};
    Ref<SpriteRenderer> ref(&r);
    for (int i = 0; i < 3; ++i) {
        // One name serves as trigger, state and clip, and its index also selects the picture in
        // kit.mask, so the names and the pictures must stay in the same order.
        anim.AddTrigger(names[i]);
        anim.AddState(names[i], Still(names[i], [ref, s = kit.mask[static_cast<std::size_t>(i)]](float) {
                          if (ref) ref->SetSprite(s);
                      }));
        anim.AddTransition({"", names[i], {{names[i], Animator::Mode::If, 0}}, false, 1});
    }
    auto& mask = go.AddComponent<Mask>();
    mask.animator = &anim;
    // Handed over in order of wear, fresh first.
    mask.animatorTriggerNames = {names[0], names[1], names[2]};
    // When the mask reports that it is finished, the person is told to remove it.
    mask.onDeactivated.AddListener(Bind(&sa, &SneezerAction::RemoveMask));
    go.SetActive(false);
    return go;
}

/// One source per person: its own clip is the footstep that the walk animation plays, and the
/// sneezes, taps and the mask going on play over it.
void BuildSounds(GameObject& root, SneezerAction& sa, ParticleLauncher& spray, GameObject& wornMask,
                 int variant) {
    auto& voice = root.AddComponent<AudioSource>();
    voice.clip = SoundBank::Footstep(variant);
    voice.volume = 0.5f;
    // The walk list points at the root because that is the object carrying the footstep source.
    sa.walkRefs.emplace_back(&root);
    Ref<AudioSource> v(&voice);
    // Builds a listener that plays one clip over the source. The clip is captured by shared
    // pointer, so it stays loaded as long as the listener does.
    auto play = [v](std::shared_ptr<AudioClip> clip, float scale) {
        return [v, clip = std::move(clip), scale] {
            if (v) v->PlayOneShot(clip, scale);
        };
    };
    // The list must hold at least one sound: the index is taken modulo its size, and the protected
    // case uses the first entry. With three sounds, variant 3 would wrap round to sound 0.
    const auto sneezes = SoundBank::Sneezes();
    sa.evSneezing.AddListener(Bind(&spray, &ParticleLauncher::ShowParticles));
    sa.evSneezing.AddListener(play(sneezes[static_cast<std::size_t>(variant) % sneezes.size()], 1.4f));
    sa.evProtected.AddListener(play(sneezes[0], 0.5f));
    sa.evInterruptedSneeze.AddListener(play(SoundBank::Tap(), 1.4f));
    // The sound hangs on the mask object being enabled, so no separate call is needed to play it.
    // The mask was already switched off when it was built, before this listener is added.
    KorvelUtils::MessageEvent on;
    on.label = KorvelUtils::MessageType::Enable;
    on.gameEvent.AddListener(play(SoundBank::MaskOn(), 1.4f));
    wornMask.AddComponent<KorvelUtils::MessageEvents>().voidEvents.push_back(std::move(on));
}

GameObject& BuildPerson(PersonKit& kit) {
    // Looks repeat in turn: the first four people get variants 0 to 3 and the fifth gets 0 again.
    const int variant = kit.made++ % 4;
    const Looks& looks = kit.looks[static_cast<std::size_t>(variant)];
    GameObject& root = GameObject::Create("Person");
    root.SetTag("People");
    auto& body = root.AddComponent<Rigidbody2D>();
    auto& anim = root.AddComponent<Animator>();
    auto& sa = root.AddComponent<SneezerAction>();

    // The solid collider sits a little in front, so a tap on a person standing on an area still
    // reaches the person and not the area's trigger.
    GameObject& hit = Child("Body", root.GetTransform(), {0, 0, -0.1f});
    // The collider is on this child while the body is on the root, so both carry the tag and a
    // lookup by tag works with either object.
    hit.SetTag("People");
    // No narrower than a fingertip.
    hit.AddComponent<BoxCollider2D>().size = {UiKit::MinTouchWorld(kFieldHalfHeight), 1.5f};

    // The tint, mask and tissue are children of this object and follow whatever is done to its
    // transform, which SneezerAction receives as spriteRoot. The badge, alert and spray hang on
    // the root instead and are not affected.
    GameObject& picture = Child("Picture", root.GetTransform());
    auto& pic = Picture(picture, looks.idle, kPictureOrder);
    GameObject& infected = Child("Infected", picture.GetTransform());
    Picture(infected, kit.infected, kPictureOrder + 1);
    infected.SetActive(false);
    GameObject& mask = BuildWornMask(picture.GetTransform(), sa, kit);
    GameObject& cover = Child("Cover", picture.GetTransform());
    Picture(cover, kit.cover, kPictureOrder + 3);
    cover.SetActive(false);
    GameObject& badge = Child("GermBadge", root.GetTransform(), {0.42f, 0.72f, 0});
    Picture(badge, kit.badge, kPictureOrder + 4);
    badge.SetActive(false);
    // About to sneeze: a halo behind the person and a bubble over the head.
    GameObject& alert = Child("SneezeAlert", root.GetTransform());
    Picture(Child("Glow", alert.GetTransform(), {0, 0, 0.05f}), kit.glow, kPictureOrder - 1);
    // With a height of 1.6 the bubble's centre is at 0.8 + 0.3 = 1.1. Being 0.7 high, it reaches
    // down to 0.75 and just touches the top of the frame.
    Picture(Child("Bubble", alert.GetTransform(), {0.05f, kHeight * 0.5f + 0.3f, 0}), kit.bubble,
            kPictureOrder + 6);
    alert.SetActive(false);

    GameObject& sprayObj = Child("Spray", root.GetTransform(), {0, 0.2f, 0});
    auto& particles = sprayObj.AddComponent<ParticleSystem>();
    particles.startColor = Color::FromBytes(0x7C, 0xC2, 0x43);
    particles.startSpeed = 1.8f;
    particles.startLifetime = 0.8f;
    particles.startSize = 0.12f;
    particles.maxParticles = 60;
    particles.sortingOrder = kPictureOrder + 5;
    auto& spray = sprayObj.AddComponent<ParticleLauncher>();
    spray.particleLauncher = &particles;

    // The clips and listeners read these fields through the component when they run, so they must
    // be in place before the person starts to act.
    sa.rigidbodyRef = &body;
    sa.animatorRef = &anim;
    sa.spriteRoot = &picture.GetTransform();
    sa.maskObj = &mask;
    sa.coverObj = &cover;
    sa.areaPrefab = kit.area;
    BuildAnimator(anim, sa, pic, looks, alert);
    BuildSounds(root, sa, spray, mask, variant);

    // Both overlays were built inactive, which matches a person who is not infected; from then on
    // they follow the flag together.
    auto& look = root.AddComponent<FlagWatcher>();
    look.condition = [who = Ref<SneezerAction>(&sa)] { return who && who->IsInfected(); };
    look.onChanged.AddListener([a = Ref<GameObject>(&infected), b = Ref<GameObject>(&badge)](bool on) {
        if (a) a->SetActive(on);
        if (b) b->SetActive(on);
    });
    return root;
}

}  // namespace

// The kit is held by shared pointer inside the template's function, so copies of the template
// share its pictures and its counter, and looks keep rotating across all of them.
Template Person(Template area) {
    auto kit = std::make_shared<PersonKit>();
    kit->area = std::move(area);
    return Template{"Person", [kit]() -> GameObject& { return BuildPerson(*kit); }};
}

Template Area() {
    // Both pictures are fetched once here and captured, so spawning an area during play only
    // creates objects.
    SpritePtr splat = ArtLibrary::Get("sneeze/contaminated_area", 192, 135);
    SpritePtr germ = ArtLibrary::Get("sneeze/germ", 96, 200);
    return Template{"DirtArea", [splat, germ]() -> GameObject& {
                        GameObject& root = GameObject::Create("DirtArea");
                        root.SetTag("DirtArea");
                        auto& dirt = root.AddComponent<DirtArea>();
                        // The splat lies at the feet of the person who sneezed.
                        auto& trigger = root.AddComponent<BoxCollider2D>();
                        trigger.isTrigger = true;
                        trigger.size = {1.3f, 0.5f};
                        // The same -0.7 places the splat below, so the zone that reacts stays on
                        // the picture. It covers y from -0.95 to -0.45 and 0.65 to either side of
                        // the centre.
                        trigger.offset = {0, -0.7f};
                        GameObject& look = Child("Splat", root.GetTransform(), {0, -0.7f, 0});
                        auto& r = Picture(look, splat, 2);
                        GameObject& bug = Child("Germ", root.GetTransform(), {0.5f, -0.45f, 0});
                        Picture(bug, germ, 3);
                        bug.SetActive(false);
                        auto& watch = root.AddComponent<FlagWatcher>();
                        watch.condition = [d = Ref<DirtArea>(&dirt)] { return d && d->IsInfected(); };
                        watch.onChanged.AddListener(
                            [r = Ref<SpriteRenderer>(&r), b = Ref<GameObject>(&bug)](bool infected) {
                                // White leaves the splat in its own colours; an area that is not
                                // infected is faded to a pale, mostly transparent green, and its
                                // germ is hidden.
                                if (r)
                                    r->SetColor(infected ? Color::white() : Color{0.85f, 0.95f, 0.85f, 0.3f});
                                if (b) b->SetActive(infected);
                            });
                        return root;
                    }};
}

}  // namespace SneezePeople
