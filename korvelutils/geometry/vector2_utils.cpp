/*
 * Evaluates 2D Bezier curves by forwarding: the linear case goes to Vector2::Lerp, the fixed
 * degrees and the span of points go to the detail helpers of bezier.hpp.
 */
#include "korvelutils/geometry/vector2_utils.hpp"

#include "korvelutils/geometry/bezier.hpp"

namespace KorvelUtils::Vector2Utils {

Vector2 InterpolateLinearBezier(Vector2 p1, Vector2 p2, float lerpValue) {
    return Vector2::Lerp(p1, p2, lerpValue);
}

Vector2 InterpolateQuadraticBezier(Vector2 p1, Vector2 p2, Vector2 p3, float lerpValue) {
    return detail::QuadraticBezier(p1, p2, p3, lerpValue);
}

Vector2 InterpolateCubicBezier(Vector2 p1, Vector2 p2, Vector2 p3, Vector2 p4, float lerpValue) {
    return detail::CubicBezier(p1, p2, p3, p4, lerpValue);
}

Vector2 InterpolateQuarticBezier(Vector2 p1, Vector2 p2, Vector2 p3, Vector2 p4, Vector2 p5,
                                 float lerpValue) {
    return detail::QuarticBezier(p1, p2, p3, p4, p5, lerpValue);
}

Vector2 InterpolateBezier(float lerpValue, std::span<const Vector2> p) {
    // The parameter comes first here but last in the helper, and the point count is not checked
    // before the call.
    return detail::EvaluateBezier(p, lerpValue);
}

}  // namespace KorvelUtils::Vector2Utils
