#pragma once
// RandomUtils: random vectors in boxes and random points in triangles and discs. Every component
// is one float draw of the shared generator, in a fixed order, so a seeded run repeats its points.
#include "engine/core/rect.hpp"
#include "engine/core/vector.hpp"

namespace KorvelUtils::RandomUtils {

/// x then y, each drawn in [0, 1].
[[nodiscard]] Vector2 RandomVector2();
/// A point of the rectangle: x between its smallest and largest x, then y likewise.
[[nodiscard]] Vector2 RandomVector2(const Rect& range);
/// Each component drawn between the matching components of min and max, x first.
[[nodiscard]] Vector2 RandomVector2(Vector2 min, Vector2 max);
/// A point spread evenly over the triangle origin, origin + u, origin + v.
[[nodiscard]] Vector2 RandomPointInTriangle(Vector2 origin, Vector2 u, Vector2 v);
[[nodiscard]] Vector3 RandomPointInTriangle(Vector3 origin, Vector3 u, Vector3 v);
/// A point spread evenly over the disc of `radius` around origin.
[[nodiscard]] Vector2 RandomPointInCircle(Vector2 origin, float radius);
/// A point of the box from -halfSize to halfSize.
[[nodiscard]] Vector3 RandomVector3(Vector3 halfSize);
/// Each component drawn between the matching components of min and max, in the order x, y, z.
[[nodiscard]] Vector3 RandomVector3(Vector3 min, Vector3 max);

}  // namespace KorvelUtils::RandomUtils
