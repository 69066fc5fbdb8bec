// Bad scene data: a missing or destroyed reference, an empty list, an index outside a list, a
// template without the component it should carry, a scene index or name that does not exist. Each
// fault gives one clear log line naming the component and hook, and the game goes on: the rest of
// the scene keeps ticking, and so does the faulty component.
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/audio/audio_source.hpp"
#include "engine/core/log.hpp"
#include "engine/core/random.hpp"
#include "engine/input/input.hpp"
#include "engine/input/input_module.hpp"
#include "engine/scene/bind.hpp"
#include "engine/scene/engine.hpp"
#include "engine/scene/scene_manager.hpp"
#include "engine/scene/template.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/ui_module.hpp"
#include "game/audio/audio_clip_randomizer.hpp"
#include "game/audio/audio_source_pool.hpp"
#include "game/shell/actions.hpp"
#include "game/shell/scene_loader.hpp"
#include "game/shell/scene_manager.hpp"
#include "game/shell/splash_screen.hpp"
#include "korvelutils/collections/collection_core.hpp"

namespace {

// ---- Small components with one fault each ----------------------------------------------------

/// Counts its frame ticks: the rest of the scene going on.
struct Heartbeat : Component {
    int ticks = 0;
    void OnFrameTick(float) override { ++ticks; }
};

/// Hides its target every frame.
struct NeedsTarget : Component {
    Ref<GameObject> target;
    int ticks = 0;
    void OnFrameTick(float) override {
        // Counted before the access that can fail, so `ticks` is the number of calls, including
        // those that end in an error.
        ++ticks;
        target->SetActive(false);
    }
};

/// Picks one of its options every frame.
struct PicksOne : Component {
    std::vector<int> options;
    int ticks = 0;
    void OnFrameTick(float) override {
        ++ticks;
        (void)KorvelUtils::CollectionExtension::RandomElement(options);
    }
};

/// Shows the page that scene data names by index.
struct ShowsPage : Component {
    std::vector<Ref<GameObject>> pages;
    int page = 0;
    // at() throws for an index outside the list, where operator[] would be undefined behaviour. A
    // negative page becomes a huge size_t in the cast and is caught as well.
    void OnFirstFrame() override { pages.at(static_cast<std::size_t>(page))->SetActive(true); }
};

// Carries no data; Spawner only asks whether it is present.
struct Walker : Component {};

/// Makes one walker from its template on the first frame.
struct Spawner : Component {
    Template walker;
    void OnFirstFrame() override {
        GameObject& go = Instantiate(walker);
        // The object already exists when this check throws, so a wrong template still leaves its
        // object in the scene. An empty template fails earlier, inside Instantiate.
        if (!go.GetComponent<Walker>())
            throw std::invalid_argument("Spawner: the template \"" + walker.name +
                                        "\" has no Walker on its root");
    }
};

/// Asks for a scene load on its first frame.
struct Loader : Component {
    // Set by the test after AddComponent, which is early enough because it is first called in the
    // first frame that runs.
    std::function<void()> load;
    void OnFirstFrame() override { load(); }
};

// ---- The fixture -----------------------------------------------------------------------------------

class BadSceneDataTest : public ::testing::Test {
  protected:
    // Log, input and random state are shared by the whole process, so each test starts by
    // resetting them; the fixed seed keeps random picks repeatable. The engine is built and its
    // first scene loaded before the heartbeat is created in it.
    BadSceneDataTest() {
        Log::Clear();
        Input::Reset();
        Random::InitState(7);
        // Only build indices 0 and 1 exist. Neither scene has a builder, so the tests create the
        // objects they need themselves.
        engine = std::make_unique<Engine>(std::vector<SceneEntry>{{"Level", nullptr}, {"Other", nullptr}});
        engine->AddModule(std::make_unique<InputModule>());
        engine->AddModule(std::make_unique<UIModule>());
        engine->LoadNow(0);
        heartbeat = &GameObject::Create("Heart").AddComponent<Heartbeat>();
    }
    ~BadSceneDataTest() override { Input::Reset(); }

