// Menu and interface helpers: page advance, range branch, sound switch, frame cap, platform answers.
#include <gtest/gtest.h>

#include "engine/audio/audio_listener.hpp"
#include "engine/input/input.hpp"
#include "engine/input/input_module.hpp"
#include "engine/platform/application.hpp"
#include "game/shell/audio_manager.hpp"
#include "game/shell/click_anywhere_event.hpp"
#include "game/shell/fps_cap.hpp"
#include "game/shell/game_object_destroyer.hpp"
#include "game/shell/int_range_branch.hpp"
#include "game/shell/platform_events.hpp"
#include "game/shell/text_setter.hpp"
#include "game/shell/ui_list.hpp"
#include "support/scene_fixture.hpp"

using namespace KorvelUtils;

namespace {

// Pages builds a page list from on/off flags, States reads the flags back in list order, and
// `ends` counts how often a list raised StartGame. The other helpers are tested on single
// components made in the test itself.
class MenuHelpersTest : public SceneFixture {
  protected:
    UIList& Pages(std::initializer_list<bool> active) {
        auto& list = GameObject::Create("Pages").AddComponent<UIList>();
        int i = 0;
        for (bool a : active) {
            // Numbering restarts at Page0 for each list, so names repeat when a test builds
            // several; the tests reach pages through goList instead.
            GameObject& p = GameObject::Create("Page" + std::to_string(i++));
            p.SetActive(a);
            list.goList.push_back(&p);
        }
        list.StartGame.AddListener([this] { ++ends; });
        return list;
    }
    std::vector<bool> States(const UIList& l) {
        std::vector<bool> s;
        for (auto& p : l.goList) s.push_back(p->ActiveSelf());
        return s;
    }
    int ends = 0;
};

TEST_F(MenuHelpersTest, PageAdvanceMovesOnlyTheFirstActivePage) {
    struct Case {
        std::initializer_list<bool> before;
        std::vector<bool> after;
        int ends;
    };
    // The first active page closes and the one after it opens. With {true, false, true} page 0
    // hands over to page 1 and page 2 is left alone. When the last page is the active one,
    // everything closes and StartGame is raised; with no active page nothing happens.
    const Case cases[] = {
        {{false, true, false}, {false, false, true}, 0},
        {{false, false, true}, {false, false, false}, 1},
        {{true, false, true}, {false, true, true}, 0},
        {{false, false, false}, {false, false, false}, 0},
    };
    for (const Case& c : cases) {
        // The counter belongs to the fixture and is shared by the lists of all cases, so it starts
        // from zero for each.
        ends = 0;
        UIList& l = Pages(c.before);
        l.GotoNextUI();
        EXPECT_EQ(States(l), c.after);
        EXPECT_EQ(ends, c.ends);
    }
}

TEST_F(MenuHelpersTest, NextPageIsActivatedBeforeTheCurrentOneCloses) {
    UIList& l = Pages({true, false});
    std::vector<std::string> order;
    struct Watch : Component {
        std::vector<std::string>* order = nullptr;
        void OnEnable() override {
            // `order` is null until the test sets it, so an enable call that comes while the
            // component is being added is not recorded.
            if (order) order->push_back("on:" + GetGameObject().Name());
        }
        void OnDisable() override {
            if (order) order->push_back("off:" + GetGameObject().Name());
        }
    };
    auto& w0 = l.goList[0]->AddComponent<Watch>();
    auto& w1 = l.goList[1]->AddComponent<Watch>();
    w0.order = w1.order = &order;
    l.GotoNextUI();
    // Opening before closing means there is no moment with every page hidden.
    EXPECT_EQ(order, (std::vector<std::string>{"on:Page1", "off:Page0"}));
    w0.order = w1.order = nullptr;  // the engine outlives this test's locals
}

TEST_F(MenuHelpersTest, RangeBranchRaisesOnlyTheFirstMatchingRange) {
    auto& b = GameObject::Create("B").AddComponent<IntRangeBranch>();
    std::vector<int> raised;
    b.ranges.resize(3);
    b.ranges[0] = {0, 10, {}};
    b.ranges[1] = {5, 20, {}};
    b.ranges[2] = {30, 30, {}};
    // Listeners are added after the ranges are assigned, because those assignments replace the
    // whole entry, its event included.
    for (int i = 0; i < 3; ++i)
        b.ranges[static_cast<std::size_t>(i)].onInvoke.AddListener([&raised, i] { raised.push_back(i); });
    // The lower bound is included and the upper one is not: 10 misses 0 to 10 and falls to the
    // second range, and 20 matches nothing. 7 lies in two ranges and raises only the first. The
    // range 30 to 30 is empty, so 30 does not match it.
    const std::pair<int, std::vector<int>> cases[] = {{7, {0}}, {10, {1}}, {20, {}}, {30, {}}, {-1, {}}};
    for (const auto& [value, expect] : cases) {
        raised.clear();
        b.Invoke(value);
        EXPECT_EQ(raised, expect) << value;
    }
}

TEST_F(MenuHelpersTest, SoundSwitchTogglesMasterVolumeAndPicture) {
    AudioListener::SetVolume(1);
    // Only the pointers are compared, so one byte stands for each picture and must not be used as
    // a real Sprite. The deleter releases it as the char array it was allocated as.
    auto on = std::shared_ptr<Sprite>(reinterpret_cast<Sprite*>(new char[1]),
                                      [](Sprite* p) { delete[] reinterpret_cast<char*>(p); });
    auto off = std::shared_ptr<Sprite>(reinterpret_cast<Sprite*>(new char[1]),
                                       [](Sprite* p) { delete[] reinterpret_cast<char*>(p); });
    GameObject& go = GameObject::Create("Sound");
    auto& img = go.AddComponent<Image>();
    auto& sw = go.AddComponent<AudioManager>();
    sw.buttomImg = &img;
    sw.imgRefOn = on;
    sw.imgRefOff = off;
    Step();
    EXPECT_EQ(img.GetSprite(), on);
    sw.ToggleSound();
    EXPECT_EQ(AudioListener::GetVolume(), 0.0f);
    EXPECT_EQ(img.GetSprite(), off);
    sw.ToggleSound();
    EXPECT_EQ(AudioListener::GetVolume(), 1.0f);
    EXPECT_EQ(img.GetSprite(), on);
    AudioListener::SetVolume(0);  // a later scene's switch shows the current state
    GameObject& go2 = GameObject::Create("Sound2");
    auto& img2 = go2.AddComponent<Image>();
    auto& sw2 = go2.AddComponent<AudioManager>();
    sw2.buttomImg = &img2;
    sw2.imgRefOn = on;
    sw2.imgRefOff = off;
    Step();
    // The second switch was never toggled, so showing the off picture means it took its state from
    // the master volume.
    EXPECT_EQ(img2.GetSprite(), off);
    // The master volume outlives the scene, so it is put back for later tests.
    AudioListener::SetVolume(1);
}

TEST_F(MenuHelpersTest, FrameCapRequestsItsTargetAndLogsItEveryFrame) {
    Application::Reset();
    auto& cap = GameObject::Create("Cap").AddComponent<FPSCap>();
    // No frame has run yet, so the cap must already take effect when the component is created.
    EXPECT_EQ(Application::vSyncCount(), 0);
    EXPECT_EQ(Application::targetFrameRate(), 30);
    Log::Clear();
    // Something else changes the rate; the cap has to win it back during the following frames.
    Application::SetTargetFrameRate(60);
    Step(3);
    EXPECT_EQ(Application::targetFrameRate(), cap.target);
    // The log was cleared after creation, so three lines for three frames means one per frame.
    EXPECT_EQ(std::count(Log::Lines().begin(), Log::Lines().end(), "30"), 3);
    Application::Reset();
}

TEST_F(MenuHelpersTest, PlatformEventsAnswerEveryQuestion) {
    auto& p = GameObject::Create("P").AddComponent<PlatformSpecificEvents>();
    std::vector<std::pair<std::string, bool>> got;
    // Answers are stored in the order they are raised. The comparison therefore also fixes that
    // order: five platforms, then their five negations.
    auto watch = [&](BooleanEvent& e, const char* name) {
        e.AddListener([&got, name](bool v) { got.emplace_back(name, v); });
    };
    watch(p.onStartEditor, "Editor");
    watch(p.onStartAndroid, "Android");
    watch(p.onStartIOS, "IOS");
    watch(p.onStartWeb, "Web");
    watch(p.onStartStandalone, "Standalone");
    watch(p.onStartNotEditor, "NotEditor");
    watch(p.onStartNotAndroid, "NotAndroid");
    watch(p.onStartNotIOS, "NotIOS");
    watch(p.onStartNotWeb, "NotWeb");
    watch(p.onStartNotStandalone, "NotStandalone");
    p.Raise(PlatformSpecificEvents::Platform::Android);
    const std::vector<std::pair<std::string, bool>> android = {
        {"Editor", false},     {"Android", true},      {"IOS", false},        {"Web", false},
        {"Standalone", false}, {"NotEditor", true},    {"NotAndroid", false}, {"NotIOS", true},
        {"NotWeb", true},      {"NotStandalone", true}};
    EXPECT_EQ(got, android);
    got.clear();
    Step();  // this desktop build answers Standalone
    // Stops the test here if answers are missing, since the next checks index into the list.
    // Positions 4 and 9 are Standalone and its negation.
    ASSERT_EQ(got.size(), 10u);
    EXPECT_EQ(got[4], (std::pair<std::string, bool>{"Standalone", true}));
    EXPECT_EQ(got[9], (std::pair<std::string, bool>{"NotStandalone", false}));
}

TEST_F(MenuHelpersTest, ClickAnywhereDestroyerAndTextSetter) {
    // This test needs queued pointer input, so it adds the input module itself.
    engine().AddModule(std::make_unique<InputModule>());
    Input::Reset();
    auto& c = GameObject::Create("C").AddComponent<ClickAnywhereEvent>();
    int clicks = 0;
    c.clickedAnywhere.AddListener([&] { ++clicks; });
    Step();
    Input::QueuePress({5, 5});
    Step();
    EXPECT_EQ(clicks, 0);
    // The click counts on release, not on press, and even when the pointer has moved far from
    // where it went down.
    Input::QueueRelease({900, 500});
    Step();
    EXPECT_EQ(clicks, 1);

    auto& d = GameObject::Create("D").AddComponent<GameObjectDestroyer>();
    d.DestroyTarget();  // nothing to destroy
    GameObject& victim = GameObject::Create("Victim");
    // The reference turns false once its object is destroyed, which a plain pointer could not
    // show.
    Ref<GameObject> ref(&victim);
    d.DestroyTarget(&victim);
    Step();
    EXPECT_FALSE(ref);

    auto& text = GameObject::Create("T").AddComponent<Text>();
    auto& setter = text.GetGameObject().AddComponent<TextSetter>();
    setter.textRenderer = &text;
    setter.SetColor(Color::red());
    EXPECT_EQ(text.GetColor(), Color::red());
}

}  // namespace
