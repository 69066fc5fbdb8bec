/*
 * Builds a polyline as a strip of triangles, leaving the drawing itself to the virtual
 * DrawTriangles. Each point yields two vertices, one on either side of the line, and each segment
 * joins two such pairs with two triangles.
 */
#include "engine/render/painter.hpp"

#include <cmath>

namespace {
// Turns the direction from a to b a quarter turn and gives it length 1: (10, 0) becomes (0, 1).
// Points that coincide give zero, so nothing is divided by zero.
Vector2 Normal(Vector2 a, Vector2 b) {
    Vector2 d = b - a;
    float len = std::sqrt(d.x * d.x + d.y * d.y);
    return len > 1e-6f ? Vector2{-d.y / len, d.x / len} : Vector2{0, 0};
}
}  // namespace

void Painter::DrawPolyline(std::span<const Vector2> points, std::span<const float> widths,
                           std::span<const Color> colors, bool loop) {
    const std::size_t n = points.size();
    if (n < 2 || widths.size() != n || colors.size() != n) return;
    // With two points a closing segment would only retrace the first, so the strip stays open.
    const bool closed = loop && n > 2;
    const std::size_t segments = closed ? n : n - 1;
    // The offset of each point from the centre line: the mean of its neighbouring segments' normals,
    // lengthened so that the strip keeps its width at the corner (limited for very sharp turns).
    stripVertices_.clear();
    for (std::size_t i = 0; i < n; ++i) {
        bool hasPrev = i > 0 || closed, hasNext = i + 1 < n || closed;
        Vector2 nPrev = hasPrev ? Normal(points[(i + n - 1) % n], points[i]) : Vector2{0, 0};
        Vector2 nNext = hasNext ? Normal(points[i], points[(i + 1) % n]) : Vector2{0, 0};
        Vector2 m = nPrev + nNext;
        float len = std::sqrt(m.x * m.x + m.y * m.y);
        Vector2 offset{0, 0};
        if (len > 1e-6f) {
            m = m / len;
            Vector2 ref = (nNext.x != 0 || nNext.y != 0) ? nNext : nPrev;
            float cosHalf = m.x * ref.x + m.y * ref.y;
            // At a right-angle corner cosHalf is about 0.707, so a width of 4 gives an offset of 2
            // * 1.414 = 2.83. The cap of 2 holds the offset to one full width.
            float scale = cosHalf > 0.5f ? 1.0f / cosHalf : 2.0f;
            offset = m * (widths[i] * 0.5f * scale);
        }
        stripVertices_.push_back({{points[i].x + offset.x, points[i].y + offset.y}, colors[i], {0, 0}});
        stripVertices_.push_back({{points[i].x - offset.x, points[i].y - offset.y}, colors[i], {0, 0}});
    }
    stripIndices_.clear();
    for (std::size_t s = 0; s < segments; ++s) {
        // Point i owns vertices 2i and 2i + 1. In a loop of 4 points the last segment has a = 6
        // and wraps to b = 0.
        int a = static_cast<int>(2 * s), b = static_cast<int>(2 * ((s + 1) % n));
        stripIndices_.insert(stripIndices_.end(), {a, a + 1, b, b, a + 1, b + 1});
    }
    DrawTriangles(nullptr, stripVertices_, stripIndices_);
}
