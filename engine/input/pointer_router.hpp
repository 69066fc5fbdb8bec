#pragma once
// PointerRouter: delivers the pointer hooks to the world's colliders (2D and 3D) under the pointer,
// after the user interface has had its turn.
//
// Each frame: exit on the collider the pointer left, enter on the one it reached, over on the one it
// is over (every frame), down on it when the primary button went down, and up when the button went
// up, to whatever received the down, wherever the pointer is now. When the user interface caught the
// pointer this frame (Input::PointerOverUI) the world gets no enter, over or down, but a pending up
// still reaches its object. The hooks go to the enabled components of the collider's object and, for
// a 2D collider on a child of its body, of the body's object too.
#include "engine/core/vector.hpp"
#include "engine/physics/physics_2d.hpp"
#include "engine/scene/engine_module.hpp"
#include "engine/scene/object.hpp"

class Component;
class GameObject;

/// Delivers the pointer hooks to the world's colliders (2D and 3D) under the pointer, after the user
/// interface has had its turn.
class PointerRouter final : public EngineModule {
  public:
    [[nodiscard]] ModuleStage Stage() const override { return ModuleStage::kWorldPointer; }
    /// Layers whose colliders catch the pointer.
    int layerMask = Physics2D::AllLayers;

    void RoutePointer() override;

    /// The collider (a Collider2D or a 3D Collider) that catches a screen point through the main
    /// camera: the one nearest the camera, the latest created on a tie; triggers count. nullptr when
    /// there is no main camera or nothing is there.
    static Component* ColliderUnder(Vector2 screenPoint, int layerMask = Physics2D::AllLayers);
    /// The collider the pointer is over now; nullptr when none.
    [[nodiscard]] Component* Hovered() const { return hovered_.collider.Get(); }

  private:
    struct Target {
        Ref<Component> collider;
        Ref<GameObject> own;
        Ref<GameObject> body;  // a 2D collider's body object, when it is another object
    };
    static Target TargetOf(Component* collider);
    template <typename Fn>
    static void Send(const Target& t, const char* hook, Fn&& fn);

    Target hovered_;
    Target pressed_;
};
