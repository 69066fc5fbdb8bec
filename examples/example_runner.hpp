#pragma once
// The frame every example runs in: a window on the desktop (close it to quit), or with --headless a
// fixed number of frames at a fixed time step, drawn offscreen and written to --screenshot FILE.png.
// An example is four steps and, for headless runs, a script that plays the pointer:
//   init      builds the scene once: camera, objects, components
//   update    the example's logic, every frame (after input, physics and the pointer hooks)
//   draw      fills the renderers from that state, after every update
//   shutdown  once, after the last frame
//   script    headless only: queues the pointer input of a frame, as a person's hand would
//
//   example [--headless] [--frames N] [--screenshot FILE.png]
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <memory>
#include <string>

#include "engine/anim/animation_module.hpp"
#include "engine/core/log.hpp"
#include "engine/input/input_module.hpp"
#include "engine/input/pointer_router.hpp"
#include "engine/physics/physics_module.hpp"
#include "engine/platform/application.hpp"
#include "engine/platform/window_platform.hpp"
#include "engine/render/render_module.hpp"
#include "engine/scene/engine.hpp"
#include "engine/ui/ui_module.hpp"

namespace Example {

/// One example program: its title and its steps.
struct Program {
    const char* title;
    void (*init)();
    void (*update)(float dt);
    void (*draw)();
    void (*shutdown)();
    /// Headless runs only: queues the pointer input of frame `frame` (0 is the first).
    void (*script)(int frame) = nullptr;
    /// Frames a headless run plays unless --frames says otherwise.
    int headlessFrames = 180;
};

namespace detail {

inline const Program* running = nullptr;

/// Calls the example's update with the frame ticks and its draw with the late ones.
class Driver final : public Component {
  public:
    void OnFrameTick(float dt) override { running->update(dt); }
    void OnLateFrameTick(float) override { running->draw(); }
};

}  // namespace detail

/// Runs `program` and returns the process exit code.
inline int Run(const Program& program, int argc, char** argv) {
    bool headless = false;
    int frames = program.headlessFrames;
    std::string screenshot;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--headless") {
            headless = true;
        } else if (arg == "--frames" && i + 1 < argc) {
            frames = std::atoi(argv[++i]);
        } else if (arg == "--screenshot" && i + 1 < argc) {
            screenshot = argv[++i];
        } else {
            std::fprintf(stderr, "usage: %s [--headless] [--frames N] [--screenshot FILE.png]\n", argv[0]);
            return 2;
        }
    }
    detail::running = &program;
    Log::SetEcho(true);
    Engine engine({{program.title, [] {
                        detail::running->init();
                        GameObject::Create("Example").AddComponent<detail::Driver>();
                    }}});
    WindowPlatform* window = nullptr;
    if (!headless) {
        try {
            auto w = std::make_unique<WindowPlatform>(program.title, 960, 540);
            window = w.get();
            engine.AddModule(std::move(w));
        } catch (const std::exception& e) {
            std::fprintf(stderr, "%s; running headless\n", e.what());
            headless = true;
        }
    }
    // The engine's modules: input, interface and world pointer routing, physics, animation, then
    // drawing (each runs in its stage, whatever the order of these calls).
    engine.AddModule(std::make_unique<InputModule>());
    engine.AddModule(std::make_unique<UIModule>());
    engine.AddModule(std::make_unique<PointerRouter>());
    engine.AddModule(std::make_unique<PhysicsModule>());
    engine.AddModule(std::make_unique<AnimationModule>());
    RenderModule* render = nullptr;
    if (window) {
        auto r = std::make_unique<RenderModule>(window->Device());
        render = r.get();
        engine.AddModule(std::move(r));
        engine.SetRendering(true);
        Application::SetTargetFrameRate(60);
    } else if (!screenshot.empty()) {
        // Headless frames are not drawn; the offscreen target draws the last one for the picture.
        auto r = RenderModule::CreateOffscreen(960, 540);
        render = r.get();
        engine.AddModule(std::move(r));
    }
    engine.LoadNow(0);

    const float fixedDt = 1.0f / 60.0f;
    auto last = std::chrono::steady_clock::now();
    for (int frame = 0; !engine.QuitRequested() && (!headless || frame < frames); ++frame) {
        if (headless) {
            if (program.script) program.script(frame);
            engine.Step(fixedDt);
            continue;
        }
        const auto now = std::chrono::steady_clock::now();
        engine.Step(std::min(0.1f, std::chrono::duration<float>(now - last).count()));
        last = now;
        window->WaitForFrameRate();
    }
    int code = 0;
    if (render && !screenshot.empty()) {
        if (!window) render->DrawFrame();
        if (render->SaveScreenshot(screenshot))
            std::printf("screenshot: %s\n", screenshot.c_str());
        else
            code = 1;
    }
    program.shutdown();
    engine.SendApplicationQuit();
    return code;
}

}  // namespace Example
