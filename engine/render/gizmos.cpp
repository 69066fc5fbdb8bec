/*
 * Splits debug shapes into coloured segments and collects them in one shared list through
 * DrawLine, where the on/off switch and the line limit are applied.
 */
#include "engine/render/gizmos.hpp"

#include <cmath>

#include "engine/core/class_wide.hpp"

void Gizmos::DrawLine(Vector3 from, Vector3 to) {
    if (!enabled_ || lines_.size() >= kMaxLines) return;
    ClassWide::Keep<&lines_>();
    lines_.push_back({from, to, color_});
}

void Gizmos::DrawWireSphere(Vector3 center, float radius) {
    if (!enabled_) return;
    constexpr int kSegments = 32;
    Vector3 prev = center + Vector3{radius, 0, 0};
    // Step 32 reaches a full turn, back at the first point, which closes the circle.
    for (int i = 1; i <= kSegments; ++i) {
        float a = static_cast<float>(i) / kSegments * 2.0f * Mathf::PI;
        Vector3 next = center + Vector3{std::cos(a) * radius, std::sin(a) * radius, 0};
        DrawLine(prev, next);
        prev = next;
    }
}

void Gizmos::DrawWireCube(Vector3 center, Vector3 size) {
    // size.z is not used: the outline lies at the centre's depth.
    Vector3 h = size * 0.5f;
    Vector3 a = center + Vector3{-h.x, -h.y, 0}, b = center + Vector3{h.x, -h.y, 0};
    Vector3 c = center + Vector3{h.x, h.y, 0}, d = center + Vector3{-h.x, h.y, 0};
    DrawLine(a, b), DrawLine(b, c), DrawLine(c, d), DrawLine(d, a);
}

void Gizmos::SetEnabled(bool on) {
    enabled_ = on;
    // Without this, lines recorded earlier would still be in the list.
    if (!on) lines_.clear();
}
