#pragma once
#include "engine/core/vector.hpp"
#include "korvelutils/values/typed_events.hpp"

namespace KorvelUtils {

/// What a ray-cast component reports about its hit, raised in this order.
struct RaycastHitEvents {
    Vector3Event setHitPoint;
    FloatEvent setHitDistance;
    Vector3Event setHitNormal;
    GameObjectEvent setHitObject;

    void Raise(Vector3 point, float distance, Vector3 normal, GameObject* object) const {
        setHitPoint.Invoke(point);
        setHitDistance.Invoke(distance);
        setHitNormal.Invoke(normal);
        setHitObject.Invoke(object);
    }
};

}  // namespace KorvelUtils
