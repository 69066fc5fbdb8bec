/*
 * A collider keeps one id for life but is listed only while enabled.
 */
#include "engine/physics/collider.hpp"

Collider::Collider() : id_(PhysicsRegistry<Collider>::NextId()) {}

void Collider::OnEnable() { PhysicsRegistry<Collider>::Join(this); }
void Collider::OnDisable() { PhysicsRegistry<Collider>::Leave(this); }
