/*
 * Measures angles between vectors in degrees. The 2D and 3D forms both pass a dot product and
 * squared lengths to one shared helper, and the signed forms take their sign from a cross product.
 */
#include "engine/core/vector.hpp"

#include <cmath>

namespace {
float UnsignedAngle(float dot, float sqrA, float sqrB) {
    float d = std::sqrt(sqrA * sqrB);
    if (d < 1e-15f) return 0.0f;
    // Rounding can push the quotient slightly past 1, where acos would return NaN.
    float c = Mathf::Clamp(dot / d, -1.0f, 1.0f);
    float radians = static_cast<float>(std::acos(static_cast<double>(c)));
    return radians * Mathf::Rad2Deg;
}
}  // namespace

float Vector2::Angle(Vector2 a, Vector2 b) {
    return UnsignedAngle(Dot(a, b), a.sqrMagnitude(), b.sqrMagnitude());
}

float Vector2::SignedAngle(Vector2 a, Vector2 b) {
    float angle = Angle(a, b);
    return (a.x * b.y - a.y * b.x) >= 0.0f ? angle : -angle;
}

float Vector3::Angle(Vector3 a, Vector3 b) {
    return UnsignedAngle(Dot(a, b), a.sqrMagnitude(), b.sqrMagnitude());
}

float Vector3::SignedAngle(Vector3 a, Vector3 b, Vector3 axis) {
    float angle = Angle(a, b);
    Vector3 c = Cross(a, b);
    float s = axis.x * c.x + axis.y * c.y + axis.z * c.z;
    return s >= 0.0f ? angle : -angle;
}
