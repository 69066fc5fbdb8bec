/*
 * Turns a set of boot options into an engine ready to load a scene: run state and log first, then
 * saved values, then the engine with its modules, added in a fixed sequence. The engine owns the
 * modules, while the bootstrap keeps plain pointers to the window, audio and render ones. Loading
 * a scene and stepping are left to the caller, as RunGame does.
 */
#include "content/app/game_bootstrap.hpp"

#include <chrono>
#include <exception>

#include "content/autoplay/autoplay.hpp"
#include "content/build_list.hpp"
#include "engine/anim/animation_module.hpp"
#include "engine/audio/audio_module.hpp"
#include "engine/core/log.hpp"
#include "engine/input/input_module.hpp"
#include "engine/input/pointer_router.hpp"
#include "engine/physics/physics_module.hpp"
#include "engine/platform/application.hpp"
#include "engine/platform/run_state.hpp"
#include "engine/platform/window_platform.hpp"
#include "engine/render/render_module.hpp"
#include "engine/scene/engine.hpp"
#include "engine/ui/ui_module.hpp"
#include "game/shell/save_manager.hpp"

namespace {

unsigned long long ClockSeed() {
    return static_cast<unsigned long long>(std::chrono::steady_clock::now().time_since_epoch().count());
}

}  // namespace

GameBootstrap::GameBootstrap(BootOptions opt) {
    // Tests whether a seed was given, not its value, so a seed of 0 is used as it is.
    ResetRunState(opt.seed ? *opt.seed : ClockSeed());
    Log::SetEcho(opt.echoLog);
    if (!opt.dataDir.empty()) Application::SetPersistentDataPath(opt.dataDir);
    if (opt.loadSave) {
        KorvelUtils::SaveManager::GetValuesFromObject({});
        KorvelUtils::SaveManager::LoadValues();
    }

    engine = std::make_unique<Engine>(Content::BuildList());
    Engine& e = *engine;
    if (opt.player) e.AddModule(std::move(opt.player));
    if (opt.autoplay) e.AddModule(std::make_unique<AutoplayModule>(0, opt.tour, opt.humanPlayers));
    if (opt.window) {
        try {
            auto w = std::make_unique<WindowPlatform>(opt.title, opt.width, opt.height);
            // Set only once the constructor has succeeded: after an exception `window` stays null,
            // so the code below opens no audio device and renders offscreen if asked.
            window = w.get();
            e.AddModule(std::move(w));
        } catch (const std::exception& ex) {
            Log::Error(std::string("No window (") + ex.what() + "); running headless");
        }
    }
    e.AddModule(std::make_unique<InputModule>());
    e.AddModule(std::make_unique<UIModule>());
    e.AddModule(std::make_unique<PointerRouter>());
    e.AddModule(std::make_unique<PhysicsModule>());
    e.AddModule(std::make_unique<AnimationModule>());

    auto mixer = std::make_unique<AudioModule>();
    audio = mixer.get();
    e.AddModule(std::move(mixer));
    if (window && opt.audioDevice) audio->OpenDevice();
    // RunGame starts its verdict on the outputs from this flag, so a capture that cannot start
    // makes the run end with exit code 1.
    if (!opt.audioCapture.empty()) captureStarted = audio->StartCapture(opt.audioCapture);

    if (window) {
        auto r = std::make_unique<RenderModule>(window->Device());
        render = r.get();
        e.AddModule(std::move(r));
        e.SetRendering(true);
    } else if (opt.offscreen) {
        // Headless frames are not drawn; the offscreen target draws when asked (the last frame).
        auto r = RenderModule::CreateOffscreen(opt.width, opt.height);
        render = r.get();
        e.AddModule(std::move(r));
    }
}

GameBootstrap::GameBootstrap(GameBootstrap&&) noexcept = default;
GameBootstrap& GameBootstrap::operator=(GameBootstrap&&) noexcept = default;
GameBootstrap::~GameBootstrap() = default;

std::unique_ptr<Engine> MakeHeadlessGame(unsigned long long seed) {
    BootOptions options;
    options.seed = seed;
    // Only the engine outlives this line, taking its modules along; the temporary bootstrap and
    // its plain pointers go.
    return std::move(GameBootstrap(std::move(options)).engine);
}
