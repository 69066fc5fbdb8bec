// The window platform on SDL's dummy video driver: SDL events become engine input (pixels from the
// bottom-left), the first touch is the primary button, window events become focus and pause, and
// the window can be drawn on and captured.
#include <SDL.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <vector>

#include "engine/input/input.hpp"
#include "engine/platform/screen.hpp"
#include "engine/platform/window_platform.hpp"
#include "engine/render/render_module.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "support/scene_fixture.hpp"

namespace {

// Feeds SDL events to a real WindowPlatform of 320 x 200 and checks what reaches Input, Screen and
// the drawn window. Some tests hand events straight to HandleEvent through the helpers, others put
// them in SDL's queue and call Poll. Either way Input::BeginFrame has to run before input is
// checked: it makes the queued input current and returns the focus, pause and quit events. Input
// and Screen are static, so the fixture resets them for the next test.
class WindowPlatformTest : public SceneFixture {
  protected:
    WindowPlatformTest() {
        Input::Reset();
        window = std::make_unique<WindowPlatform>("test", 320, 200);
    }
    ~WindowPlatformTest() override {
        // The window goes first, so that the resets below have the last word on the static state.
        window.reset();
        Input::Reset();
        Screen::SetSize(1280, 720);
    }
    // SDL counts y from the top and the engine from the bottom: y = 20 in a window 200 high
    // becomes 180.
    void Mouse(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT) {
        SDL_Event e{};
        e.type = type;
        e.button.button = button;
        e.button.x = x, e.button.y = y;
        window->HandleEvent(e);
    }
    // SDL gives touch positions as fractions of the window from its top left. In 320 x 200, (0.5,
    // 0.25) is 160 across and 50 down, which is 150 up.
    void Finger(Uint32 type, SDL_FingerID id, float x, float y) {
        SDL_Event e{};
        e.type = type;
        e.tfinger.touchId = 1;
        e.tfinger.fingerId = id;
        e.tfinger.x = x, e.tfinger.y = y;
        window->HandleEvent(e);
    }
    void WindowEvent(Uint8 which) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.event = which;
        window->HandleEvent(e);
    }
    std::unique_ptr<WindowPlatform> window;
};

TEST_F(WindowPlatformTest, OpensAtTheAskedSize) {
    EXPECT_EQ(Screen::width(), 320);
    EXPECT_EQ(Screen::height(), 200);
    EXPECT_NE(window->Window(), nullptr);
}

TEST_F(WindowPlatformTest, MouseButtonsAndMotionInBottomLeftPixels) {
    Mouse(SDL_MOUSEBUTTONDOWN, 10, 20);
    Input::BeginFrame();
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_EQ(Input::mousePosition(), (Vector3{10, 180, 0}));
    SDL_Event move{};
    move.type = SDL_MOUSEMOTION;
    move.motion.x = 300, move.motion.y = 0;
    window->HandleEvent(move);
    Mouse(SDL_MOUSEBUTTONUP, 300, 0);
    // SDL numbers the middle button 2 and the right one 3, while the engine has right as 1 and
    // middle as 2.
    Mouse(SDL_MOUSEBUTTONDOWN, 5, 5, SDL_BUTTON_RIGHT);
    Mouse(SDL_MOUSEBUTTONDOWN, 5, 5, SDL_BUTTON_MIDDLE);
    Input::BeginFrame();
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    EXPECT_TRUE(Input::GetMouseButtonDown(1));
    EXPECT_TRUE(Input::GetMouseButtonDown(2));
    // The motion to (300, 0) and both presses fall in one frame, and the last position wins: 200 -
    // 5 = 195.
    EXPECT_EQ(Input::mousePosition(), (Vector3{5, 195, 0}));
}

TEST_F(WindowPlatformTest, FirstTouchIsThePrimaryButton) {
    Finger(SDL_FINGERDOWN, 7, 0.5f, 0.25f);
    Finger(SDL_FINGERDOWN, 8, 0.9f, 0.9f);  // a second finger is ignored
    Input::BeginFrame();
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_EQ(Input::mousePosition(), (Vector3{160, 150, 0}));
    Finger(SDL_FINGERMOTION, 8, 0.1f, 0.1f);
    Finger(SDL_FINGERMOTION, 7, 0.25f, 0.5f);
    Finger(SDL_FINGERUP, 8, 0.1f, 0.1f);
    Input::BeginFrame();
    // Only finger 7 counts: 0.25 x 320 = 80 and 200 - 0.5 x 200 = 100.
    EXPECT_EQ(Input::mousePosition(), (Vector3{80, 100, 0}));
    EXPECT_TRUE(Input::GetMouseButton(0)) << "the second finger's lift does not release";
    Finger(SDL_FINGERUP, 7, 0.25f, 0.5f);
    Input::BeginFrame();
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    Finger(SDL_FINGERDOWN, 9, 0, 0);  // after the lift, the next touch is primary again
    Input::BeginFrame();
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
}

