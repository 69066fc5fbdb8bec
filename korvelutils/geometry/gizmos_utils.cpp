/*
 * Turns rectangles and arcs into point lists and hands them to DrawPath, closed for a rectangle
 * and open for an arc.
 */
#include "korvelutils/geometry/gizmos_utils.hpp"

#include <array>
#include <cmath>

#include "engine/core/mathf.hpp"

namespace KorvelUtils::GizmosUtils {

void DrawRect(Vector3 position, Vector2 size, Quaternion rotation) {
    const float w = size.x / 2.0f, h = size.y / 2.0f;
    std::array<Vector3, 4> corners{{{w, h, 0}, {-w, h, 0}, {-w, -h, 0}, {w, -h, 0}}};
    for (Vector3& c : corners) c = rotation * c + position;
    DrawPath(corners, true);
}

void DrawArc(Vector3 center, float radius, Quaternion rotation, Vector3 axis, float arcAngle,
             float maxAmgleStep) {
    // Rounding up keeps each step within the limit: 90 degrees at 25 gives 4 steps of 22.5, so 5
    // points.
    const float steps = std::ceil(arcAngle / maxAmgleStep);
    // Stops infinity, NaN and negative counts before the conversion to int and the division by
    // segmentCount.
    if (!std::isfinite(steps) || steps < 1.0f) return;
    const int segmentCount = Mathf::WholeToInt(steps, "DrawArc segments");
    const Vector3 base = rotation * Vector3::forward() * radius;
    std::vector<Vector3> points;
    points.reserve(static_cast<std::size_t>(segmentCount) + 1);
    for (int i = 0; i <= segmentCount; ++i) {
        const float angle = arcAngle * static_cast<float>(i) / static_cast<float>(segmentCount);
        points.push_back(center + Quaternion::AngleAxis(angle, axis) * base);
    }
    DrawPath(points, false);
}

}  // namespace KorvelUtils::GizmosUtils