    void Run(int frames) {
        for (int i = 0; i < frames; ++i) engine->Step(1.0f / 60.0f);
    }
    /// A full-screen button, clicked by the pointer as a player would.
    Button& MakeButton(const std::string& name) {
        // The button is stretched over its canvas, so the fixed point used by Click lands on it
        // whatever its name.
        GameObject& canvas = GameObject::Create("Canvas");
        canvas.AddComponent<Canvas>();
        GameObject& go = GameObject::Create(name, &canvas.GetTransform());
        go.AddComponent<RectTransform>().Stretch();
        go.AddComponent<Image>();
        return go.AddComponent<Button>();
    }
    // Press and release are queued together and handled in a single frame, so a click adds exactly
    // one to the heartbeat's count.
    void Click() {
        Input::QueuePress({640, 360});
        Input::QueueRelease({640, 360});
        Run(1);
    }
    /// The log lines that hold every one of `parts`.
    static int LinesWith(const std::vector<std::string>& parts) {
        int n = 0;
        for (const std::string& line : Log::Lines()) {
            bool all = true;
            for (const std::string& p : parts) all = all && line.find(p) != std::string::npos;
            n += all;
        }
        return n;
    }
    /// The game went on: every frame reached the heartbeat.
    void ExpectGoesOn(int frames) { EXPECT_EQ(heartbeat->ticks, frames); }

