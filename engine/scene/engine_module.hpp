#pragma once
// A subsystem that joins the frame loop at fixed places (physics, pointer routing, animation,
// audio, rendering). Modules run in the order they were added.
class GameObject;

/// A subsystem that joins the frame loop at fixed places; modules run in the order they were added.
class EngineModule {
  public:
    virtual ~EngineModule() = default;
    /// 1. Read the platform: pointer, keys, window.
    virtual void Poll() {}
    /// 2. One fixed physics step, after the components' physics ticks.
    virtual void PhysicsStep(float step) {}
    /// 3. Pointer hooks.
    virtual void RoutePointer() {}
    /// 8. Animators advance.
    virtual void Animate(float dt) {}
    /// 9. Draw (only when the engine renders this frame).
    virtual void Render() {}
    /// After rendering: audio and other end-of-frame work that needs the frame's time.
    virtual void EndFrame(float dt) {}
    /// An object is about to be freed (its hooks have run).
    virtual void ObjectDestroyed(GameObject& obj) {}
    /// A new scene was built.
    virtual void SceneLoaded() {}
};
