// Scene 3, hand washing: nine steps rubbed one after another, a clock for the 20-second rule and a
// results table. The level controller holds the round; this file lays the scene out and wires it.
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "content/scenes/handwashing_hud.hpp"
#include "content/scenes/handwashing_steps.hpp"
#include "content/scenes/scenes.hpp"
#include "content/scenes/ui_kit.hpp"
#include "content/sounds/sound_bank.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/render/view_cover.hpp"
#include "engine/scene/bind.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"
#include "game/handwashing/hand_washing_input.hpp"
#include "game/handwashing/handwashing_level_controller.hpp"
#include "game/shell/actions.hpp"
#include "game/shell/pause_menu.hpp"
#include "game/shell/round_result.hpp"
#include "korvelutils/values/delayed_action.hpp"
#include "korvelutils/values/integer_value.hpp"
#include "korvelutils/values/labeled_text.hpp"

namespace Scenes {

namespace {

using Controller = HandwashingLevelController;
using KorvelUtils::LabeledText;
// The spelled-out types tell Bind which overload to take: SetValue is used with an int for loop
// counts and with a float for the clock.
constexpr void (Controller::*kSetStepLoops)(int) = &Controller::SetStepLoops;
constexpr void (LabeledText::*kShowInt)(int) = &LabeledText::SetValue;
constexpr void (LabeledText::*kShowFloat)(float) = &LabeledText::SetValue;

void BuildBackdrop() {
    GameObject& back = GameObject::Create("Backdrop");
    back.GetTransform().SetPosition({0, 0, 5});
    auto& r = back.AddComponent<SpriteRenderer>(
        HandWashingSteps::WorldArt("backdrops/backdrop_handwashing", 10.0f));
    // Below the orders used by a step's guide and marker, which run from 1 to 5.
    r.sortingOrder = -10;
    back.AddComponent<ViewCover>();  // the picture fills any screen shape
}

// Steps count from 0 in code and from 1 on screen: Title(0) gives "Passo 1: Molhar as mãos".
std::string Title(int step) {
    return "Passo " + std::to_string(step + 1) + ": " +
           HandWashingSteps::All()[static_cast<std::size_t>(step)].name;
}

/// What entering a step shows: its panel alone, its title, its loop count and the highlight behind
/// its button; then the controller records the entry.
struct StepSwitch {
    // The three lists run in parallel, indexed by step, and must be filled in step order.
    std::vector<Ref<GameObject>> panels;
    std::vector<Ref<KorvelUtils::IntegerValue>> loops;
    std::vector<Ref<RectTransform>> buttons;
    Ref<RectTransform> highlight;
    Ref<Text> title;
    Ref<LabeledText> loopsText;
    Ref<GameObject> praise;
    Ref<Controller> controller;

