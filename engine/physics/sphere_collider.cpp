/*
 * Tests a ray against the ball in world space by solving for the nearer crossing; the direction
 * must have unit length, as the quadratic drops its squared length.
 */
#include "engine/physics/sphere_collider.hpp"

#include <algorithm>
#include <cmath>

#include "engine/scene/game_object.hpp"

bool SphereCollider::IntersectRay(Vector3 origin, Vector3 direction, float maxDistance, float& distance,
                                  Vector3& normal) const {
    const Transform& t = GetTransform();
    const Vector3 s = t.LossyScale();
    const float r = std::fabs(radius) * std::max({std::fabs(s.x), std::fabs(s.y), std::fabs(s.z)});
    if (r <= 0.0f) return false;
    const Vector3 c = t.TransformPoint(center);
    const Vector3 oc = origin - c;
    const float b = Vector3::Dot(oc, direction);
    const float cc = Vector3::Dot(oc, oc) - r * r;
    if (cc < 0.0f) return false;  // starts inside
    const float disc = b * b - cc;
    if (disc < 0.0f) return false;
    // The smaller root is the entry point: from 5 away with radius 1, b = -5, cc = 24, disc = 1,
    // hit = 4.
    const float hit = -b - std::sqrt(disc);
    if (hit < 0.0f || hit > maxDistance) return false;
    distance = hit;
    normal = ((origin + direction * hit) - c).normalized();
    return true;
}
