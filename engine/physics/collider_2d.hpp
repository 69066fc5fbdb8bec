#pragma once
// Collider2D: a 2D shape on a scene object, solid or a trigger. It belongs to the nearest simulated
// Rigidbody2D on its object or an ancestor; without one it is a static collider placed by its own
// transform. Its object's layer decides what it meets (Physics2D's collision matrix); its shape also
// serves pointer hit-testing and ray casts.
#include <vector>

#include "engine/core/vector.hpp"
#include "engine/physics/physics_registry.hpp"
#include "engine/scene/component.hpp"

class Rigidbody2D;

/// The shape of a collider in its own object's space, before the object's scale.
struct ColliderShape2D {
    enum class Kind { Box, Circle };
    Kind kind = Kind::Box;
    Vector2 offset{};
    Vector2 size{1, 1};   // box: full width and height
    float radius = 0.5f;  // circle
    bool operator==(const ColliderShape2D&) const = default;
};

/// A 2D shape on a scene object, solid or a trigger.
class Collider2D : public Component {
  public:
    /// A trigger reports overlaps (trigger hooks) and never pushes; a solid collider reports contacts.
    bool isTrigger = false;
    /// Centre of the shape in the object's local space.
    Vector2 offset{};

    [[nodiscard]] bool IsTrigger() const { return isTrigger; }
    void SetIsTrigger(bool t) { isTrigger = t; }
    [[nodiscard]] Vector2 Offset() const { return offset; }
    void SetOffset(Vector2 o) { offset = o; }

    /// The body this collider moves with: the first simulated Rigidbody2D on its object or an
    /// ancestor; nullptr for a static collider.
    [[nodiscard]] Rigidbody2D* AttachedRigidbody() const;
    /// The shape to simulate, in the object's local space.
    [[nodiscard]] virtual ColliderShape2D LocalShape() const = 0;

    /// A number unique to this collider, growing in creation order (later colliders are on top
    /// when two are at the same depth).
    [[nodiscard]] unsigned long long Id() const { return id_; }
    /// Every collider enabled on an active object, in the order they joined.
    static const std::vector<Collider2D*>& All() { return PhysicsRegistry<Collider2D>::All(); }
    /// Changes whenever a collider joins or leaves.
    static unsigned long long RegistryVersion() { return PhysicsRegistry<Collider2D>::Version(); }

    void OnEnable() override;
    void OnDisable() override;

  protected:
    Collider2D();

  private:
    unsigned long long id_;
};
