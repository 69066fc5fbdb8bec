/*
 * Evaluates 3D Bezier curves, samples them into point lists and measures those lists. The
 * Approximate functions call the matching Discretize function, which hands Sample a lambda that
 * evaluates the curve through the matching Interpolate function. Errors from a bad count or too
 * few points therefore surface unchanged from the length functions too.
 */
#include "korvelutils/geometry/vector3_utils.hpp"

#include <stdexcept>
#include <string>

#include "korvelutils/collections/vector_core.hpp"
#include "korvelutils/geometry/bezier.hpp"

namespace KorvelUtils::Vector3Utils {

Vector3 InterpolateLinearBezier(Vector3 p1, Vector3 p2, float lerpValue) {
    return Vector3::Lerp(p1, p2, lerpValue);
}

Vector3 InterpolateQuadraticBezier(Vector3 p1, Vector3 p2, Vector3 p3, float lerpValue) {
    return detail::QuadraticBezier(p1, p2, p3, lerpValue);
}

Vector3 InterpolateCubicBezier(Vector3 p1, Vector3 p2, Vector3 p3, Vector3 p4, float lerpValue) {
    return detail::CubicBezier(p1, p2, p3, p4, lerpValue);
}

Vector3 InterpolateQuarticBezier(Vector3 p1, Vector3 p2, Vector3 p3, Vector3 p4, Vector3 p5,
                                 float lerpValue) {
    return detail::QuarticBezier(p1, p2, p3, p4, p5, lerpValue);
}

Vector3 InterpolateBezier(float lerpValue, std::span<const Vector3> p) {
    return detail::EvaluateBezier(p, lerpValue);
}

namespace {

/// The curve read at t = i / (subdivisions + 1) for i = 0 .. subdivisions + 1.
template <typename Curve>
std::vector<Vector3> Sample(int subdivisions, Curve&& at) {
    // A count of -1 would read the curve at 0 / 0, a NaN point.
    if (subdivisions < 0)
        throw std::invalid_argument("Bezier sampling needs 0 or more subdivisions, got " +
                                    std::to_string(subdivisions));
    std::vector<Vector3> points;
    points.reserve(static_cast<std::size_t>(subdivisions) + 2);
    // Held as float so that i / steps is not an integer division, which would give 0 for every
    // point but the last.
    const float steps = static_cast<float>(subdivisions + 1);
    // The bound is inclusive, so the last t is exactly 1 and the end of the curve is sampled. With
    // 3 subdivisions steps is 4 and t runs 0, 0.25, 0.5, 0.75, 1.
    for (int i = 0; i <= subdivisions + 1; ++i) points.push_back(at(static_cast<float>(i) / steps));
    return points;
}

// Adds the straight distance between each point and the one before it, starting at index 1, so an
// empty or single-point list gives 0. For sampled curves the chords cut the bends: with 0
// subdivisions the result is just the distance between the two ends.
float PolylineLength(const std::vector<Vector3>& points) {
    float length = 0.0f;
    for (std::size_t i = 1; i < points.size(); ++i)
        length += VectorExtension::DistanceTo(points[i - 1], points[i]);
    return length;
}

}  // namespace

std::vector<Vector3> DiscretizeCubicBezier(Vector3 p1, Vector3 p2, Vector3 p3, Vector3 p4, int subdivisions) {
    return Sample(subdivisions, [&](float t) { return InterpolateCubicBezier(p1, p2, p3, p4, t); });
}

std::vector<Vector3> DiscretizeQuarticBezier(Vector3 p1, Vector3 p2, Vector3 p3, Vector3 p4, Vector3 p5,
                                             int subdivisions) {
    return Sample(subdivisions, [&](float t) { return InterpolateQuarticBezier(p1, p2, p3, p4, p5, t); });
}

std::vector<Vector3> DiscretizeBezier(std::span<const Vector3> p, int subdivisions) {
    // Checked before Sample runs, so with both too few points and a negative count this is the
    // error reported.
    if (p.size() < 2) throw std::invalid_argument("a Bezier curve needs at least two control points");
    // Capturing by reference is fine because Sample calls the lambda only before it returns.
    return Sample(subdivisions, [&](float t) { return InterpolateBezier(t, p); });
}

float ApproximateCubicBezierLength(Vector3 p1, Vector3 p2, Vector3 p3, Vector3 p4, int subdivisions) {
    return PolylineLength(DiscretizeCubicBezier(p1, p2, p3, p4, subdivisions));
}

float ApproximateQuarticBezierLength(Vector3 p1, Vector3 p2, Vector3 p3, Vector3 p4, Vector3 p5,
                                     int subdivisions) {
    return PolylineLength(DiscretizeQuarticBezier(p1, p2, p3, p4, p5, subdivisions));
}

float ApproximateBezierLength(std::span<const Vector3> p, int subdivisions) {
    return PolylineLength(DiscretizeBezier(p, subdivisions));
}

}  // namespace KorvelUtils::Vector3Utils
