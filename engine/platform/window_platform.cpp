/*
 * Owns an SDL window and its renderer and feeds the engine's input queue from SDL events. The
 * constructor brings up SDL, the window and the renderer in that order, then hands the last two to
 * a shared RenderDevice, through which later calls reach them. Poll first applies a changed
 * vertical sync setting, then drains SDL's queue through HandleEvent, which turns positions into
 * screen pixels with a bottom-left origin before passing them to Input. WaitForFrameRate paces the
 * loop and is separate from Poll.
 */
#include "engine/platform/window_platform.hpp"

#include <SDL.h>

#include <stdexcept>
#include <thread>

#include "engine/input/input.hpp"
#include "engine/platform/application.hpp"
#include "engine/platform/screen.hpp"
#include "engine/render/render_device.hpp"

WindowPlatform::WindowPlatform(const std::string& title, int width, int height) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0)
        throw std::runtime_error(std::string("WindowPlatform: no video: ") + SDL_GetError());
    // Touches are read as fingers; SDL's mouse copies of them would press twice.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_Window* window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                          width, height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window) {
        // The message is copied first, as the cleanup calls may replace SDL's error text. Cleanup
        // is done by hand because a constructor that throws never runs its destructor.
        std::string why = SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        throw std::runtime_error("WindowPlatform: no window: " + why);
    }
    Uint32 vsync = Application::vSyncCount() > 0 ? SDL_RENDERER_PRESENTVSYNC : 0;
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | vsync);
    // A second try in software, so that a machine without a usable GPU still gets a window;
    // accelerated_ is then read from the renderer really made.
    if (!renderer) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer) {
        std::string why = SDL_GetError();
        SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        throw std::runtime_error("WindowPlatform: no renderer: " + why);
    }
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(renderer, &info) == 0)
        accelerated_ = (info.flags & SDL_RENDERER_ACCELERATED) != 0;
    vsyncApplied_ = Application::vSyncCount();
    device_ = RenderDevice::AdoptWindow(window, renderer);
    // Reads the size through device_, so it has to come after AdoptWindow.
    UpdateScreenSize();
}

