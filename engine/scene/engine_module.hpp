#pragma once
// A subsystem that joins the frame loop at fixed places (physics, pointer routing, animation,
// audio, rendering). Each module belongs to a stage; within every step of the frame, modules run in
// stage order, and in the order they were added within one stage.
#include <array>
#include <cstddef>
#include <string_view>

class GameObject;

/// Where a module runs among the others. The order of this table is the order of the modules in
/// every step of the frame; `engine.hpp` describes it, and a test holds the two together.
enum class ModuleStage {
    kPlatform,          // players and the window queue input
    kInput,             // the queued input is applied
    kInterfacePointer,  // the interface sees the pointer first
    kWorldPointer,      // the world gets what the interface left
    kPhysics,
    kAnimation,
    kRender,
    kEndOfFrame,  // audio and other work that needs the frame's time
};

inline constexpr std::array<std::string_view, 8> kModuleStageNames = {
    "platform",  "input",  "interface pointer", "world pointer", "physics",
    "animation", "render", "end of frame",
};
static_assert(kModuleStageNames.size() == static_cast<std::size_t>(ModuleStage::kEndOfFrame) + 1);

[[nodiscard]] constexpr std::string_view ModuleStageName(ModuleStage s) {
    return kModuleStageNames[static_cast<std::size_t>(s)];
}

/// A subsystem that joins the frame loop at fixed places, in the order of its stage.
class EngineModule {
  public:
    virtual ~EngineModule() = default;
    /// The stage the module belongs to; it does not change.
    [[nodiscard]] virtual ModuleStage Stage() const = 0;
    /// Read the platform: pointer, keys, window (the frame's poll step).
    virtual void Poll() {}
    /// One fixed physics step, after the components' physics ticks.
    virtual void PhysicsStep(float step) {}
    /// Pointer hooks.
    virtual void RoutePointer() {}
    /// Animators advance.
    virtual void Animate(float dt) {}
    /// Draw (only when the engine renders this frame).
    virtual void Render() {}
    /// After rendering: audio and other end-of-frame work that needs the frame's time.
    virtual void EndFrame(float dt) {}
    /// An object is about to be freed (its hooks have run).
    virtual void ObjectDestroyed(GameObject& obj) {}
    /// A new scene was built.
    virtual void SceneLoaded() {}
};
