// Scene flow: fade-covered loads, immediate loads, the splash schedule and class-wide choices.
#include <gtest/gtest.h>

#include "engine/anim/animation_module.hpp"
#include "engine/core/log.hpp"
#include "engine/scene/engine.hpp"
#include "engine/scene/scene_manager.hpp"
#include "engine/ui/image.hpp"
#include "game/shell/actions.hpp"
#include "game/shell/fade_mgmt.hpp"
#include "game/shell/main_menu.hpp"
#include "game/shell/scene_loader.hpp"
#include "game/shell/scene_manager.hpp"
#include "game/shell/splash_screen.hpp"
#include "korvelutils/values/delayed_event.hpp"

using KorvelUtils::SceneLoader;

namespace {

// A fade whose animation stops at a chosen alpha, so the exact-1.0 rule can be tested.
struct FadeRig {
    // Ref and not plain pointers, because a scene load destroys the objects these name. The
    // builder fills them in anew for each scene.
    Ref<Scene_Manager> manager;
    Ref<Animator> anim;
    Ref<Image> image;
};
// The scene list takes a plain function, so the builder reaches the running test's rig through
// this pointer. It is null while no test runs.
FadeRig* g_rig = nullptr;
// Read while a scene is being built, so a test has to set it before it loads the scene.
float g_fadeEnd = 1.0f;

// Builds the same content for every scene in the list: a Control object with the components that
// start loads, and a hidden overlay whose animation raises the image's alpha.
void BuildFadeScene() {
    GameObject& control = GameObject::Create("Control");
    auto& manager = control.AddComponent<Scene_Manager>();
    control.AddComponent<Actions>();
    control.AddComponent<MainMenu>();
    control.AddComponent<SceneLoader>();
    GameObject& overlay = GameObject::Create("LoadFade");
    auto& image = overlay.AddComponent<Image>();
    image.SetColor({0, 0, 0, 0});
    auto& anim = overlay.AddComponent<Animator>();
    auto& fade = overlay.AddComponent<FadeMGMT>();
    fade.anim = &anim;
    anim.AddBool("Fade");
    anim.AddState("Idle", AnimationClip{"Idle", 1, true, {}, {}});
    AnimationClip in{"FadeIn", 0.5f, false, {}, {}};
    Ref<Image> img(&image);
    // The alpha rises evenly over half a second: with an end of 1 it is 0.5 after 0.25 s.
    in.AddTrack(AnimationCurve::Linear(0, 0, 0.5f, g_fadeEnd), [img](float a) {
        Color c = img->GetColor();
        c.a = a;
        img->SetColor(c);
    });
    anim.AddState("FadeIn", std::move(in));
    anim.AddTransition({"Idle", "FadeIn", {{"Fade", Animator::Mode::If, 0}}, false, 1});
    // Hidden until a faded load shows it.
    overlay.SetActive(false);
    manager.loadFade = &overlay;
    // The scene built last wins, so after a load the rig points into the new scene.
    if (g_rig) *g_rig = {&manager, &anim, &image};
}

class SceneFlowTest : public ::testing::Test {
  protected:
    SceneFlowTest() {
        Log::Clear();
        g_rig = &rig;
        g_fadeEnd = 1.0f;
        // Static, so a choice made by an earlier test would otherwise still hold.
        SceneLoader::sceneToLoad = 0;
        std::vector<SceneEntry> list;
        // The place in this list is the build index: MenuScene is 1 and MenuScene2 is 2, the
        // numbers the tests load by.
        for (const char* n : {"Zero", "MenuScene", "MenuScene2", "Three", "Four"})
            list.push_back({n, BuildFadeScene});
        engine = std::make_unique<Engine>(std::move(list));
        engine->AddModule(std::make_unique<AnimationModule>());
    }
    // The rig dies with the fixture, so the builder must not be left a pointer to it.
    ~SceneFlowTest() override { g_rig = nullptr; }
    void Step(int n = 1) {
        for (int i = 0; i < n; ++i) engine->Step(1 / 60.0f);
    }
    std::string Active() { return SceneManager::GetActiveScene().Name(); }
    template <typename C>
    C& Control() {
        // Looked up afresh on each call, as every load replaces the Control object and a reference
        // kept across one would dangle.
        return *GameObject::Find("Control")->GetComponent<C>();
    }
    FadeRig rig;
    std::unique_ptr<Engine> engine;
};

TEST_F(SceneFlowTest, LoadLevelLogsShowsTheOverlayAndLoadsOnceFullyOpaque) {
    engine->LoadNow(1);
    Step();
    rig.manager->Load_level(2);
    EXPECT_EQ(Log::CountContaining("Load_level: 2"), 1);
    EXPECT_TRUE(rig.image->GetGameObject().ActiveSelf());
    Step();
    EXPECT_TRUE(rig.anim->GetBool("Fade"));
    // With the step before, 21 frames or 0.35 s have passed, short of the half-second fade. Twenty
    // more make 41 frames, about 0.68 s, and the load is done.
    Step(20);
    EXPECT_EQ(Active(), "MenuScene");  // still fading
    Step(20);
    EXPECT_EQ(Active(), "MenuScene2");
}

TEST_F(SceneFlowTest, FadeThatStopsShortOfOneNeverLoads) {
    // Set before the load below, since the curve takes its end value when the scene is built.
    g_fadeEnd = 0.999f;
    engine->LoadNow(1);
    Step();
    rig.manager->Load_level(2);
    // 300 frames are 5 s, ten times the length of the fade, so a load that was merely late would
    // have happened.
    Step(300);
    EXPECT_EQ(Active(), "MenuScene");
}

TEST_F(SceneFlowTest, RelativeLoadLogsTheOffsetAndTargetsFromTheActiveIndex) {
    engine->LoadNow(3);
    Step();
    // The offset counts from the active scene: 3 - 1 = 2.
    rig.manager->LoadSceneRelative(-1);
    EXPECT_EQ(Log::CountContaining("LoadSceneRelative: -1"), 1);
    Step(60);
    EXPECT_EQ(SceneManager::GetActiveScene().BuildIndex(), 2);
}

TEST_F(SceneFlowTest, ImmediateLoadsFromMenusAndActions) {
    engine->LoadNow(1);
    // One step is enough for each load here, as these calls do not wait for the fade.
    Control<MainMenu>().PlayGame();
    Step();
    EXPECT_EQ(SceneManager::GetActiveScene().BuildIndex(), 2);
    Control<Actions>().BackToMenu();
    Step();
    EXPECT_EQ(Active(), "MenuScene");
    Control<Actions>().BackToMenuChoosePhase();
    Step();
    EXPECT_EQ(Active(), "MenuScene2");
    // The restarted scene has the same name and index, so only this reference going empty tells a
    // rebuilt scene from one left alone.
    Ref<GameObject> before(GameObject::Find("Control"));
    Control<Actions>().RestartGame();
    Step();
    EXPECT_EQ(Active(), "MenuScene2");
    EXPECT_FALSE(before);  // the scene was rebuilt
}

TEST_F(SceneFlowTest, SelectedSceneOutlivesLoadsAndDefaultsToZero) {
    engine->LoadNow(1);
    Control<SceneLoader>().LoadScene();
    Step();
    EXPECT_EQ(SceneManager::GetActiveScene().BuildIndex(), 0);
    Control<SceneLoader>().SelectScene(4);
    // Restarting destroys the loader that made the choice, so the 4 found afterwards can only have
    // lived in the static field.
    Control<Actions>().RestartGame();
    Step();
    EXPECT_EQ(SceneLoader::sceneToLoad, 4);
    Control<SceneLoader>().LoadScene();
    Step();
    EXPECT_EQ(SceneManager::GetActiveScene().BuildIndex(), 4);
}

TEST_F(SceneFlowTest, SceneLoaderReportsTheSceneItWasCreatedIn) {
    engine->LoadNow(3);
    std::vector<std::string> seen;
    GameObject& go = GameObject::Create("Loader");
    // Inactive while the listeners are added, because the loader reports as soon as its object
    // becomes active, without waiting for a step.
    go.SetActive(false);
    auto& loader = go.AddComponent<SceneLoader>();
    loader.onSceneLoaded.AddListener([&] { seen.push_back("loaded"); });
    loader.onSceneIDLoaded.AddListener([&](int i) { seen.push_back(std::to_string(i)); });
    loader.onSceneNameLoaded.AddListener([&](std::string n) { seen.push_back(n); });
    go.SetActive(true);
    EXPECT_EQ(seen, (std::vector<std::string>{"loaded", "3", "Three"}));
    // The scene's own Control already has a loader, so this shows that the latest one to wake
    // takes over the shared instance.
    EXPECT_EQ(SceneLoader::instance, &loader);
}

TEST_F(SceneFlowTest, SplashHidesItsPicturesAtTwoAndFourSeconds) {
    engine->LoadNow(0);
    GameObject& a = GameObject::Create("A");
    GameObject& b = GameObject::Create("B");
    auto& splash = GameObject::Create("Splash").AddComponent<Splash_Screen>();
    splash.image1 = &a;
    splash.image2 = &b;
    Step();  // first frame at 1/60 s
    int frame = 1;
    // -1 stands for not hidden yet, so the first hidden frame is kept and a picture that never
    // hides fails the checks below.
    int hid1 = -1, hid2 = -1;
    while (frame < 400) {
        Step();
        ++frame;
        if (hid1 < 0 && !a.ActiveSelf()) hid1 = frame;
        if (hid2 < 0 && !b.ActiveSelf()) hid2 = frame;
    }
    // Two seconds are 120 frames counted from the first one, which gives 121, and four seconds
    // give 241. The tolerance of one frame allows for rounding in the summed frame times.
    EXPECT_NEAR(hid1, 121, 1);
    EXPECT_NEAR(hid2, 241, 1);
}

}  // namespace
