/*
 * Registers 2D colliders while they are enabled and finds the body each one moves with.
 */
#include "engine/physics/collider_2d.hpp"

#include "engine/physics/rigidbody_2d.hpp"
#include "engine/scene/game_object.hpp"

Collider2D::Collider2D() : id_(PhysicsRegistry<Collider2D>::NextId()) {}

Rigidbody2D* Collider2D::AttachedRigidbody() const {
    // The climb starts at the collider's own object and passes over bodies that are not simulated.
    for (const Transform* t = &GetTransform(); t; t = t->Parent())
        for (const auto& c : t->GetGameObject().Components())
            if (auto* rb = dynamic_cast<Rigidbody2D*>(c.get()); rb && rb->Simulated()) return rb;
    return nullptr;
}

void Collider2D::OnEnable() { PhysicsRegistry<Collider2D>::Join(this); }
void Collider2D::OnDisable() { PhysicsRegistry<Collider2D>::Leave(this); }
