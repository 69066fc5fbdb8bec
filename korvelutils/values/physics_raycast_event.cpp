/*
 * Casts one ray per call and, when the hit passes the tag filter, passes it on to the four hit
 * events.
 */
#include "korvelutils/values/physics_raycast_event.hpp"

#include "engine/physics/collider.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/transform.hpp"
#include "korvelutils/values/tag_restriction.hpp"

namespace KorvelUtils {

void PhysicsRaycastEvent::InvokeRaycast() const {
    const Transform& t = GetTransform();
    const RaycastHit hit =
        Physics::Raycast(t.Position(), t.Forward(), maxDistance, layerMask, triggerInteraction);
    // The miss test comes first because the filter dereferences hit.collider.
    if (!hit || !PassesTagRestriction(compareTag, tagRestriction, *hit.collider)) return;
    events.Raise(hit.point, hit.distance, hit.normal, hit.gameObject.Get());
}

}  // namespace KorvelUtils
