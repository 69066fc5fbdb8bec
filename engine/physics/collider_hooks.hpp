#pragma once
// Delivering physics and pointer hooks: every enabled component of the objects that hear about a
// collider gets the call, each one guarded so that an exception is logged and the rest still run.
#include <cstddef>

#include "engine/physics/collider_2d.hpp"
#include "engine/physics/rigidbody_2d.hpp"
#include "engine/scene/engine.hpp"
#include "engine/scene/game_object.hpp"

/// Calls `fn(component)` as hook `hook` on the enabled components of `obj`. Components added by a
/// hook wait for the next one; an object that goes away mid-way (a scene built inside a hook) ends it.
template <typename Fn>
void SendObjectHook(GameObject& obj, const char* hook, Fn&& fn) {
    Ref<GameObject> keep(&obj);
    Engine& engine = Engine::Current();
    const auto& comps = obj.Components();
    const std::size_t n = comps.size();
    for (std::size_t i = 0; i < n; ++i) {
        if (!keep || i >= comps.size()) return;
        Component* c = comps[i].get();
        if (c->IsActiveAndEnabled()) engine.Guard(c, hook, [&] { fn(*c); });
    }
}

/// The object of the body a collider moves with, when that is not the collider's own object.
inline GameObject* BodyObjectApart(const Collider2D& collider) {
    Rigidbody2D* rb = collider.AttachedRigidbody();
    if (!rb || &rb->GetGameObject() == &collider.GetGameObject()) return nullptr;
    return &rb->GetGameObject();
}
