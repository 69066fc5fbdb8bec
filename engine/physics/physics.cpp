/*
 * Casts a 3D ray by testing the listed colliders one by one, shrinking the reach to the best hit
 * so far.
 */
#include "engine/physics/physics.hpp"

#include "engine/physics/collider.hpp"
#include "engine/physics/layer_mask.hpp"
#include "engine/scene/game_object.hpp"

RaycastHit Physics::Raycast(Vector3 origin, Vector3 direction, float maxDistance, int layerMask,
                            QueryTriggerInteraction triggers) {
    const Vector3 d = direction.normalized();
    // Negated so that a NaN distance also returns an empty hit.
    if (!(maxDistance > 0.0f) || d == Vector3::zero()) return {};
    const bool hitTriggers = triggers == QueryTriggerInteraction::Collide ||
                             (triggers == QueryTriggerInteraction::UseGlobal && queriesHitTriggers);
    Collider* best = nullptr;
    float bestDistance = maxDistance;
    Vector3 bestNormal{};
    for (Collider* c : Collider::All()) {
        if (c->isTrigger && !hitTriggers) continue;
        if (!LayerInMask(c->GetGameObject().Layer(), layerMask)) continue;
        float dist = 0;
        Vector3 n{};
        if (!c->IntersectRay(origin, d, bestDistance, dist, n)) continue;
        // bestDistance was the limit given to IntersectRay, so a hit is no farther than the best
        // and the id only settles ties: with a best at 5, another hit at 5 wins if its collider
        // was created later.
        if (!best || dist < bestDistance || c->Id() > best->Id())
            best = c, bestDistance = dist, bestNormal = n;
    }
    if (!best) return {};
    RaycastHit hit;
    hit.point = origin + d * bestDistance;
    hit.distance = bestDistance;
    hit.normal = bestNormal;
    hit.collider = best;
    hit.gameObject = Ref<GameObject>(&best->GetGameObject());
    return hit;
}
