#pragma once
// Physics: 3D ray casts against the SphereCollider and BoxCollider components.
#include "engine/core/mathf.hpp"
#include "engine/core/vector.hpp"
#include "engine/scene/object.hpp"

class Collider;
class GameObject;

/// Whether a 3D query sees trigger colliders.
enum class QueryTriggerInteraction {
    /// Follow Physics::queriesHitTriggers.
    UseGlobal,
    Ignore,
    Collide,
};

/// The first thing a 3D ray met; empty when nothing was hit.
struct RaycastHit {
    Vector3 point{};
    float distance = 0;
    Vector3 normal{};
    Ref<Collider> collider;
    Ref<GameObject> gameObject;
    explicit operator bool() const { return static_cast<bool>(collider); }
};

/// 3D ray casts against the SphereCollider and BoxCollider components.
class Physics {
  public:
    static constexpr int AllLayers = ~0;
    /// The global trigger rule that QueryTriggerInteraction::UseGlobal follows.
    static inline bool queriesHitTriggers = true;

    /// The closest collider along the ray from `origin` in `direction` (any length) within
    /// `maxDistance`, on a layer of `layerMask`; the latest created on a tie. A ray that starts inside
    /// a collider does not hit it.
    static RaycastHit Raycast(Vector3 origin, Vector3 direction, float maxDistance = Mathf::Infinity,
                              int layerMask = AllLayers,
                              QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
};
