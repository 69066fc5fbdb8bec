#pragma once
// PlaneExtension: point tests and mapping on a plane.
#include "engine/core/plane.hpp"

namespace KorvelUtils::PlaneExtension {

/// True exactly when the signed distance of `point` is 0.0; there is no tolerance.
[[nodiscard]] bool ContainsPoint(Plane plane, Vector3 point);
/// The 2D `point` placed in the plane's frame: (x, y, distance) turned by the shortest rotation
/// from (0, 0, 1) onto the normal. A normal of exactly (0, 0, -1) turns half a circle about y.
[[nodiscard]] Vector3 TransformPoint(Plane plane, Vector2 point);

}  // namespace KorvelUtils::PlaneExtension
