/*
 * Casts a 2D ray from the object's transform and raises the hit events if something was struck and
 * its collider passes the tag filter.
 */
#include "korvelutils/values/physics_2d_raycast_event.hpp"

#include "engine/physics/collider_2d.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/transform.hpp"
#include "korvelutils/values/tag_restriction.hpp"

namespace KorvelUtils {

void Physics2DRaycastEvent::InvokeRaycast() const {
    const Transform& t = GetTransform();
    const Vector3 origin = t.Position();
    const Vector3 up = t.Up();
    const RaycastHit2D hit =
        Physics2D::Raycast({origin.x, origin.y}, {up.x, up.y}, distance, layerMask, minDepth, maxDepth);
    // The hit is tested first because the collider is dereferenced for the tag check.
    if (!hit || !PassesTagRestriction(compareTag, tagRestriction, *hit.collider)) return;
    events.Raise({hit.point.x, hit.point.y, 0}, hit.distance, {hit.normal.x, hit.normal.y, 0},
                 hit.gameObject.Get());
}

}  // namespace KorvelUtils
