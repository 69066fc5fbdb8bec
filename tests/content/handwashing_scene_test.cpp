// The hand-washing scene played headless through the pointer: the built-in player from start to
// results, an early finish, and a few loops rubbed by hand on one step.
#include <gtest/gtest.h>

#include "support/scene_play.hpp"

#include <cmath>

#include "content/app/game_app.hpp"
#include "content/autoplay/autoplay.hpp"
#include "content/build_list.hpp"
#include "engine/anim/animation_module.hpp"
#include "engine/core/log.hpp"
#include "engine/core/mathf.hpp"
#include "engine/input/input.hpp"
#include "engine/input/input_module.hpp"
#include "engine/platform/report.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/text_painter.hpp"
#include "engine/scene/scene_manager.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/ui_module.hpp"
#include "game/handwashing/handwashing_level_controller.hpp"
#include "game/handwashing/path_movement.hpp"

namespace {

// Runs the whole game headless with a fixed seed and the built-in player, then reads everything
// from the report instead of the live scene. The run must return 0 first, since the later checks
// rest on that report.
TEST(HandWashingRunTest, TheBuiltInPlayerEndsOnTheResultsWithEveryScore) {
    GameOptions opt;
    opt.headless = true;
    opt.scene = "3";
    opt.seconds = 120;
    opt.seed = 1;
    opt.autoplay = true;
    ASSERT_EQ(RunGame(opt), 0);
    auto r = LastReport();
    EXPECT_EQ(r["final_scene"], Content::kHandWashingScene);
    // Three goal scores come first, then nine steps at 500 each, then the total: 300 + 300 + 400 +
    // 9 * 500 = 5500.
    const nlohmann::json expected = {300, 300, 400, 500, 500, 500, 500, 500, 500, 500, 500, 500, 5500};
    EXPECT_EQ(r["scores"]["handwashing"]["table"], expected);
    EXPECT_EQ(r["scores"]["handwashing"]["score"], 5500);
    // Matches a whole text exactly, so "5500" is not satisfied by a longer text that contains it.
    auto has = [&](const std::string& text) {
        return std::find(r["texts"].begin(), r["texts"].end(), text) != r["texts"].end();
    };
    EXPECT_TRUE(has("Resultados"));
    EXPECT_TRUE(has("5500"));
    EXPECT_TRUE(has("20 s!"));
    // A single log line fails the test; the dump then shows what was logged.
    EXPECT_TRUE(r["log"].empty()) << r["log"].dump(1);
}

class HandWashingSceneTest : public ::testing::Test {
  protected:
    // Log, Report and Input are static and outlive a single test, so they are cleared before the
    // engine exists. The modules are added before the scene loads, and the closing run leaves each
    // test with an opened fade.
    HandWashingSceneTest() {
        Log::Clear();
        Report::Clear();
        Input::Reset();
        engine = std::make_unique<Engine>(Content::BuildList());
        engine->AddModule(std::make_unique<InputModule>());
        engine->AddModule(std::make_unique<UIModule>());
        engine->AddModule(std::make_unique<AnimationModule>());
        engine->LoadNow(3);
        Run(1.0f);  // the fade opens
    }
    ~HandWashingSceneTest() override { Input::Reset(); }
    void Run(float seconds) { ScenePlay::Run(*engine, seconds); }
    void Press(const std::string& name) { ScenePlay::Press(*engine, name, 2); }
    // A missing object and an object without a Text both give "(missing)", so a comparison fails
    // with a readable value instead of dereferencing null.
    static std::string TextOf(const std::string& name) {
        GameObject* go = GameObject::Find(name);
        return go && go->GetComponent<Text>() ? go->GetComponent<Text>()->GetText() : "(missing)";
    }
    Vector2 Screen(Vector3 world) {
        Vector3 s = Camera::main()->WorldToScreenPoint(world);
        return {s.x, s.y};
    }
    std::unique_ptr<Engine> engine;
};

TEST_F(HandWashingSceneTest, AnEarlyFinishScoresNoGoalAndNoStep) {
    EXPECT_TRUE(GameObject::Find("InfoOverlay"));
    Press("InfoCloseButton");
    EXPECT_FALSE(GameObject::Find("InfoOverlay"));
    Run(5.0f);
    // The fixture already ran one second behind the open panel. The clock shows 5 s and not 6 s
    // because that second does not count.
    EXPECT_EQ(TextOf("ClockText"), "5 s");
    Press("FinishButton");
    EXPECT_TRUE(GameObject::Find("ResultsOverlay"));
    const auto& result = Report::Scores().at("handwashing");
    EXPECT_EQ(result["score"], 0);
    EXPECT_NEAR(result["seconds"].get<float>(), 5.0f, 0.5f);
    auto scores = result["table"];
    ASSERT_EQ(scores.size(), 13u);
    EXPECT_EQ(scores[0], 0);  // not 20 seconds
    EXPECT_EQ(scores[1], 0);  // no step scored
    EXPECT_EQ(scores[2], 0);  // only the first step entered
    EXPECT_EQ(scores[12], 0);
    // 5 s plus these 20 s would pass the 20-second mark if the clock still ran, so both the text
    // and the absent mark show that it stopped.
    Run(20.0f);  // the clock stopped with the results
    EXPECT_EQ(TextOf("ClockText"), "5 s");
    EXPECT_FALSE(GameObject::Find("Passed20Mark"));
    Press("ChooseGameButton");
    EXPECT_EQ(SceneManager::GetActiveScene().Name(), "MenuScene2");
}

TEST_F(HandWashingSceneTest, RubbingTheCircleByHandCountsLoopsForTheSelectedStep) {
    Press("InfoCloseButton");
    Press("StepButton2");  // palm to palm: a full circle, rubbed counter-clockwise
    EXPECT_EQ(TextOf("StepTitle"), "Passo 3: Palma com palma");
    PathMovement* marker = nullptr;
    // Every path in the scene is in the list, so the marker of the selected step is found by being
    // active.
    for (PathMovement* m : PathMovement::instanceList)
        if (m->Active()) marker = m;
    ASSERT_TRUE(marker);
    const float r = marker->direction.magnitude();
    // Zero degrees is the top of the circle and growing angles run counter-clockwise: 0 gives the
    // offset (0, r), 90 gives (-r, 0).
    auto at = [&](float deg) {
        const float a = deg * Mathf::Deg2Rad;
        return Screen(marker->origin + Vector3{-std::sin(a) * r, std::cos(a) * r, 0});
    };
    Input::QueuePress(at(0));
    // The press gets a frame of its own, so the marker is held before the first move arrives.
    engine->Step(1 / 60.0f);
    // Goes from 10 to 1810 degrees, one move of 10 degrees per frame. The extra 10 carry the
    // marker past the top, so the fifth loop is completed and not just reached.
    for (float deg = 10; deg <= 5 * 360 + 10; deg += 10) {
        Input::QueueMove(at(deg));
        engine->Step(1 / 60.0f);
    }
    // 1810 degrees is the same point as 10, so the release adds no movement.
    Input::QueueRelease(at(10));
    engine->Step(1 / 60.0f);
    EXPECT_EQ(TextOf("LoopsText"), "Voltas: 5 de 8");
    EXPECT_EQ(TextOf("ScoreText"), "Pontos: 200");
    EXPECT_FALSE(GameObject::Find("Check2"));
    Press("StepButton0");  // another step shows its own count and score
    EXPECT_EQ(TextOf("LoopsText"), "Voltas: 0 de 8");
    EXPECT_EQ(TextOf("ScoreText"), "Pontos: 0");
    Press("StepButton2");
    EXPECT_EQ(TextOf("ScoreText"), "Pontos: 200");
}

TEST_F(HandWashingSceneTest, RubbingIsIgnoredBehindTheInformationPanelAndOverTheStepBar) {
    PathMovement* marker = PathMovement::instanceList.front();
    ASSERT_TRUE(marker->Active());
    const Vector3 start = marker->GetTransform().Position();
    Input::QueuePress(Screen(start));
    for (int i = 1; i <= 10; ++i) {
        Input::QueueMove(Screen(start + Vector3{0, -0.2f * static_cast<float>(i), 0}));
        engine->Step(1 / 60.0f);
    }
    Input::QueueRelease(Screen(start));
    engine->Step(1 / 60.0f);
    EXPECT_EQ(marker->curDistFromStart, 0);  // the input is off until the panel closes
    Press("InfoCloseButton");
    Vector2 bar;
    ASSERT_TRUE(AutoplayModule::ScreenPointOf("StepBar", bar));
    // The drag starts on the bar and only then passes over the marker. Reaching the marker with
    // the pointer already down must not pick it up.
    Input::QueuePress({Screen(start).x, bar.y});  // below the marker, on the bar: nothing is grabbed
    engine->Step(1 / 60.0f);
    Input::QueueMove(Screen(start));
    engine->Step(1 / 60.0f);
    Input::QueueMove(Screen(start + Vector3{0, -0.3f, 0}));
    engine->Step(1 / 60.0f);
    EXPECT_EQ(marker->curDistFromStart, 0);
}

TEST_F(HandWashingSceneTest, RubbingUnderThePausePanelCountsNothingAndCountsAgainAfterContinuing) {
    Press("InfoCloseButton");
    PathMovement* marker = nullptr;
    for (PathMovement* m : PathMovement::instanceList)
        if (m->Active()) marker = m;
    ASSERT_TRUE(marker);
    const Vector3 start = marker->GetTransform().Position();
    // The same downward drag is used both times: ten moves of 0.2 units, one per frame. The second
    // rub proves that the first would have counted without the pause panel.
    auto rub = [&] {
        Input::QueuePress(Screen(start));
        for (int i = 1; i <= 10; ++i) {
            Input::QueueMove(Screen(start + Vector3{0, -0.2f * static_cast<float>(i), 0}));
            engine->Step(1 / 60.0f);
        }
        Input::QueueRelease(Screen(start));
        engine->Step(1 / 60.0f);
    };
    Press("PauseButton");
    rub();
    EXPECT_EQ(marker->curDistFromStart, 0);
    Press("ContinueButton");
    rub();
    EXPECT_GT(marker->curDistFromStart, 0);
}

TEST_F(HandWashingSceneTest, ThePraiseForAStepDoesNotFollowToTheNext) {
    Press("InfoCloseButton");
    // Raises the event directly, so the praise appears without rubbing the loops.
    engine->FindAll<HandwashingLevelController>().front()->onReachedOptimalLoops.Invoke();
    EXPECT_TRUE(GameObject::Find("Praise"));
    Press("StepButton1");
    EXPECT_FALSE(GameObject::Find("Praise"));
}

TEST_F(HandWashingSceneTest, EveryStepTitleEndsBeforeTheClock) {
    // The longest titles are the ones a test of the first step never shows.
    Press("InfoCloseButton");
    GameObject* icon = GameObject::Find("ClockIcon");
    ASSERT_TRUE(icon);
    // Measured once, which holds as long as the icon stays in place when the step changes.
    const Rect clock = icon->GetComponent<RectTransform>()->ScreenRect();
    TextPainter painter;
    // Buttons count from 0 while titles count from 1: StepButton2 shows "Passo 3".
    for (int step = 0; step < 9; ++step) {
        Press("StepButton" + std::to_string(step));
        const Text* title = GameObject::Find("StepTitle")->GetComponent<Text>();
        const Rect box = title->GetRectTransform()->ScreenRect();
        const Canvas* canvas = title->GetRectTransform()->GetCanvas();
        const float scale = canvas ? canvas->ScaleFactor() : 1.0f;
        // The font size is scaled to screen pixels, the unit of the two rectangles, so that the
        // widths can be compared. A size of 25 at scale 1.5 is 37.5 and rounds to 38.
        const int pixels = static_cast<int>(std::lround(static_cast<float>(title->fontSize) * scale));
        const auto layout =
            painter.Measure(title->GetText(), pixels, title->bold, static_cast<int>(box.width));
        // Checked along with the width, because a title broken over two lines could be narrow
        // enough to pass the next check.
        EXPECT_EQ(layout.lines, 1) << title->GetText();
        // Left-aligned in its box; a few pixels of air before the icon.
        EXPECT_LE(box.x + static_cast<float>(layout.width), clock.x - 8) << title->GetText();
    }
}

}  // namespace
