/*
 * Tests a point against a plane by its signed distance, and lifts 2D points into 3D with a
 * rotation built from the plane's normal.
 */
#include "korvelutils/geometry/plane_extension.hpp"

#include "engine/core/quaternion.hpp"

namespace KorvelUtils::PlaneExtension {

bool ContainsPoint(Plane plane, Vector3 point) { return plane.GetDistanceToPoint(point) == 0.0f; }

Vector3 TransformPoint(Plane plane, Vector2 point) {
    Quaternion r = Quaternion::FromToRotation(Vector3::forward(), plane.normal);
    return r * Vector3{point.x, point.y, plane.distance};
}

}  // namespace KorvelUtils::PlaneExtension