    // Expects a step from 0 to 8 with the lists already filled; nothing here checks the range.
    // Entering the current step again is harmless to its count, which is only read.
    void Enter(int i) const {
        const auto n = static_cast<std::size_t>(i);
        if (praise) praise->SetActive(false);  // the praise was for the step being left
        for (std::size_t k = 0; k < panels.size(); ++k) panels[k]->SetActive(k == n);
        title->SetText(Title(i));
        // Each step keeps its own count while the label is shared, so the label is set again here:
        // going back to a step with 3 loops shows 3, not the count of the step just left.
        loopsText->SetValue(loops[n]->Value());
        highlight->anchoredPosition = buttons[n]->anchoredPosition;
        controller->SetStepsEntered(i);
    }
};

}  // namespace

// Builds the parts first, then hands them to the controller, then connects the events, because
// each stage needs pointers from the one before. The fade canvas comes last with the highest
// order, 100, so it covers the rest.
void BuildHandWashing() {
    UiKit::MainCamera(Theme::Sky);
    BuildBackdrop();

    GameObject& control = GameObject::Create("LevelControl");
    auto& actions = control.AddComponent<Actions>();
    auto& input = control.AddComponent<HandWashingInput>();
    input.SetEnabled(false);  // the information panel comes first
    auto& controller = control.AddComponent<Controller>();
    Ref<AudioSource> sfx = &control.AddComponent<AudioSource>();
    // Makes a listener that plays one clip. It holds its own share of the clip, which therefore
    // lives as long as the listener does.
    auto play = [sfx](const std::shared_ptr<AudioClip>& clip) {
        return [sfx, clip] {
            if (sfx) sfx->PlayOneShot(clip);
        };
    };
    controller.input = &input;
    // Stopped at first, like the input, so that reading the information panel does not count as
    // washing time.
    controller.floatClock.isCounting = false;
    // One entry for each goal row of the results table, 1000 points together.
    controller.goalScores = {300, 300, 400};
    // Gives every step a slot from the start, so that a step never rubbed still has a score of 0.
    controller.stepScores.assign(HandWashingSteps::kCount, 0);

    GameObject& canvas = UiKit::Canvas("Canvas");
    // The top bar and the information panel both write optimalLoops into their texts while being
    // built, so a change to it must come before this line.
    auto top = HandWashingHud::BuildTopBar(canvas.GetTransform(), controller.optimalLoops);
    auto bar = HandWashingHud::BuildStepBar(canvas.GetTransform());
    UiKit::SoundSwitch(*top.row, {0, 0.5f}, {1232, 0}, UiKit::kMinTouchPixels);
    // A canvas of its own with a higher order, so that the shade of both overlays also covers the
    // two bars.
    GameObject& overlays = UiKit::Canvas("OverlayCanvas", 10);
    auto info = HandWashingHud::BuildInfoPanel(overlays.GetTransform(), controller.optimalLoops);
    auto results = HandWashingHud::BuildResultsPanel(overlays.GetTransform(), actions);

    input.invalidInputPanel = bar.area;
    controller.infoOverlay = info.root;
    controller.resultsOverlay = results.root;
    controller.curScoreText = top.score;
    for (Text* t : results.values) controller.resultTexts.emplace_back(t);
    for (GameObject* c : bar.checkmarks) controller.stepCheckmarks.emplace_back(c);

    // Shared because the step buttons and onCloseInfo keep using it after this function has
    // returned.
    auto steps = std::make_shared<StepSwitch>();
    steps->highlight = bar.highlight;
    steps->title = top.stepTitle;
    steps->loopsText = top.loops;
    steps->praise = top.praise;
    steps->controller = &controller;
    for (int i = 0; i < HandWashingSteps::kCount; ++i) {
        HandWashingSteps::Panel p = HandWashingSteps::BuildPanel(i);
        // A finished loop raises the panel's count, and updateValue then carries the new count to
        // the controller and the label. The controller gets a number without a step, which is why
        // Enter has to report the step to it.
        p.loops->updateValue.AddListener(Bind(&controller, kSetStepLoops));
        p.loops->updateValue.AddListener(Bind(top.loops, kShowInt));
        p.marker->onFinishedLoop.AddListener(play(SoundBank::LoopFinished()));
        steps->panels.emplace_back(p.root);
        steps->loops.emplace_back(p.loops);
        Button* b = bar.steps[static_cast<std::size_t>(i)];
        steps->buttons.emplace_back(b->GetGameObject().GetComponent<RectTransform>());
        // The index is captured by value, so each button keeps its own step.
        b->onClick.AddListener([steps, i] { steps->Enter(i); });
    }
    // Only the look of step 0 is set here, without Enter, so the controller hears of no step until
    // the information panel is closed.
    steps->panels[0]->SetActive(true);  // seen behind the information panel
    steps->title->SetText(Title(0));

    info.close->onClick.AddListener(Bind(&controller, &Controller::CloseInfoOverlay));
    info.back->onClick.AddListener(Bind(&actions, &Actions::BackToMenuChoosePhase));
    controller.onCloseInfo.AddListener([steps] { steps->Enter(0); });
    controller.updateTime.AddListener(Bind(top.clock, kShowFloat));
    controller.onPassed20Seconds.AddListener(
        [mark = Ref<GameObject>(top.passed20Mark), clock = Ref<Text>(top.clockText)] {
            mark->SetActive(true);
            clock->SetColor(Theme::Teal);
        });
    controller.onReachedOptimalLoops.AddListener(play(SoundBank::Success()));
    controller.onReachedOptimalLoops.AddListener([praise = Ref<GameObject>(top.praise)] {
        praise->SetActive(true);
        // Enter may already have hidden the praise within these 1.2 seconds; hiding it twice
        // changes nothing.
        KorvelUtils::DelayedAction::DoAfter(
            [praise] {
                if (praise) praise->SetActive(false);
            },
            1.2f);
    });
    bar.finish->onClick.AddListener(Bind(&controller, &Controller::OpenResultsOverlay));
    controller.onOpenResults.AddListener(play(SoundBank::EndOfRound()));
    controller.onOpenResults.AddListener([c = Ref<Controller>(&controller)] {
        // back() needs at least one entry, so an empty table records no result.
        if (!c || c->intScores.empty()) return;
        // The table's last entry is the total; the table goes along as the results show it.
        RoundResults::Finish("handwashing",
                             {c->intScores.back(), c->floatClock.timeElapsed, {{"table", c->intScores}}});
    });
    // Sits between the loops text, which ends at 985 + 100 = 1085, and the sound switch at 1232.
    PauseMenu& pause = UiKit::PauseControls(*top.row, {0, 0.5f}, {1134, 0}, actions, UiKit::kMinTouchPixels);
    pause.blockers = {info.root, results.root};
    pause.disableWhilePaused = {&input};  // rubbing under the panel must not count

    GameObject& fadeCanvas = UiKit::Canvas("FadeCanvas", 100);
    UiKit::FadeOverlay(fadeCanvas.GetTransform());
}

}  // namespace Scenes