TEST_F(WindowPlatformTest, TouchesOnAnUprightWindowLandInTheLetterboxedGame) {
    // 200 x 400 shows the game 200 x 150 in its middle, 125 pixels from the bottom. The touches go
    // through SDL's own queue after a frame was drawn, as a phone's do.
    SDL_SetWindowSize(window->Window(), 200, 400);
    // Handles the resize that SDL queued. At 4:3 a width of 200 gives a height of 150, and (400 -
    // 150) / 2 = 125 is left below it.
    window->Poll();
    ASSERT_EQ(Screen::height(), 150);
    ASSERT_EQ(Screen::offsetY(), 125);
    RenderModule render(window->Device());
    render.Render();
    auto push = [](Uint32 type, float x, float y) {
        SDL_Event e{};
        e.type = type;
        e.tfinger.touchId = 1;
        e.tfinger.fingerId = 3;
        e.tfinger.x = x, e.tfinger.y = y;
        // SDL copies the event into its queue, so the local may go out of scope. Pushing also runs
        // SDL's event filters and watches, which a direct call of HandleEvent would skip.
        SDL_PushEvent(&e);
    };
    push(SDL_FINGERDOWN, 0.25f, 0.375f);  // 150 pixels from the top: 125 up in the game
    window->Poll();
    Input::BeginFrame();
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_EQ(Input::mousePosition(), (Vector3{50, 125, 0}));
    render.Render();
    push(SDL_FINGERUP, 0.5f, 0.5f);
    window->Poll();
    Input::BeginFrame();
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    // Half of 400 is 200 from the window's bottom, less the 125 below the game: 75.
    EXPECT_EQ(Input::mousePosition(), (Vector3{100, 75, 0}));
}

TEST_F(WindowPlatformTest, KeysFocusPauseAndQuit) {
    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    key.key.keysym.sym = SDLK_F1;
    window->HandleEvent(key);
    key.key.keysym.sym = SDLK_AC_BACK;
    window->HandleEvent(key);
    key.key.keysym.sym = SDLK_ESCAPE;
    key.key.repeat = 1;  // held keys do not repeat
    window->HandleEvent(key);
    WindowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
    WindowEvent(SDL_WINDOWEVENT_MINIMIZED);
    WindowEvent(SDL_WINDOWEVENT_MINIMIZED);
    WindowEvent(SDL_WINDOWEVENT_RESTORED);
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    window->HandleEvent(quit);
    auto app = Input::BeginFrame();
    EXPECT_TRUE(Input::GetKeyDown(Key::F1));
    EXPECT_TRUE(Input::GetKeyDown(Key::Back));
    EXPECT_FALSE(Input::GetKeyDown(Key::Escape));
    // Five events, from the focus loss to the quit, give four entries because the second minimise
    // adds no pause. The keys are not in this list; they show through GetKeyDown.
    ASSERT_EQ(app.size(), 4u);
    EXPECT_EQ(app[0].type, InputEvent::Type::Focus);
    EXPECT_FALSE(app[0].flag);
    EXPECT_EQ(app[1].type, InputEvent::Type::Pause);
    EXPECT_TRUE(app[1].flag);
    EXPECT_EQ(app[2].type, InputEvent::Type::Pause);
    EXPECT_FALSE(app[2].flag);
    EXPECT_EQ(app[3].type, InputEvent::Type::Quit);
}

TEST_F(WindowPlatformTest, QueuedAppSwitchesArriveWithTheNextPollAsPauses) {
    // Runs one poll and one input frame and keeps just the pause flags, so that other application
    // events do not upset the comparison.
    auto pauses = [&] {
        window->Poll();
        std::vector<bool> out;
        for (const InputEvent& e : Input::BeginFrame())
            if (e.type == InputEvent::Type::Pause) out.push_back(e.flag);
        return out;
    };
    pauses();  // whatever opening the window queued
    window->QueueApplicationPause(true);
    window->QueueApplicationPause(true);
    EXPECT_EQ(pauses(), std::vector<bool>{true}) << "a second switch to the background changes nothing";
    window->QueueApplicationPause(false);
    EXPECT_EQ(pauses(), std::vector<bool>{false});
}

TEST_F(WindowPlatformTest, ResizeSetsTheScreenSize) {
    SDL_SetWindowSize(window->Window(), 400, 300);
    window->Poll();
    // 400 x 300 is exactly 4:3, so the game gets the whole surface and no bars.
    EXPECT_EQ(Screen::width(), 400);
    EXPECT_EQ(Screen::height(), 300);
}

TEST_F(WindowPlatformTest, WindowIsDrawnAndCaptured) {
    RenderModule render(window->Device());
    GameObject& cv = GameObject::Create("Canvas");
    cv.AddComponent<Canvas>().referenceResolution = {320, 200};
    GameObject& img = GameObject::Create("Image", &cv.GetTransform());
    // The reference equals the window size, so this covers the left half, x from 0 to 160: column
    // 10 is inside it and column 300 outside.
    img.AddComponent<RectTransform>().Place({0, 0}, {0, 0}, {160, 200}, {0, 0});
    img.AddComponent<Image>().SetColor(Color::red());
    render.Render();
    // The process id keeps runs at the same time from writing to the same file.
    const auto path = std::filesystem::temp_directory_path() /
                      ("window_capture_test_" + std::to_string(::getpid()) + ".png");
    // Stops the test when saving fails, since file_size throws on a file that does not exist.
    ASSERT_TRUE(render.SaveScreenshot(path.string()));
    EXPECT_GT(std::filesystem::file_size(path), 0u);
    std::filesystem::remove(path);
    EXPECT_EQ(render.ReadPixel(10, 100), Color::red());
    EXPECT_NE(render.ReadPixel(300, 100), Color::red());
}

}  // namespace
