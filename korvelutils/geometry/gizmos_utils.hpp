#pragma once
// GizmosUtils: debug drawing of paths, rectangles and arcs as gizmo lines (recorded only while
// gizmos are shown).
#include <ranges>
#include <vector>

#include "engine/core/quaternion.hpp"
#include "engine/core/vector.hpp"
#include "engine/render/gizmos.hpp"

namespace KorvelUtils::GizmosUtils {

/// A line between each consecutive pair of `path`; with `ciclic` also from the last point back to
/// the first. Fewer than two points draw nothing.
template <std::ranges::forward_range L>
requires std::convertible_to<std::ranges::range_reference_t<L>, Vector3>
void DrawPath(const L& path, bool ciclic) {
    auto it = std::ranges::begin(path);
    const auto end = std::ranges::end(path);
    if (it == end) return;
    const Vector3 first = *it;
    Vector3 previous = first;
    bool several = false;
    for (++it; it != end; ++it) {
        const Vector3 next = *it;
        Gizmos::DrawLine(previous, next);
        previous = next;
        several = true;
    }
    if (ciclic && several) Gizmos::DrawLine(previous, first);
}

/// The outline of a rectangle of `size` centred on `position`, turned by `rotation`.
void DrawRect(Vector3 position, Vector2 size, Quaternion rotation);

/// An arc of `arcAngle` degrees about `axis`, starting at `rotation` applied to (0, 0, radius) from
/// `center`, as a polyline of equal steps of at most `maxAmgleStep` degrees. An arc whose step count
/// is not a positive finite number (a zero angle or a zero step) draws nothing.
void DrawArc(Vector3 center, float radius, Quaternion rotation, Vector3 axis, float arcAngle,
             float maxAmgleStep);

}  // namespace KorvelUtils::GizmosUtils
