#include "engine/input/pointer_router.hpp"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/input/input.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/collider_hooks.hpp"
#include "engine/physics/physics.hpp"
#include "engine/physics/physics_module.hpp"
#include "engine/physics/physics_world_2d.hpp"
#include "engine/render/camera.hpp"

Component* PointerRouter::ColliderUnder(Vector2 screenPoint, int layerMask) {
    Camera* cam = Camera::main();
    if (!cam) return nullptr;
    const Vector3 nearPoint = cam->ScreenToWorldPoint({screenPoint.x, screenPoint.y, cam->nearClipPlane});
    const Vector3 farPoint = cam->ScreenToWorldPoint({screenPoint.x, screenPoint.y, cam->farClipPlane});
    const Vector3 dir = (farPoint - nearPoint).normalized();
    const float length = (farPoint - nearPoint).magnitude();
    if (dir == Vector3::zero()) return nullptr;

    Component* best = nullptr;
    float bestDepth = Mathf::Infinity;
    if (PhysicsModule* physics = PhysicsModule::Find()) {
        // 2D colliders lie in x-y planes: take the point where the ray meets z = 0 (for the game's
        // orthographic cameras along z every plane gives the same x and y).
        Vector3 p = nearPoint;
        if (std::fabs(dir.z) > 1e-6f) p = nearPoint + dir * (-nearPoint.z / dir.z);
        auto found = physics->World2D().OverlapPointAll({p.x, p.y}, layerMask, -Mathf::Infinity,
                                                        Mathf::Infinity, true);
        for (Collider2D* c : found) {  // smallest z first, latest created first on a tie
            const float depth = Vector3::Dot(c->GetTransform().Position() - nearPoint, dir);
            if (depth < 0.0f) continue;  // behind the camera
            if (depth < bestDepth) best = c, bestDepth = depth;
        }
    }
    if (RaycastHit hit =
            Physics::Raycast(nearPoint, dir, length, layerMask, QueryTriggerInteraction::Collide);
        hit && hit.distance < bestDepth)
        best = hit.collider.Get();
    return best;
}

PointerRouter::Target PointerRouter::TargetOf(Component* collider) {
    Target t;
    if (!collider) return t;
    t.collider = collider;
    t.own = Ref<GameObject>(&collider->GetGameObject());
    if (auto* c2 = dynamic_cast<Collider2D*>(collider)) t.body = Ref<GameObject>(BodyObjectApart(*c2));
    return t;
}

template <typename Fn>
void PointerRouter::Send(const Target& t, const char* hook, Fn&& fn) {
    if (GameObject* own = t.own.Get()) SendObjectHook(*own, hook, fn);
    if (GameObject* body = t.body.Get()) SendObjectHook(*body, hook, fn);
}

void PointerRouter::RoutePointer() {
    const Vector3 mp = Input::mousePosition();
    Component* hit = Input::PointerOverUI() ? nullptr : ColliderUnder({mp.x, mp.y}, layerMask);

    // A hovered collider that went away (its object may stay) counts as left.
    if (hovered_.collider.Get() != hit || (!hit && (hovered_.own || hovered_.body))) {
        const Target left = std::exchange(hovered_, TargetOf(hit));
        Send(left, "OnPointerExit", [](Component& c) { c.OnPointerExit(); });
        Send(hovered_, "OnPointerEnter", [](Component& c) { c.OnPointerEnter(); });
    }
    // A hook above may have switched the collider off; the world still saw it under the pointer.
    const Target over = hovered_;
    if (over.collider) Send(over, "OnPointerOver", [](Component& c) { c.OnPointerOver(); });
    if (Input::GetMouseButtonDown(0)) {
        pressed_ = over.collider ? over : Target{};
        Send(pressed_, "OnPointerDown", [](Component& c) { c.OnPointerDown(); });
    }
    if (Input::GetMouseButtonUp(0)) {
        const Target released = std::exchange(pressed_, Target{});
        Send(released, "OnPointerUp", [](Component& c) { c.OnPointerUp(); });
    }
}