    std::unique_ptr<Engine> engine;
    // Points into the scene held by `engine`, so it must be looked up again after the engine is
    // replaced.
    Heartbeat* heartbeat = nullptr;
};

TEST_F(BadSceneDataTest, MissingOrDestroyedReferenceIsLoggedOnceAndTheComponentKeepsTicking) {
    auto& unset = GameObject::Create("Unset").AddComponent<NeedsTarget>();
    GameObject& doomed = GameObject::Create("Doomed");
    auto& later = GameObject::Create("Later").AddComponent<NeedsTarget>();
    // This reference works for three frames and then goes stale, while the one in `unset` was
    // never assigned. The two cases are expected to give different messages.
    later.target = &doomed;
    Run(3);
    Destroy(&doomed);
    Run(3);
    // A failure that repeats each frame is logged when it first happens (and again with its count at 10,
    // 100...).
    EXPECT_EQ(LinesWith({"NeedsTarget on 'Unset' failed in OnFrameTick", "a scene reference is missing"}), 1);
    EXPECT_EQ(LinesWith({"NeedsTarget on 'Later' failed in OnFrameTick", "destroyed"}), 1)
        << "the frames after the destroy took effect";
    // Six failures stay below the tenth, where a second line would be logged, and six ticks show
    // that the first failure did not switch the component off.
    EXPECT_EQ(unset.ticks, 6);
    ExpectGoesOn(6);
}

TEST_F(BadSceneDataTest, EmptyListAndIndexOutsideTheList) {
    auto& picker = GameObject::Create("Picker").AddComponent<PicksOne>();
    GameObject& page = GameObject::Create("Page");
    auto& shows = GameObject::Create("Pages").AddComponent<ShowsPage>();
    shows.pages = {&page, &page};
    // Two pages make 0 and 1 valid, so 2 is the first index outside the list.
    shows.page = 2;
    Run(4);
    EXPECT_EQ(
        LinesWith({"PicksOne on 'Picker' failed in OnFrameTick", "RandomElement", "a list of 0 elements"}),
        1);
    // The wording of an at() failure belongs to the standard library, so only the number is looked
    // for.
    EXPECT_EQ(LinesWith({"ShowsPage on 'Pages' failed in OnFirstFrame", "2"}), 1);
    EXPECT_EQ(picker.ticks, 4);
    ExpectGoesOn(4);
}

TEST_F(BadSceneDataTest, TemplateWithoutItsComponentOrWithNothingInIt) {
    auto& spawner = GameObject::Create("Spawner").AddComponent<Spawner>();
    // The template is called "Walker" but builds an object without that component, so the check
    // must go by what was built and not by the name.
    spawner.walker = {"Walker", []() -> GameObject& { return GameObject::Create("NotAWalker"); }};
    auto& empty = GameObject::Create("EmptySpawner").AddComponent<Spawner>();
    empty.walker = {"Nothing", nullptr};
    Run(3);
    EXPECT_EQ(LinesWith({"Spawner on 'Spawner' failed in OnFirstFrame", "\"Walker\" has no Walker"}), 1);
    EXPECT_EQ(
        LinesWith({"Spawner on 'EmptySpawner' failed in OnFirstFrame", "template \"Nothing\" is empty"}), 1);
    EXPECT_NE(GameObject::Find("NotAWalker"), nullptr) << "what the template made stays in the scene";
    ExpectGoesOn(3);
}

TEST_F(BadSceneDataTest, UnknownSceneIndexOrNameNamesItsCallerAndTheSceneStays) {
    GameObject::Create("ByIndex").AddComponent<Loader>().load = [] { SceneManager::LoadScene(9); };
    GameObject::Create("ByName").AddComponent<Loader>().load = [] { SceneManager::LoadScene("Nowhere"); };
    Run(2);
    // The log line has to name the loader's object and hook as well as the missing scene, since
    // several components could ask for the same load.
    EXPECT_EQ(LinesWith({"no scene with build index 9", "staying in 'Level'",
                         "Loader on 'ByIndex' in OnFirstFrame)"}),
              1);
    EXPECT_EQ(LinesWith({"no scene named \"Nowhere\"", "Loader on 'ByName' in OnFirstFrame)"}), 1);
    EXPECT_EQ(SceneManager::GetActiveScene().Name(), "Level");
    ExpectGoesOn(2);
}

TEST_F(BadSceneDataTest, SceneBuilderThatFailsHalfWayKeepsWhatItBuilt) {
    // The old engine is destroyed first; assigning the new one directly would build it while the
    // old one still existed. `heartbeat` dangles from here until it is looked up again below.
    engine = nullptr;
    engine = std::make_unique<Engine>(
        std::vector<SceneEntry>{{"Broken", [] {
                                     GameObject::Create("Heart").AddComponent<Heartbeat>();
                                     // An unassigned reference stops the builder after "Heart" has
                                     // been made, which leaves something to find in the half-built
                                     // scene.
                                     Ref<GameObject> missing;
                                     missing->SetActive(true);
                                 }}});
    engine->LoadNow(0);
    EXPECT_EQ(LinesWith({"Scene 'Broken' failed to build", "a scene reference is missing"}), 1);
    heartbeat = GameObject::Find("Heart")->GetComponent<Heartbeat>();
    Run(2);
    ExpectGoesOn(2);
}

// ---- The game's own components with bad scene data ----------------------------------------------

TEST_F(BadSceneDataTest, SceneManagerWithoutItsFadeOrWithAFadeThatIsNotOne) {
    auto& manager = GameObject::Create("SceneManager").AddComponent<Scene_Manager>();
    Button& button = MakeButton("LevelButton");
    // Build index 1 exists in this fixture ("Other"), so the failure comes from the fade and not
    // from an unknown scene.
    button.onClick.AddListener(Bind(&manager, &Scene_Manager::Load_level, 1));
    Click();
    EXPECT_EQ(LinesWith({"Button on 'LevelButton' failed in onClick", "Scene_Manager: loadFade is not set"}),
              1);
    manager.loadFade = &GameObject::Create("PlainOverlay");
    Click();
    EXPECT_EQ(LinesWith({"Button on 'LevelButton' failed in onClick", "'PlainOverlay' has no FadeMGMT"}), 1);
    // Two more frames give a load that was wrongly requested time to show. With the two clicks
    // that makes four frames.
    Run(2);
    EXPECT_EQ(SceneManager::GetActiveScene().Name(), "Level");
    ExpectGoesOn(4);
}

TEST_F(BadSceneDataTest, SceneCommandsToScenesThatAreNotInTheBuildList) {
    auto& loader = GameObject::Create("Loader").AddComponent<KorvelUtils::SceneLoader>();
    auto& actions = GameObject::Create("Actions").AddComponent<Actions>();
    Button& button = MakeButton("Commands");
    // From "Level" at index 0, five further is index 5, which the two-entry list lacks. Both
    // listeners hang on one button, so the second log line also shows that the first bad request
    // did not keep the other listener from running.
    button.onClick.AddListener([&loader] { loader.LoadSceneRelative(5); });
    button.onClick.AddListener(Bind(&actions, &Actions::BackToMenu));
    Click();
    EXPECT_EQ(LinesWith({"no scene with build index 5", "called from Button on 'Commands' in onClick"}), 1);
    EXPECT_EQ(LinesWith({"no scene named \"MenuScene\"", "called from Button on 'Commands' in onClick"}), 1);
    Run(1);
    EXPECT_EQ(SceneManager::GetActiveScene().Name(), "Level");
    ExpectGoesOn(2);
}

TEST_F(BadSceneDataTest, AudioPoolWithAnEmptyListAnIndexOutsideItOrNoPoolAtAll) {
    // Returns the component so that a caller can still add clips; nothing reads them until the
    // first frame runs.
    auto randomizerOn = [](const std::string& name, AudioSourcePool* pool) -> AudioClipRandomizer& {
        auto& r = GameObject::Create(name).AddComponent<AudioClipRandomizer>();
        r.sourcePool = pool;
        return r;
    };
    auto& empty = GameObject::Create("EmptyPool").AddComponent<AudioSourcePool>();
    randomizerOn("SteadyMusic", &empty);
    GameObject& speakers = GameObject::Create("Speakers");
    auto& pool = speakers.AddComponent<AudioSourcePool>();
    // With two sources the valid indices are 0 and 1, so the index of 7 set below is outside the
    // list. The clips are filled in too, leaving the index as the only fault.
    pool.sourceList = {&speakers.AddComponent<AudioSource>(), &speakers.AddComponent<AudioSource>()};
    pool.index = 7;
    randomizerOn("Footsteps", &pool).clipList = {AudioClip::Create("a", std::vector<float>(100)),
                                                 AudioClip::Create("b", std::vector<float>(100))};
    randomizerOn("Unwired", nullptr);
    Run(3);
    EXPECT_EQ(LinesWith({"AudioClipRandomizer on 'SteadyMusic' failed in OnFirstFrame",
                         "AudioSourcePool: the source list is empty"}),
              1);
    // Neither the hook nor an exact count is fixed here, because this fault may be reported from
    // more than one place. The other two must fail once, in OnFirstFrame.
    EXPECT_GE(LinesWith({"AudioClipRandomizer on 'Footsteps' failed in", "index 7 outside the source list"}),
              1);
    EXPECT_EQ(LinesWith({"AudioClipRandomizer on 'Unwired' failed in OnFirstFrame", "reference is missing"}),
              1);
    ExpectGoesOn(3);
}

TEST_F(BadSceneDataTest, SplashWithAMissingPictureStillHidesTheOtherOnTime) {
    auto& splash = GameObject::Create("Splash").AddComponent<Splash_Screen>();
    GameObject& second = GameObject::Create("Second");
    // `image1` stays unset, so the delayed call that hides it fails. The call for `image2` must
    // still run.
    splash.image2 = &second;
    // Run steps 1/60 s at a time, so this is five seconds of game time, within which the second
    // picture has to be hidden.
    Run(5 * 60);
    EXPECT_EQ(LinesWith({"Splash_Screen on 'Splash' failed in Invoke(\"desactive_image1\")",
                         "reference is missing"}),
              1);
    EXPECT_FALSE(second.ActiveSelf());
    ExpectGoesOn(5 * 60);
}

}  // namespace