WindowPlatform::~WindowPlatform() {
    device_.reset();  // the window goes once the last drawer lets go of it
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

SDL_Window* WindowPlatform::Window() const { return device_->Window(); }

void WindowPlatform::UpdateScreenSize() const {
    int w = 0, h = 0;
    device_->OutputSize(w, h);
    // An empty output is ignored, so Screen keeps its last real size.
    if (w > 0 && h > 0) Screen::SetSurfaceSize(w, h);
}

// Scales points to pixels, flips y because SDL counts down from the top, then takes off the bars.
// With an 800x600 window, a 1600x1200 output and offsets of 100 and 0, the point (100, 50) gives x
// = 200 - 100 = 100 and y = 1200 - 100 - 0 = 1100.
Vector2 WindowPlatform::WindowToScreen(float x, float y) const {
    int ww = 0, wh = 0, pw = 0, ph = 0;
    SDL_GetWindowSize(Window(), &ww, &wh);
    device_->OutputSize(pw, ph);
    // Window coordinates are points; a high-density display has more pixels than points.
    const float sx = ww > 0 ? static_cast<float>(pw) / static_cast<float>(ww) : 1.0f;
    const float sy = wh > 0 ? static_cast<float>(ph) / static_cast<float>(wh) : 1.0f;
    // The pointer is read in the game's part of the window, which bars may surround.
    return {x * sx - static_cast<float>(Screen::offsetX()),
            static_cast<float>(ph) - y * sy - static_cast<float>(Screen::offsetY())};
}

// SDL gives fingers as fractions of the window, so the size in points is not needed: on a 1000x500
// output without bars, (0.25, 0.2) becomes (250, 400).
Vector2 WindowPlatform::FingerToScreen(float x, float y) const {
    int pw = 0, ph = 0;
    device_->OutputSize(pw, ph);
    return {x * static_cast<float>(pw) - static_cast<float>(Screen::offsetX()),
            (1.0f - y) * static_cast<float>(ph) - static_cast<float>(Screen::offsetY())};
}

void WindowPlatform::SetPaused(bool paused) {
    // Minimising and an app switch can both report the same pause; only a change is queued, so
    // Input hears one event per switch.
    if (paused == paused_) return;
    paused_ = paused;
    InputEvent e;
    e.type = InputEvent::Type::Pause;
    e.flag = paused;
    Input::Queue(e);
}

void WindowPlatform::ApplyVSync() {
    if (Application::vSyncCount() == vsyncApplied_) return;
    // Stored whatever SDL answers, so a refused change is not tried again on each Poll.
    vsyncApplied_ = Application::vSyncCount();
    SDL_RenderSetVSync(device_->Renderer(), vsyncApplied_ > 0 ? 1 : 0);
}

void WindowPlatform::Poll() {
    ApplyVSync();
    SDL_Event e;
    while (SDL_PollEvent(&e)) HandleEvent(e);
}

void WindowPlatform::HandleEvent(const SDL_Event& e) {
    auto button = [](Uint8 b) {
        return b == SDL_BUTTON_LEFT ? 0 : b == SDL_BUTTON_RIGHT ? 1 : b == SDL_BUTTON_MIDDLE ? 2 : -1;
    };
    switch (e.type) {
        case SDL_QUIT:
            Input::Queue({InputEvent::Type::Quit});
            break;
        case SDL_MOUSEMOTION:
            if (e.motion.which != SDL_TOUCH_MOUSEID)
                Input::QueueMove(
                    WindowToScreen(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)));
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            int b = button(e.button.button);
            // Extra buttons map to -1 and are dropped, as are mouse events SDL made from touches.
            if (e.button.which == SDL_TOUCH_MOUSEID || b < 0) break;
            Vector2 p = WindowToScreen(static_cast<float>(e.button.x), static_cast<float>(e.button.y));
            if (e.type == SDL_MOUSEBUTTONDOWN)
                Input::QueuePress(p, b);
            else
                Input::QueueRelease(p, b);
            break;
        }
        case SDL_FINGERDOWN:
            // The first finger down acts as the primary button until it lifts; others are ignored.
            if (e.tfinger.touchId == SDL_MOUSE_TOUCHID || fingerDown_) break;
            // The flag, not the id, tells whether a finger is held, since 0 can be a real finger
            // id.
            fingerDown_ = true;
            primaryFinger_ = e.tfinger.fingerId;
            Input::QueuePress(FingerToScreen(e.tfinger.x, e.tfinger.y), 0);
            break;
        case SDL_FINGERMOTION:
            if (fingerDown_ && e.tfinger.fingerId == primaryFinger_)
                Input::QueueMove(FingerToScreen(e.tfinger.x, e.tfinger.y));
            break;
        case SDL_FINGERUP:
            // Lifting another finger changes nothing. Once the primary lifts, a finger still
            // resting is not promoted; the next new touch takes over.
            if (fingerDown_ && e.tfinger.fingerId == primaryFinger_) {
                fingerDown_ = false;
                Input::QueueRelease(FingerToScreen(e.tfinger.x, e.tfinger.y), 0);
            }
            break;
        case SDL_KEYDOWN:
            if (e.key.repeat) break;
            switch (e.key.keysym.sym) {
                case SDLK_F1:
                    Input::QueueKey(Key::F1);
                    break;
                case SDLK_ESCAPE:
                    Input::QueueKey(Key::Escape);
                    break;
                case SDLK_AC_BACK:
                    Input::QueueKey(Key::Back);
                    break;
                case SDLK_SPACE:
                    Input::QueueKey(Key::Space);
                    break;
                case SDLK_RETURN:
                case SDLK_KP_ENTER:
                    Input::QueueKey(Key::Return);
                    break;
                default:
                    break;
            }
            break;
        case SDL_WINDOWEVENT:
            switch (e.window.event) {
                case SDL_WINDOWEVENT_FOCUS_GAINED:
                case SDL_WINDOWEVENT_FOCUS_LOST: {
                    InputEvent f;
                    f.type = InputEvent::Type::Focus;
                    f.flag = e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED;
                    Input::Queue(f);
                    break;
                }
                case SDL_WINDOWEVENT_MINIMIZED:
                    SetPaused(true);
                    break;
                case SDL_WINDOWEVENT_RESTORED:
                    device_->LoseShownFrame();
                    SetPaused(false);
                    break;
                case SDL_WINDOWEVENT_SIZE_CHANGED:
                    device_->LoseShownFrame();
                    UpdateScreenSize();
                    break;
                case SDL_WINDOWEVENT_EXPOSED:
                    device_->LoseShownFrame();
                    break;
                default:
                    break;
            }
            break;
        case SDL_APP_WILLENTERBACKGROUND:
            SetPaused(true);
            break;
        case SDL_APP_DIDENTERFOREGROUND:
            SetPaused(false);
            break;
        default:
            break;
    }
}

void WindowPlatform::QueueApplicationPause(bool paused) {
    // Zeroed because only the type is set. Going through SDL's queue keeps the switch in order
    // with events already waiting and lets SetPaused drop a repeat.
    SDL_Event e{};
    e.type = paused ? SDL_APP_WILLENTERBACKGROUND : SDL_APP_DIDENTERFOREGROUND;
    SDL_PushEvent(&e);
}

void WindowPlatform::WaitForFrameRate() {
    using clock = std::chrono::steady_clock;
    const int fps = Application::targetFrameRate();
    if (fps > 0) {
        const auto frame =
            std::chrono::duration_cast<clock::duration>(std::chrono::duration<double>(1.0 / fps));
        // At 50 frames a second a frame lasts 20 ms: after 12 ms of work this sleeps about 8 ms,
        // after 30 ms not at all.
        const auto due = lastFrame_ + frame;
        if (clock::now() < due) std::this_thread::sleep_until(due);
    }
    // Taken after the sleep, and also when no rate is set, so a late frame is not made up by a
    // burst of short ones.
    lastFrame_ = clock::now();
}
