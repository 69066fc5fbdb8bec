#pragma once
// Rigidbody2D: puts its object (and the 2D colliders on it and its children) under 2D physics.
// There is no gravity and no drag. The velocity is the game's: contacts may push a body out of an
// overlap, but they never change the velocity it reads back, which stays what the game last wrote.
#include <vector>

#include "engine/core/vector.hpp"
#include "engine/physics/physics_registry.hpp"
#include "engine/scene/component.hpp"

enum class RigidbodyType2D {
    /// Moves by its velocity and is pushed out of solid overlaps.
    Dynamic,
    /// Moves by its velocity and is never pushed; pushes dynamic bodies; reports what it overlaps.
    Kinematic,
    /// Does not move by itself; its object's transform places it.
    Static,
};

/// Puts its object (and the 2D colliders on it and its children) under 2D physics.
class Rigidbody2D final : public Component {
  public:
    Rigidbody2D();
    [[nodiscard]] std::string_view TypeName() const override { return "Rigidbody2D"; }

    /// World units per second; kept exactly as set until the next SetVelocity.
    [[nodiscard]] Vector2 Velocity() const { return velocity_; }
    void SetVelocity(Vector2 v) { velocity_ = v; }
    /// The object's world position in x-y; always agrees with the transform, also in the frame in
    /// which the transform was moved.
    [[nodiscard]] Vector2 Position() const;
    /// Moves the object (its z stays); the physics world follows on its next step.
    void SetPosition(Vector2 p);
    [[nodiscard]] RigidbodyType2D BodyType() const { return bodyType_; }
    void SetBodyType(RigidbodyType2D t) { bodyType_ = t; }

    /// Whether the body takes part in the simulation now (enabled on an active object).
    [[nodiscard]] bool Simulated() const { return registered_; }
    /// A number unique to this body, growing in creation order.
    [[nodiscard]] unsigned long long Id() const { return id_; }
    /// Every simulated body, in the order they joined.
    static const std::vector<Rigidbody2D*>& All() { return PhysicsRegistry<Rigidbody2D>::All(); }
    /// Changes whenever a body joins or leaves the simulation.
    static unsigned long long RegistryVersion() { return PhysicsRegistry<Rigidbody2D>::Version(); }

    void OnEnable() override;
    void OnDisable() override;

  private:
    Vector2 velocity_{};
    RigidbodyType2D bodyType_ = RigidbodyType2D::Dynamic;
    bool registered_ = false;
    unsigned long long id_;
};
