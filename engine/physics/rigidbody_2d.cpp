/*
 * Reads and moves the body through its object's transform, keeping no position of its own, and
 * joins or leaves the body registry on enable and disable.
 */
#include "engine/physics/rigidbody_2d.hpp"

#include "engine/scene/game_object.hpp"

Rigidbody2D::Rigidbody2D() : id_(PhysicsRegistry<Rigidbody2D>::NextId()) {}

Vector2 Rigidbody2D::Position() const {
    Vector3 p = GetTransform().Position();
    return {p.x, p.y};
}

void Rigidbody2D::SetPosition(Vector2 p) {
    Transform& t = GetTransform();
    // Keeps the current z, which a 2D position cannot carry.
    t.SetPosition({p.x, p.y, t.Position().z});
}

void Rigidbody2D::OnEnable() {
    registered_ = true;
    PhysicsRegistry<Rigidbody2D>::Join(this);
}

void Rigidbody2D::OnDisable() {
    registered_ = false;
    PhysicsRegistry<Rigidbody2D>::Leave(this);
}
