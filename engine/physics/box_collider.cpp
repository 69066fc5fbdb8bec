#include "engine/physics/box_collider.hpp"

#include <cmath>

#include "engine/scene/game_object.hpp"

bool BoxCollider::IntersectRay(Vector3 origin, Vector3 direction, float maxDistance, float& distance,
                               Vector3& normal) const {
    const Transform& t = GetTransform();
    const Vector3 s = t.LossyScale();
    if (s.x == 0.0f || s.y == 0.0f || s.z == 0.0f) return false;  // flat: nothing to enter
    // In the box's own space the ray keeps its parameter: a point at world distance d maps to o + ld * d.
    const Vector3 o = t.InverseTransformPoint(origin);
    const Vector3 ld = t.InverseTransformPoint(origin + direction) - o;
    float enter = -Mathf::Infinity, leave = Mathf::Infinity;
    int enterAxis = -1;
    float enterSign = 0;
    bool inside = true;
    for (int i = 0; i < 3; ++i) {
        const float half = std::fabs(size[i]) * 0.5f;
        const float lo = center[i] - half, hi = center[i] + half;
        if (o[i] < lo || o[i] > hi) inside = false;
        if (std::fabs(ld[i]) < 1e-12f) {
            if (o[i] < lo || o[i] > hi) return false;
            continue;
        }
        float t1 = (lo - o[i]) / ld[i], t2 = (hi - o[i]) / ld[i];
        float sign = -1.0f;  // entering through the low face
        if (t1 > t2) std::swap(t1, t2), sign = 1.0f;
        if (t1 > enter) enter = t1, enterAxis = i, enterSign = sign;
        leave = std::min(leave, t2);
    }
    if (inside || enterAxis < 0 || enter > leave || enter < 0.0f || enter > maxDistance) return false;
    Vector3 n{};
    n[enterAxis] = enterSign / s[enterAxis];  // normals take the inverse scale
    distance = enter;
    normal = (t.Rotation() * n).normalized();
    return true;
}
