// The real scenes played headless through the pointer, as a player would.
#include <gtest/gtest.h>

#include "support/scene_play.hpp"

#include "content/app/game_app.hpp"
#include "content/autoplay/autoplay.hpp"
#include "content/build_list.hpp"
#include "content/scenes/picture_preparer.hpp"
#include "content/scenes/scenes.hpp"
#include "engine/anim/animation_module.hpp"
#include "engine/core/log.hpp"
#include "engine/input/input.hpp"
#include "engine/input/input_module.hpp"
#include "engine/scene/scene_manager.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/ui_module.hpp"

namespace {

// Starts the whole program instead of a bare engine and judges it by its run report. Eight
// simulated seconds at 60 frames each give the 480 frames expected below.
TEST(GameRunTest, SplashThenMainMenuInEightSeconds) {
    GameOptions opt;
    opt.headless = true;
    opt.seconds = 8;
    opt.seed = 1;
    ASSERT_EQ(RunGame(opt), 0);
    auto r = LastReport();
    EXPECT_EQ(r["scenes_visited"], (nlohmann::json{"Splash", "MenuScene"}));
    EXPECT_EQ(r["final_scene"], "MenuScene");
    EXPECT_EQ(r["frames"], 480);
    // No round was played, so only the presence of each key is checked; a null score passes too.
    for (const char* key : {"handwashing", "sneeze", "distancing"}) EXPECT_TRUE(r["scores"].contains(key));
    EXPECT_TRUE(r["frame_ms"].contains("median"));
    EXPECT_NE(std::find(r["texts"].begin(), r["texts"].end(), "Jogar"), r["texts"].end());
}

// Covers a number past the end of the build list, a negative one, a number with a trailing letter
// and an unknown name. Each must give exit code 2 and log its message exactly once.
TEST(GameRunTest, UnknownFirstSceneIsLoggedAndNothingRuns) {
    for (const char* scene : {"99", "-1", "3x", "NoSuchScene"}) {
        GameOptions opt;
        opt.headless = true;
        opt.seconds = 1;
        opt.scene = scene;
        Log::Clear();
        EXPECT_EQ(RunGame(opt), 2) << scene;
        EXPECT_EQ(Log::CountContaining(std::string("--scene ") + scene + ": no such scene"), 1) << scene;
    }
}

// Builds a fresh engine for each test with just the input, UI and animation modules. The log and
// the input state are shared by the whole process, so they are cleared first; otherwise the
// "Load_level" counts could include lines of an earlier test.
class MenuFlowTest : public ::testing::Test {
  protected:
    MenuFlowTest() {
        Log::Clear();
        Input::Reset();
        engine = std::make_unique<Engine>(Content::BuildList());
        engine->AddModule(std::make_unique<InputModule>());
        engine->AddModule(std::make_unique<UIModule>());
        engine->AddModule(std::make_unique<AnimationModule>());
    }
    void Run(float seconds) { ScenePlay::Run(*engine, seconds); }
    void Press(const std::string& name) { ScenePlay::Press(*engine, name, 1); }
    std::string Active() { return SceneManager::GetActiveScene().Name(); }
    std::unique_ptr<Engine> engine;
};

// Samples the splash at one frame, at about 1.8 s and at about 2.2 s. The logo panel must be
// filled by the second sample, while the emblem's panel is still active, and that panel must be
// off by the third.
TEST_F(MenuFlowTest, SplashFillsTheHiddenLogoBeforeTheEmblemGoes) {
    engine->LoadNow(0);
    engine->Step(1 / 60.0f);
    // The first frame holds only what shows: the emblem over the still empty logo panel.
    ASSERT_TRUE(GameObject::Find("StudioEmblem"));
    EXPECT_TRUE(GameObject::Find("StudioEmblem")->GetComponent<Image>()->sprite);
    EXPECT_FALSE(GameObject::Find("LogoPicture"));
    // This pointer is used until the end of the test, so the splash must deactivate the object and
    // not destroy it.
    GameObject* studio = GameObject::Find("StudioLogo");
    ASSERT_TRUE(studio);
    Run(1.8f);
    ASSERT_TRUE(studio->ActiveSelf());
    // Starting at -1 lets sibling index 0 pass the first strict comparison. Other siblings may sit
    // between the named ones; only their relative order counts.
    int sibling = -1;  // drawn in this order, the backdrop first
    for (const char* name : {"Backdrop", "LogoPicture", "Title", "Subtitle"}) {
        GameObject* go = GameObject::Find(name);
        ASSERT_TRUE(go) << name;
        // Sibling indices can only be compared under one parent, so this check must hold for the
        // order check to mean anything.
        EXPECT_EQ(&go->GetTransform().Parent()->GetGameObject(), GameObject::Find("GameLogo")) << name;
        EXPECT_GT(go->GetTransform().GetSiblingIndex(), sibling) << name;
        sibling = go->GetTransform().GetSiblingIndex();
    }
    EXPECT_TRUE(GameObject::Find("LogoPicture")->GetComponent<Image>()->sprite);
    Run(0.4f);
    EXPECT_FALSE(studio->ActiveSelf());
    EXPECT_TRUE(GameObject::Find("LogoPicture"));
}

// At 0.45 s the pictures must be ready while the panel that shows them is still empty; by 0.85 s
// both objects must exist and use them.
TEST_F(MenuFlowTest, SplashPreparesTheLogosPicturesBeforeItShowsThem) {
    engine->LoadNow(0);
    Run(0.45f);
    auto* preparer = GameObject::Find("SplashFlow")->GetComponent<PicturePreparer>();
    ASSERT_TRUE(preparer);
    EXPECT_TRUE(preparer->Done());
    EXPECT_FALSE(GameObject::Find("Backdrop"));
    Run(0.4f);
    // The logo shows the very pictures prepared, not ones rasterised again.
    ASSERT_EQ(preparer->Prepared().size(), 2u);
    // Listed in the order of Prepared(): entry 0 is compared with the backdrop, entry 1 with the
    // logo. Changing the order of preparation means changing this list.
    const char* shown[] = {"Backdrop", "LogoPicture"};
    for (std::size_t i = 0; i < 2; ++i)
        EXPECT_EQ(GameObject::Find(shown[i])->GetComponent<Image>()->sprite->texture(),
                  preparer->Prepared()[i])
            << shown[i];
}

// PrepareSplash has to run before the scene loads. The sprite itself is compared, not just its
// texture, so an equal picture made a second time would fail.
TEST_F(MenuFlowTest, TheSplashShowsTheEmblemPreparedAheadOfIt) {
    const auto prepared = Scenes::PrepareSplash();
    ASSERT_TRUE(prepared);
    engine->LoadNow(0);
    EXPECT_EQ(GameObject::Find("StudioEmblem")->GetComponent<Image>()->sprite, prepared);
}

// Follows the load through the log and the active scene: no "Load_level" line after the first
// tutorial page, exactly one after the second.
TEST_F(MenuFlowTest, FirstPhaseButtonLoadsHandWashingBehindTheFade) {
    engine->LoadNow(2);
    Run(1.0f);  // the overlay fades out first and stops catching the pointer
    Press("HandWashingButton");
    // Its two tutorial pages come first; the button on the last one starts the game.
    EXPECT_TRUE(GameObject::Find("HandWashingButton Tutorial"));
    Press("TutorialNextButton");
    EXPECT_EQ(Log::CountContaining("Load_level"), 0);
    Press("TutorialNextButton");
    EXPECT_FALSE(GameObject::Find("HandWashingButton Tutorial"));
    EXPECT_EQ(Log::CountContaining("Load_level: 3"), 1);
    // The load has been requested, but the choice stays active until the fade has had time to run.
    EXPECT_EQ(Active(), "MenuScene2");
    Run(1.0f);
    EXPECT_EQ(Active(), Content::kHandWashingScene);
    // The new scene opens under a fade as well, so wait before pressing its button.
    Run(1.0f);
    Press("BackButton");
    // Checked with no further Run: going back takes effect within the frames that Press itself
    // steps.
    EXPECT_EQ(Active(), "MenuScene2");
}

TEST_F(MenuFlowTest, PlayAndCreditsOnTheMainMenu) {
    engine->LoadNow(1);
    Run(0.2f);
    Press("CreditsButton");
    EXPECT_TRUE(GameObject::Find("CreditsOverlay"));
    Press("CloseCredits");
    EXPECT_FALSE(GameObject::Find("CreditsOverlay"));
    Press("PlayButton");
    EXPECT_EQ(Active(), "MenuScene2");
    // The choice starts under its overlay, which must open before BackButton can be reached.
    Run(1.0f);
    Press("BackButton");
    EXPECT_EQ(Active(), "MenuScene");
}

TEST_F(MenuFlowTest, ThePointerCannotPressThroughTheFadeOverlay) {
    engine->LoadNow(2);
    // One frame builds the scene but leaves the fade at its start; a longer run here would uncover
    // the buttons.
    engine->Step(1 / 60.0f);
    Press("HandWashingButton");  // the overlay is still opaque and covers the buttons
    EXPECT_EQ(Log::CountContaining("Load_level"), 0);
}

}  // namespace
