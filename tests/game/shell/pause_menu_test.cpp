// The pause panel: game time stops and starts again, what reads the pointer is switched off and
// back on, Escape and Back toggle it, losing the focus or the foreground pauses, a blocker (an end
// screen) keeps it shut, and a scene left while paused does not leave the next one frozen.
#include <gtest/gtest.h>

#include "engine/core/time.hpp"
#include "engine/input/input.hpp"
#include "engine/input/input_module.hpp"
#include "game/shell/pause_menu.hpp"
#include "support/scene_fixture.hpp"

namespace {

/// Counts its frame ticks and the game time they were given.
class Ticker : public Component {
  public:
    void OnFrameTick(float dt) override {
        ++ticks;
        gameTime += dt;
    }
    int ticks = 0;
    float gameTime = 0;
};

class PauseMenuTest : public SceneFixture {
  protected:
    PauseMenuTest() {
        Input::Reset();
        engine().AddModule(std::make_unique<InputModule>());
        GameObject& go = GameObject::Create("Pause");
        menu = &go.AddComponent<PauseMenu>();
        panel = &GameObject::Create("PausePanel");
        panel->SetActive(false);
        endScreen = &GameObject::Create("EndScreen");
        endScreen->SetActive(false);
        ticker = &GameObject::Create("Round").AddComponent<Ticker>();
        menu->panel = panel;
        menu->blockers = {endScreen};
        menu->disableWhilePaused = {ticker};
        menu->onPause.AddListener([this] { ++pauses; });
        menu->onResume.AddListener([this] { ++resumes; });
        Step();
    }
    ~PauseMenuTest() override {
        Input::Reset();
        Time::SetTimeScale(1);
    }
    void Key(::Key k) {
        Input::QueueKey(k);
        Step();
    }
    PauseMenu* menu;
    GameObject* panel;
    GameObject* endScreen;
    Ticker* ticker;
    int pauses = 0, resumes = 0;
};

TEST_F(PauseMenuTest, PausingStopsGameTimeAndContinuingStartsIt) {
    menu->Pause();
    EXPECT_TRUE(menu->IsPaused());
    EXPECT_TRUE(panel->ActiveSelf());
    EXPECT_FALSE(ticker->Enabled());
    const float before = Time::time();
    Step(120);
    EXPECT_EQ(Time::time(), before);
    EXPECT_EQ(ticker->ticks, 1);
    menu->Pause();  // already paused: nothing more
    EXPECT_EQ(pauses, 1);

    menu->Resume();
    EXPECT_FALSE(menu->IsPaused());
    EXPECT_FALSE(panel->ActiveSelf());
    EXPECT_TRUE(ticker->Enabled());
    Step(60);
    EXPECT_NEAR(Time::time() - before, 1.0f, 1e-3f);
    EXPECT_NEAR(ticker->gameTime, 61 / 60.0f, 1e-3f);  // its first tick, then a second after resuming
    menu->Resume();
    EXPECT_EQ(resumes, 1);
}

TEST_F(PauseMenuTest, EscapeAndBackToggleThePanel) {
    for (::Key k : {Key::Escape, Key::Back}) {
        Key(k);
        EXPECT_TRUE(menu->IsPaused()) << static_cast<int>(k);
        EXPECT_EQ(Time::timeScale(), 0.0f);
        Key(k);
        EXPECT_FALSE(menu->IsPaused()) << static_cast<int>(k);
        EXPECT_EQ(Time::timeScale(), 1.0f);
    }
    Key(Key::Space);
    EXPECT_FALSE(menu->IsPaused());
}

TEST_F(PauseMenuTest, LosingTheFocusOrTheForegroundPausesAndGettingItBackDoesNotContinue) {
    struct Case {
        InputEvent::Type type;
        bool away, back;
    };
    for (Case c : {Case{InputEvent::Type::Focus, false, true}, Case{InputEvent::Type::Pause, true, false}}) {
        InputEvent e;
        e.type = c.type;
        e.flag = c.away;
        Input::Queue(e);
        Step();
        EXPECT_TRUE(menu->IsPaused());
        e.flag = c.back;
        Input::Queue(e);
        Step();
        EXPECT_TRUE(menu->IsPaused());  // the player continues when ready
        menu->Resume();
    }
}

TEST_F(PauseMenuTest, NothingPausesWhileABlockerShows) {
    endScreen->SetActive(true);
    menu->Pause();
    Key(Key::Escape);
    InputEvent lost;
    lost.type = InputEvent::Type::Focus;
    Input::Queue(lost);
    Step();
    EXPECT_FALSE(menu->IsPaused());
    EXPECT_FALSE(panel->ActiveSelf());
    EXPECT_EQ(Time::timeScale(), 1.0f);
}

TEST_F(PauseMenuTest, AComponentAlreadyOffStaysOffAfterContinuing) {
    ticker->SetEnabled(false);
    menu->Pause();
    menu->Resume();
    EXPECT_FALSE(ticker->Enabled());
}

TEST_F(PauseMenuTest, LeavingThePausedSceneLeavesTimeRunning) {
    menu->Pause();
    Destroy(&menu->GetGameObject());
    Step();
    EXPECT_EQ(Time::timeScale(), 1.0f);
    const float before = Time::time();
    Step(60);
    EXPECT_NEAR(Time::time() - before, 1.0f, 1e-3f);
}

}  // namespace
