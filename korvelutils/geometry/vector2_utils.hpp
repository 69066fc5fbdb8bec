#pragma once
// Vector2Utils: Bezier interpolation of 2D points. Every lerp clamps its parameter to [0, 1].
#include <span>
#include <vector>

#include "engine/core/vector.hpp"

namespace KorvelUtils::Vector2Utils {

[[nodiscard]] Vector2 InterpolateLinearBezier(Vector2 p1, Vector2 p2, float lerpValue);
[[nodiscard]] Vector2 InterpolateQuadraticBezier(Vector2 p1, Vector2 p2, Vector2 p3, float lerpValue);
[[nodiscard]] Vector2 InterpolateCubicBezier(Vector2 p1, Vector2 p2, Vector2 p3, Vector2 p4, float lerpValue);
[[nodiscard]] Vector2 InterpolateQuarticBezier(Vector2 p1, Vector2 p2, Vector2 p3, Vector2 p4, Vector2 p5,
                                               float lerpValue);
/// De Casteljau evaluation over any number of points (an array or a list); fewer than two points
/// is an error (std::invalid_argument).
[[nodiscard]] Vector2 InterpolateBezier(float lerpValue, std::span<const Vector2> p);
[[nodiscard]] inline Vector2 InterpolateBezier(float lerpValue, const std::vector<Vector2>& p) {
    return InterpolateBezier(lerpValue, std::span<const Vector2>(p));
}

}  // namespace KorvelUtils::Vector2Utils
