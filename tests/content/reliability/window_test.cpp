// The game in a window (SDL's dummy video driver), driven by SDL events as the desktop or phone
// sends them: focus and minimise reach the components' application hooks, a resize lays the
// interface out again under the pointer, and quitting from any scene of the build list, after
// play, resizes and pauses, ends cleanly: every hook heard the quit, no hook failed, no registry
// keeps a component, and repeated runs do not hold on to memory.
#include <SDL.h>
#include <gtest/gtest.h>

#include "content/app/game_app.hpp"
#include "content/autoplay/autoplay.hpp"
#include "engine/anim/animator.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/rigidbody_2d.hpp"
#include "engine/platform/window_platform.hpp"
#include "engine/render/render_module.hpp"
#include "engine/render/renderer.hpp"
#include "engine/scene/scene_manager.hpp"
#include "engine/ui/canvas.hpp"
#include "game/distancing/moving_object.hpp"
#include "game/handwashing/path_movement.hpp"
#include "game/shell/scene_loader.hpp"
#include "game/sneeze/sneezer_action.hpp"
#include "korvelutils/values/message_events.hpp"
#include "soak_harness.hpp"

namespace {

/// Hears the quit.
struct QuitProbe : Component {
    static inline int quits = 0;
    void OnApplicationQuit() override { ++quits; }
};

/// The game's engine and modules in a dummy window, drawing every frame.
class WindowedGame {
  public:
    explicit WindowedGame(unsigned long long seed) {
        BootOptions boot;
        boot.seed = seed;
        boot.window = true;
        boot.title = "test";
        auto pointer = std::make_unique<Soak::RandomPointer>(seed);
        player = pointer.get();
        boot.player = std::move(pointer);
        GameBootstrap game(std::move(boot));
        if (!game.window) throw std::runtime_error("no window under the dummy video driver");
        engine = std::move(game.engine);
        window = game.window;
    }
    ~WindowedGame() {
        engine.reset();
        Input::Reset();
        Screen::SetSize(1280, 720);
    }
    void Run(int frames) {
        for (int i = 0; i < frames; ++i) engine->Step(1.0f / 60.0f);
    }
    void Send(Uint32 type, Uint8 windowEvent = 0) {
        SDL_Event e{};
        e.type = type;
        e.window.event = windowEvent;
        window->HandleEvent(e);
    }
    void Resize(int w, int h) {
        SDL_SetWindowSize(window->Window(), w, h);
        Run(1);  // the window's poll reads the size change
    }
    /// A left click at a screen point (pixels from the bottom-left), sent as SDL mouse events.
    void ClickAt(Vector2 screen) {
        SDL_Event e{};
        e.button.button = SDL_BUTTON_LEFT;
        e.button.x = static_cast<int>(screen.x) + Screen::offsetX();
        e.button.y = Screen::surfaceHeight() - Screen::offsetY() - static_cast<int>(screen.y);
        e.type = SDL_MOUSEBUTTONDOWN;
        window->HandleEvent(e);
        e.type = SDL_MOUSEBUTTONUP;
        window->HandleEvent(e);
        Run(1);
    }
    std::unique_ptr<Engine> engine;
    WindowPlatform* window = nullptr;
    Soak::RandomPointer* player = nullptr;
};

int FailedHooks() { return Log::CountContaining(" failed in ") + Log::CountContaining("failed to build"); }

TEST(WindowTest, FocusAndPauseReachTheLiveComponentsHooksOnceEach) {
    WindowedGame game(1);
    game.engine->LoadNow(1);
    std::vector<bool> focus, pause;
    auto relay = [&](const std::string& name) -> KorvelUtils::MessageEvents& {
        auto& m = GameObject::Create(name).AddComponent<KorvelUtils::MessageEvents>();
        m.dataEvents.onApplicationFocus.AddListener([&focus](bool f) { focus.push_back(f); });
        m.dataEvents.onApplicationPause.AddListener([&pause](bool p) { pause.push_back(p); });
        return m;
    };
    relay("Listening");
    relay("Asleep").GetGameObject().SetActive(false);
    game.Send(SDL_WINDOWEVENT, SDL_WINDOWEVENT_FOCUS_LOST);
    game.Send(SDL_WINDOWEVENT, SDL_WINDOWEVENT_MINIMIZED);
    game.Send(SDL_WINDOWEVENT, SDL_WINDOWEVENT_MINIMIZED);
    game.Run(30);  // minimised: the game keeps its state and keeps stepping
    game.Send(SDL_WINDOWEVENT, SDL_WINDOWEVENT_RESTORED);
    game.Send(SDL_WINDOWEVENT, SDL_WINDOWEVENT_FOCUS_GAINED);
    game.Send(SDL_APP_WILLENTERBACKGROUND);
    game.Send(SDL_APP_DIDENTERFOREGROUND);
    game.Run(1);
    EXPECT_EQ(focus, (std::vector<bool>{false, true}));
    EXPECT_EQ(pause, (std::vector<bool>{true, false, true, false}));
    EXPECT_EQ(SceneManager::GetActiveScene().Name(), "MenuScene");
    EXPECT_EQ(FailedHooks(), 0);
}

TEST(WindowTest, ResizedWindowLaysOutTheMenuAgainAndItsButtonStillClicks) {
    WindowedGame game(2);
    game.engine->LoadNow(1);
    game.Run(120);  // the menu's opening animation
    // An upright window shows the game letterboxed at 4:3 in its middle.
    struct Shape {
        int w, h, gameW, gameH;
    };
    for (Shape s : {Shape{800, 600, 800, 600}, Shape{600, 900, 600, 450}, Shape{1280, 720, 1280, 720}}) {
        game.Resize(s.w, s.h);
        EXPECT_EQ(Screen::surfaceWidth(), s.w);
        EXPECT_EQ(Screen::surfaceHeight(), s.h);
        EXPECT_EQ(Screen::width(), s.gameW);
        EXPECT_EQ(Screen::height(), s.gameH);
    }
    game.Resize(700, 1000);  // a phone held upright
    game.Run(30);
    Vector2 play;
    ASSERT_TRUE(AutoplayModule::ScreenPointOf("PlayButton", play));
    EXPECT_TRUE(play.x > 0 && play.x < Screen::width() && play.y > 0 && play.y < Screen::height())
        << play.x << ", " << play.y;
    game.ClickAt(play);
    game.Run(2);
    EXPECT_EQ(SceneManager::GetActiveScene().Name(), "MenuScene2");
    EXPECT_EQ(FailedHooks(), 0);
}

class QuitFromSceneTest : public ::testing::TestWithParam<int> {};

/// Three runs of the scene, each played with random input, resized, minimised, then quit from the
/// window. The first run fills what the engine keeps once loaded (art, sounds); the later ones
/// must end where it ended.
TEST_P(QuitFromSceneTest, QuitsCleanlyAfterPlayResizesAndPauses) {
    const int index = GetParam();
    std::vector<std::size_t> heapAfter;
    for (int run = 0; run < 3; ++run) {
        QuitProbe::quits = 0;
        {
            WindowedGame game(100 + static_cast<unsigned long long>(run));
            game.engine->LoadNow(index);
            // Kept across loads: play may leave or restart the scene.
            GameObject& probe = GameObject::Create("QuitProbe");
            probe.AddComponent<QuitProbe>();
            probe.MarkDontDestroyOnLoad();
            game.Run(45);
            game.Resize(640, 360);
            game.Send(SDL_WINDOWEVENT, SDL_WINDOWEVENT_FOCUS_LOST);
            game.Send(SDL_WINDOWEVENT, SDL_WINDOWEVENT_MINIMIZED);
            game.Run(20);
            game.Send(SDL_WINDOWEVENT, SDL_WINDOWEVENT_RESTORED);
            game.Send(SDL_WINDOWEVENT, SDL_WINDOWEVENT_FOCUS_GAINED);
            game.Resize(1000, 800);
            game.Run(45);
            game.Send(SDL_QUIT);
            game.Run(1);  // the program's loop ends after the frame that sees the request
            EXPECT_TRUE(game.engine->QuitRequested());
            game.engine->SendApplicationQuit();
            EXPECT_EQ(QuitProbe::quits, 1);
            EXPECT_EQ(FailedHooks(), 0) << "run " << run;
        }
        EXPECT_TRUE(Collider2D::All().empty() && Rigidbody2D::All().empty() && Collider::All().empty());
        EXPECT_TRUE(Renderer::All().empty() && Animator::All().empty() && Canvas::All().empty());
        EXPECT_EQ(Camera::main(), nullptr);
        EXPECT_EQ(KorvelUtils::SceneLoader::instance, nullptr);
        EXPECT_TRUE(SneezerAction::instanceList.empty() && MovingObject::instanceList.empty() &&
                    PathMovement::instanceList.empty());
        Log::Clear();
        heapAfter.push_back(Soak::HeapInUse());
    }
    const auto held = static_cast<long long>(heapAfter[2]) - static_cast<long long>(heapAfter[1]);
    EXPECT_LT(held, 64 * 1024) << "bytes kept by the third run beyond the second";
}

INSTANTIATE_TEST_SUITE_P(BuildList, QuitFromSceneTest,
                         ::testing::Range(0, static_cast<int>(Content::BuildList().size())),
                         [](const auto& info) { return Soak::SceneTestName(info.param); });

/// Closes the window after a set number of frames. SDL ends every event poll with a sentinel
/// event, pushed on the game's own thread, so counting sentinels counts the frames the window polled:
/// no clock is involved, and a slow machine only makes the run take longer.
struct CloseAfterFrames {
    int framesLeft;
    static int Watch(void* self, SDL_Event* e) {
        auto& closer = *static_cast<CloseAfterFrames*>(self);
        if (e->type == SDL_POLLSENTINEL && closer.framesLeft > 0 && --closer.framesLeft == 0) {
            SDL_Event quit{};
            quit.type = SDL_QUIT;
            // Added straight to the queue, ahead of the sentinel being pushed: this very poll reads it.
            SDL_PeepEvents(&quit, 1, SDL_ADDEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT);
        }
        return 1;
    }
};

TEST(WindowTest, TheProgramQuitsFromEverySceneWhenTheWindowCloses) {
    constexpr int kFrames = 40;  // about two thirds of a second of play at 60 frames a second
    // Held across the runs, so the watch outlives each window's own start and stop of events.
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_EVENTS), 0) << SDL_GetError();
    const auto dataDir =
        std::filesystem::temp_directory_path() / ("hygiene_quit_" + std::to_string(::getpid()));
    const auto scenes = Content::BuildList();
    for (std::size_t i = 0; i < scenes.size(); ++i) {
        GameOptions opt;
        opt.scene = std::to_string(i);
        opt.seed = 5;
        opt.dataDir = dataDir.string();
        CloseAfterFrames closer{kFrames};
        SDL_AddEventWatch(&CloseAfterFrames::Watch, &closer);
        const int code = RunGame(opt);
        SDL_DelEventWatch(&CloseAfterFrames::Watch, &closer);
        ASSERT_EQ(code, 0);
        const auto report = LastReport();
        EXPECT_EQ(report["scenes_visited"][0], scenes[i].name);
        // The frame whose poll reads the close is the last.
        EXPECT_EQ(report["frames"].get<long long>(), kFrames) << scenes[i].name;
        int failed = 0;
        for (const auto& line : report["log"])
            failed += line.get<std::string>().find(" failed in ") != std::string::npos;
        EXPECT_EQ(failed, 0) << scenes[i].name;
    }
    SDL_QuitSubSystem(SDL_INIT_EVENTS);
    std::filesystem::remove_all(dataDir);
    Screen::SetSize(1280, 720);
}

}  // namespace
