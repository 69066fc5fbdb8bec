// Scene 4, sneeze and mask: people walk a town square between waypoints and now and then prepare
// to sneeze; the player taps them or drags masks from the tray onto them. The game classes hold
// the round; this file lays the scene out and wires it.
#include <nlohmann/json.hpp>

#include "content/art_library.hpp"
#include "content/scenes/scenes.hpp"
#include "content/scenes/sneeze_hud.hpp"
#include "content/scenes/sneeze_people.hpp"
#include "content/scenes/ui_kit.hpp"
#include "content/sounds/sound_bank.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/physics/box_collider_2d.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/render/view_cover.hpp"
#include "engine/scene/bind.hpp"
#include "game/shell/actions.hpp"
#include "game/shell/pause_menu.hpp"
#include "game/shell/round_result.hpp"
#include "game/shell/ui_object_selector.hpp"
#include "game/sneeze/controller.hpp"
#include "game/sneeze/mask_drag_handler.hpp"
#include "game/sneeze/sneeze_counter_mgmt.hpp"
#include "game/sneeze/sneeze_spawner.hpp"
#include "korvelutils/values/delayed_event.hpp"
#include "korvelutils/values/labeled_text.hpp"
#include "korvelutils/values/message_events.hpp"

namespace Scenes {

namespace {

using KorvelUtils::DelayedEvent;

// Person positions (picture centres) on the square; the floor starts at y = 1.4.
constexpr Vector2 kWaypoints[] = {{-6.0f, 0.5f},  {-2.5f, 0.7f},  {1.5f, 0.5f},  {5.5f, 0.7f},
                                  {-5.2f, -1.9f}, {-1.6f, -1.3f}, {2.6f, -1.8f}, {6.3f, -1.4f}};
constexpr Vector2 kFirstWaypoint{-5.4f, -0.5f};
constexpr Vector2 kSpawnCarpet{-8.4f, -0.5f};
constexpr int kPeople = 10;
constexpr float kSpawnEvery = 3.0f;
constexpr float kHarderEvery = 10.0f;

void BuildBackdrop() {
    GameObject& back = GameObject::Create("Backdrop");
    back.GetTransform().SetPosition({0, 0, 5});
    back.AddComponent<SpriteRenderer>(ArtLibrary::Get("backdrops/backdrop_sneeze", 720, 72)).sortingOrder =
        -100;
    back.AddComponent<ViewCover>();  // the picture fills any screen shape
}

/// A waypoint with its floor marker at the feet of a person standing there. The marker is drawn at
// its own size: rasterised smaller, its dashed ring came out with stray opaque pixels.
Transform& Waypoint(Transform& parent, const std::string& name, Vector2 p) {
    GameObject& go = GameObject::Create(name, &parent);
    go.GetTransform().SetPosition({p.x, p.y, 0});
    GameObject& marker = GameObject::Create(name + " Marker", &go.GetTransform());
    marker.GetTransform().SetLocalPosition({0, -SneezePeople::kHeight / 2 + 0.05f, 0});
    marker.AddComponent<SpriteRenderer>(ArtLibrary::Get("sneeze/waypoint_marker", 0, 110)).sortingOrder = 1;
    return go.GetTransform();
}

void BuildSpawner() {
    GameObject& floor = GameObject::Create("Waypoints");
    GameObject& go = GameObject::Create("Spawner");
    auto& spawner = go.AddComponent<SneezeSpawner>();
    spawner.spawneePrefab = SneezePeople::Person(SneezePeople::Area());
    spawner.spawnCarpet = &Waypoint(floor.GetTransform(), "SpawnCarpet", kSpawnCarpet);
    spawner.firstWayPoint = &Waypoint(floor.GetTransform(), "FirstWaypoint", kFirstWaypoint);
    int i = 0;
    for (Vector2 p : kWaypoints)
        spawner.wayPoints.emplace_back(&Waypoint(floor.GetTransform(), "Waypoint" + std::to_string(++i), p));
    spawner.spawnAmount = kPeople;
    spawner.startInfected = 1;

    // One person every few seconds, from the first second on.
    auto& pacer = go.AddComponent<DelayedEvent>();
    pacer.delay = kSpawnEvery;
    pacer.startCounting = true;
    pacer.action.AddListener(Bind(&spawner, &SneezeSpawner::SpawnObject));
    pacer.action.AddListener(Bind(&pacer, &DelayedEvent::StartCounting));
}

/// The tray at the bottom with three masks resting in it.
void BuildTray() {
    GameObject& tray = GameObject::Create("MaskTray");
    tray.GetTransform().SetPosition({0, -4.2f, -1});
    tray.AddComponent<SpriteRenderer>(ArtLibrary::Get("masks/mask_tray", 160, 120)).sortingOrder = 20;
    auto& sfx = tray.AddComponent<AudioSource>();
    auto maskArt = ArtLibrary::Get("masks/surgical_mask", 112, 230);
    // Each mask is picked up on a box a fingertip wide, and the boxes do not overlap.
    const float touch = UiKit::MinTouchWorld(SneezePeople::kFieldHalfHeight);
    const float xs[] = {-1.05f * touch, 0.0f, 1.05f * touch};
    for (int i = 0; i < 3; ++i) {
        GameObject& go = GameObject::Create("TrayMask" + std::to_string(i + 1), &tray.GetTransform());
        go.GetTransform().SetLocalPosition({xs[i], 0.0f, 0});
        // The picture rides a little above the finger, where it meets a face when it snaps on.
        GameObject& picture =
            GameObject::Create("TrayMask" + std::to_string(i + 1) + " Picture", &go.GetTransform());
        picture.GetTransform().SetLocalPosition({0, 0.16f, 0});
        auto& r = picture.AddComponent<SpriteRenderer>(maskArt);
        r.sortingOrder = 30;
        auto& box = go.AddComponent<BoxCollider2D>();
        box.isTrigger = true;
        box.size = {touch, touch};
        box.offset = {0, 0.16f};
        auto& mask = go.AddComponent<MaskDragHandler>();
        mask.sprite = &r;
        mask.clickDownEv.AddListener([s = Ref<AudioSource>(&sfx), clip = SoundBank::ButtonClick()] {
            if (s) s->PlayOneShot(clip, 0.6f);
        });
    }
}

/// What the end panel shows besides the score and the time: the counts and the table as it reads.
nlohmann::json ScoreReport(const SneezeCounterMGMT& counter) {
    nlohmann::json points = nlohmann::json::array(), names = nlohmann::json::array();
    for (const auto& t : counter.child) points.push_back(t->GetText());
    for (const auto& t : counter.nchild) names.push_back(t->GetText());
    return {{"avoided", counter.sneezeCount},
            {"protected", counter.protectedCount},
            {"points", points},
            {"names", names}};
}

}  // namespace

void BuildSneezeMask() {
    UiKit::MainCamera(Theme::Sky, SneezePeople::kFieldHalfHeight);
    BuildBackdrop();
    BuildSpawner();
    BuildTray();

    GameObject& control = GameObject::Create("GameControl");
    auto& actions = control.AddComponent<Actions>();
    GameObject& canvas = UiKit::Canvas("Canvas");
    SneezeHud::TopBar top = SneezeHud::BuildTopBar(canvas.GetTransform());
    GameObject& endCanvas = UiKit::Canvas("EndCanvas", 50);
    SneezeHud::EndPanel end = SneezeHud::BuildEndPanel(endCanvas.GetTransform(), actions);
    UiKit::PauseControls(canvas.GetTransform(), {1, 1}, {-180, -70}, actions).blockers = {end.root};

    auto& sfx = control.AddComponent<AudioSource>();
    auto& counter = control.AddComponent<SneezeCounterMGMT>();
    counter.textRef = top.counter;
    for (Text* t : end.points) counter.child.emplace_back(t);
    for (Text* t : end.names) counter.nchild.emplace_back(t);
    auto& clock = control.AddComponent<KorvelUtils::LabeledText>();
    clock.labels = {"Tempo: ", " s"};
    clock.text = top.clock;
    counter.updateTime.AddListener([c = Ref<KorvelUtils::LabeledText>(&clock)](float s) {
        if (c) c->SetValue(static_cast<int>(s));
    });

    auto& controller = control.AddComponent<Controller>();
    auto& harder = control.AddComponent<DelayedEvent>();
    harder.delay = kHarderEvery;
    harder.startCounting = true;
    harder.action.AddListener(Bind(&controller, &Controller::MakeGameHarder));
    harder.action.AddListener(Bind(&harder, &DelayedEvent::StartCounting));

    auto& selector = control.AddComponent<UIObjectSelector>();
    selector.goList = {top.hint};
    selector.endGameCanvas = end.root;
    controller.endOfGame.AddListener([s = Ref<UIObjectSelector>(&selector)] {
        if (s) s->SetEndOfGame(nullptr);
    });
    auto& hintTimer = control.AddComponent<DelayedEvent>();
    hintTimer.delay = 6.0f;
    hintTimer.startCounting = true;
    hintTimer.action.AddListener(Bind(&selector, &UIObjectSelector::GotoNextUI));

    // Opening the panel freezes the clock, fills the table and reports it.
    auto& opened = end.root->AddComponent<KorvelUtils::MessageEvents>();
    KorvelUtils::MessageEvent onOpen;
    onOpen.label = KorvelUtils::MessageType::Enable;
    onOpen.gameEvent.AddListener(Bind(&counter, &SneezeCounterMGMT::StopClock));
    onOpen.gameEvent.AddListener(Bind(&counter, &SneezeCounterMGMT::SetNumberColumn));
    onOpen.gameEvent.AddListener([c = Ref<SneezeCounterMGMT>(&counter)] {
        if (c)
            RoundResults::Finish("sneeze", {c->Total(), static_cast<float>(c->timeCount), ScoreReport(*c)});
    });
    onOpen.gameEvent.AddListener([s = Ref<AudioSource>(&sfx), clip = SoundBank::EndOfRound()] {
        if (s) s->PlayOneShot(clip, 0.8f);
    });
    opened.voidEvents.push_back(std::move(onOpen));

    GameObject& fadeCanvas = UiKit::Canvas("FadeCanvas", 100);
    UiKit::FadeOverlay(fadeCanvas.GetTransform());
}

}  // namespace Scenes
