/*
 * Builds a windowless game in a fixed order: process-wide state is reset first, then the engine is
 * made from the build list and gets its modules, audio last.
 */
#include "content/app/game_engine.hpp"

#include "content/build_list.hpp"
#include "engine/anim/animation_module.hpp"
#include "engine/audio/audio_module.hpp"
#include "engine/core/log.hpp"
#include "engine/core/random.hpp"
#include "engine/input/input.hpp"
#include "engine/input/input_module.hpp"
#include "engine/input/pointer_router.hpp"
#include "engine/physics/physics_module.hpp"
#include "engine/scene/engine.hpp"
#include "engine/ui/ui_module.hpp"

void AddPlayModules(Engine& engine) {
    engine.AddModule(std::make_unique<InputModule>());
    engine.AddModule(std::make_unique<UIModule>());
    engine.AddModule(std::make_unique<PointerRouter>());
    engine.AddModule(std::make_unique<PhysicsModule>());
    engine.AddModule(std::make_unique<AnimationModule>());
}

std::unique_ptr<Engine> MakeHeadlessGame(unsigned long long seed) {
    // Log, input and generator outlive an engine, so without these resets a second game in the
    // same process would inherit the first one's state and the same seed would not repeat a run.
    Log::Clear();
    Input::Reset();
    Random::InitState(seed);
    auto engine = std::make_unique<Engine>(Content::BuildList());
    AddPlayModules(*engine);
    engine->AddModule(std::make_unique<AudioModule>());
    return engine;
}
