// Scene 5, distancing: people in a park keep crowding together; every two of them share a pair
// whose ring runs down while they are too close. The player carries people apart and masks them
// with a double tap. The manager adds people at growing intervals and ends the round when a ring
// runs out; this file lays the scene out and wires it.
#include <string>

#include "content/art_library.hpp"
#include "content/scenes/distancing_people.hpp"
#include "content/scenes/ring_spreader.hpp"
#include "content/scenes/scenes.hpp"
#include "content/scenes/ui_kit.hpp"
#include "content/sounds/sound_bank.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/physics/physics_2d.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/render/view_cover.hpp"
#include "engine/scene/bind.hpp"
#include "engine/scene/game_object.hpp"
#include "game/distancing/look_towards.hpp"
#include "game/distancing/manager.hpp"
#include "game/distancing/timer_game.hpp"
#include "game/shell/actions.hpp"
#include "game/shell/pause_menu.hpp"
#include "game/shell/round_result.hpp"
#include "korvelutils/values/labeled_text.hpp"

namespace Scenes {

namespace {

using DistancingPeople::kFieldHalfHeight;

constexpr float kPixelsPerUnit = 72.0f;
// Where people come in; the manager never draws the last entry. The round opens with one person
// alone, who stands still: the first pair forms only when the second arrives, and a new player has
// seconds to find the way before the first ring runs.
constexpr Vector3 kSpawns[] = {{-8.6f, 3.4f, 0}, {8.6f, 3.4f, 0}, {0, 4.6f, 0}, {0, -2.4f, 0}};
constexpr Vector3 kFirstPeople[] = {{0, 1.2f, 0}};

void BuildPark() {
    GameObject& back = GameObject::Create("Park");
    back.GetTransform().SetPosition({0, 0, 5});
    auto& r = back.AddComponent<SpriteRenderer>(
        ArtLibrary::Get("backdrops/backdrop_distancing",
                        static_cast<int>(2 * kFieldHalfHeight * kPixelsPerUnit), kPixelsPerUnit));
    r.sortingOrder = -10;
    back.AddComponent<ViewCover>();  // the picture fills any screen shape
}

/// Arrows at the entrances that point into the park.
void BuildEntrance(Transform& spawn) {
    GameObject& arrow = GameObject::Create("EntranceArrow", &spawn);
    arrow.GetTransform().SetLocalPosition({0, 0, 1});
    auto& look = arrow.AddComponent<LookTowards>();
    look.lookThruAxis = LookTowards::Axis::Y;
    look.worldTargetPos = {0, 1, 0};
    GameObject& picture = GameObject::Create("Picture", &arrow.GetTransform());
    picture.GetTransform().SetLocalPosition({0, 0.9f, 0});
    picture.GetTransform().SetLocalEulerAngles({0, 0, 90});  // the picture points right; the arrow's y leads
    auto& r = picture.AddComponent<SpriteRenderer>(ArtLibrary::Get("ui/icon_next", 58, kPixelsPerUnit));
    r.color = Color{1, 1, 1, 0.75f};
    r.sortingOrder = -5;
}

struct Hud {
    GameObject* root;
    Text* liveScore;
    PauseMenu* pause;
};

Hud BuildHud(Manager& manager, TimerGame& clock, Actions& actions) {
    GameObject& canvas = UiKit::Canvas("HudCanvas", 1);
    GameObject& ui = GameObject::Create("InGameUI", &canvas.GetTransform());
    ui.AddComponent<RectTransform>().Stretch();
    Transform& root = ui.GetTransform();
    Transform& b = UiKit::EdgeBar(root, "HudBar", {0.5f, 0}, 132, Color{1, 1, 1, 0.82f});
    UiKit::Picture(b, "ScoreStar", "ui/icon_star", {0, 0.5f}, {60, 0}, {70, 70});
    UiKit::Label(b, "ScoreCaption", "Pontos", {0, 0.5f}, {170, 28}, {140, 40}, 26, Theme::Teal, true);
    Text& live = UiKit::Label(b, "LiveScore", "0", {0, 0.5f}, {170, -18}, {160, 56}, 44, Theme::Navy, true);
    UiKit::Picture(b, "ClockIcon", "ui/icon_clock", {0, 0.5f}, {300, 0}, {64, 64});
    Text& clockText = UiKit::Label(b, "Clock", "Tempo: 0 s", {0, 0.5f}, {480, 0}, {260, 56}, 32, Theme::Navy,
                                   true, TextAnchor::MiddleLeft);
    auto& labeled = clockText.GetGameObject().AddComponent<KorvelUtils::LabeledText>();
    labeled.labels = {"Tempo: ", " s"};
    labeled.text = &clockText;
    constexpr void (KorvelUtils::LabeledText::*kShowFloat)(float) = &KorvelUtils::LabeledText::SetValue;
    clock.updateTime.AddListener(Bind(&labeled, kShowFloat));
    UiKit::Label(
        b, "Hint",
        "Arraste as pessoas para longe umas das outras.\nToque duas vezes em alguém para colocar a máscara.",
        {1, 0.5f}, {-340, 0}, {640, 110}, 22, Theme::Navy, false, TextAnchor::MiddleRight);
    UiKit::SoundSwitch(root, {1, 1}, {-70, -70});
    PauseMenu& pause = UiKit::PauseControls(root, {1, 1}, {-180, -70}, actions);
    ui.SetActive(false);  // the manager shows it on the round's first frame
    manager.MainUIelements = &ui;
    manager.LiveScoreText = &live;
    return {&ui, &live, &pause};
}

GameObject& BuildEndScreen(Manager& manager, Actions& actions) {
    GameObject& canvas = UiKit::Canvas("EndCanvas", 10);
    GameObject& screen = UiKit::FullPanel(canvas.GetTransform(), "EndScreen", Theme::Shade);
    Transform& c = UiKit::Card(screen.GetTransform(), "EndCard", UiKit::kEndCardSize).GetTransform();
    UiKit::Label(c, "EndTitle", "Fim de jogo", {0.5f, 1}, {0, -85}, {680, 70}, 52, Theme::Coral, true);
    Text& score = UiKit::Label(c, "FinalScore", "Pontuação\n0", {0.5f, 0.5f}, {0, 40}, {600, 160}, 52,
                               Theme::Navy, true);
    UiKit::EndCardButtons(c, actions);
    screen.SetActive(false);
    manager.telaEndGame = &screen;
    manager.ScoreText = &score;
    return screen;
}

}  // namespace

void BuildDistancing() {
    Physics2D::IgnoreLayerCollision(DistancingPeople::kPeopleLayer, DistancingPeople::kPeopleLayer);
    UiKit::MainCamera(Theme::Sky, kFieldHalfHeight);
    BuildPark();

    GameObject& sounds = GameObject::Create("Sounds");
    auto& maskSound = sounds.AddComponent<AudioSource>();
    auto& endSound = sounds.AddComponent<AudioSource>();
    endSound.clip = SoundBank::EndOfRound();

    GameObject& control = GameObject::Create("GameManager");
    auto& actions = control.AddComponent<Actions>();
    auto& clock = GameObject::Create("RoundClock").AddComponent<TimerGame>();
    auto& manager = control.AddComponent<Manager>();
    manager.timerGame = &clock;
    auto& rings = control.AddComponent<RingSpreader>();
    rings.offset = {0, DistancingPeople::kRingAbove, 0};
    rings.spacing = 2 * DistancingPeople::kRingRadius + DistancingPeople::kRingWidth + 0.12f;

    Template pair = DistancingPeople::PairTemplate();
    manager.personPrefab = DistancingPeople::PersonTemplate(pair, &maskSound);
    manager.SpawnPositions.clear();
    for (std::size_t i = 0; i < std::size(kSpawns); ++i) {
        GameObject& spawn = GameObject::Create("SpawnPoint" + std::to_string(i));
        spawn.GetTransform().SetPosition(kSpawns[i]);
        manager.SpawnPositions.emplace_back(&spawn.GetTransform());
        if (i + 1 < std::size(kSpawns)) BuildEntrance(spawn.GetTransform());
    }
    for (Vector3 p : kFirstPeople) Instantiate(manager.personPrefab, p, Quaternion::identity());

    Hud hud = BuildHud(manager, clock, actions);
    GameObject& end = BuildEndScreen(manager, actions);
    hud.pause->blockers = {&end};
    manager.PlaySound.AddListener([src = Ref<AudioSource>(&endSound)] {
        if (src) src->Play();
    });
    // The round's result: the last live score (what the end screen shows) and the clock.
    manager.PlaySound.AddListener([m = Ref<Manager>(&manager), c = Ref<TimerGame>(&clock)] {
        if (m) RoundResults::Finish("distancing", {m->LiveScore(), c ? c->t : 0.0f});
    });

    GameObject& fadeCanvas = UiKit::Canvas("FadeCanvas", 100);
    UiKit::FadeOverlay(fadeCanvas.GetTransform());
}

}  // namespace Scenes
