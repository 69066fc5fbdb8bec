#pragma once
#include "engine/core/vector.hpp"

/// A plane of unit `normal` at signed `distance` from the origin.
struct Plane {
    Vector3 normal{0, 1, 0};
    float distance = 0;

    constexpr Plane() = default;
    Plane(Vector3 inNormal, Vector3 inPoint) : normal(inNormal.normalized()) {
        distance = -Vector3::Dot(normal, inPoint);
    }
    Plane(Vector3 inNormal, float d) : normal(inNormal.normalized()), distance(d) {}
    /// dot(normal, p) + distance; no tolerance.
    [[nodiscard]] constexpr float GetDistanceToPoint(Vector3 p) const {
        return Vector3::Dot(normal, p) + distance;
    }
    [[nodiscard]] constexpr bool GetSide(Vector3 p) const { return GetDistanceToPoint(p) > 0.0f; }
    [[nodiscard]] constexpr Vector3 ClosestPointOnPlane(Vector3 p) const {
        return p - normal * GetDistanceToPoint(p);
    }
};
