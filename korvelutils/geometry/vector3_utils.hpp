#pragma once
// Vector3Utils: 3D Bezier curves: evaluation, sampling into point lists and approximate length.
// Every lerp clamps its parameter to [0, 1].
#include <span>
#include <vector>

#include "engine/core/vector.hpp"

namespace KorvelUtils::Vector3Utils {

[[nodiscard]] Vector3 InterpolateLinearBezier(Vector3 p1, Vector3 p2, float lerpValue);
[[nodiscard]] Vector3 InterpolateQuadraticBezier(Vector3 p1, Vector3 p2, Vector3 p3, float lerpValue);
[[nodiscard]] Vector3 InterpolateCubicBezier(Vector3 p1, Vector3 p2, Vector3 p3, Vector3 p4, float lerpValue);
[[nodiscard]] Vector3 InterpolateQuarticBezier(Vector3 p1, Vector3 p2, Vector3 p3, Vector3 p4, Vector3 p5,
                                               float lerpValue);
/// De Casteljau evaluation over any number of points; fewer than two is std::invalid_argument.
[[nodiscard]] Vector3 InterpolateBezier(float lerpValue, std::span<const Vector3> p);
[[nodiscard]] inline Vector3 InterpolateBezier(float lerpValue, const std::vector<Vector3>& p) {
    return InterpolateBezier(lerpValue, std::span<const Vector3>(p));
}

/// `subdivisions + 2` points of the curve at t = i / (subdivisions + 1): both ends and
/// `subdivisions` points between. A negative count is std::invalid_argument.
[[nodiscard]] std::vector<Vector3> DiscretizeCubicBezier(Vector3 p1, Vector3 p2, Vector3 p3, Vector3 p4,
                                                         int subdivisions);
[[nodiscard]] std::vector<Vector3> DiscretizeQuarticBezier(Vector3 p1, Vector3 p2, Vector3 p3, Vector3 p4,
                                                           Vector3 p5, int subdivisions);
[[nodiscard]] std::vector<Vector3> DiscretizeBezier(std::span<const Vector3> p, int subdivisions);

/// Length of the open polyline through the samples of the matching Discretize call.
[[nodiscard]] float ApproximateCubicBezierLength(Vector3 p1, Vector3 p2, Vector3 p3, Vector3 p4,
                                                 int subdivisions);
[[nodiscard]] float ApproximateQuarticBezierLength(Vector3 p1, Vector3 p2, Vector3 p3, Vector3 p4, Vector3 p5,
                                                   int subdivisions);
[[nodiscard]] float ApproximateBezierLength(std::span<const Vector3> p, int subdivisions);

}  // namespace KorvelUtils::Vector3Utils
