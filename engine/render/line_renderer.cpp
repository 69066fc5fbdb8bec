/*
 * Stores a line's points and, on each Draw, converts them to pixels with a width and a tinted
 * colour per point before handing them to the painter.
 */
#include "engine/render/line_renderer.hpp"

#include <stdexcept>
#include <string>

#include "engine/render/painter.hpp"
#include "engine/scene/transform.hpp"

void LineRenderer::SetPositionCount(int count) {
    // Checked before the cast, which would turn -1 into a huge size.
    if (count < 0) throw std::invalid_argument("LineRenderer.SetPositionCount: the count cannot be negative");
    positions_.resize(static_cast<std::size_t>(count), Vector3::zero());
}

void LineRenderer::CheckIndex(int index, const char* what) const {
    if (index < 0 || index >= positionCount())
        throw std::out_of_range(std::string("LineRenderer.") + what + ": index " + std::to_string(index) +
                                " is outside the " + std::to_string(positionCount()) + " points");
}

Vector3 LineRenderer::GetPosition(int index) const {
    CheckIndex(index, "GetPosition");
    return positions_[static_cast<std::size_t>(index)];
}

void LineRenderer::SetPosition(int index, Vector3 position) {
    CheckIndex(index, "SetPosition");
    positions_[static_cast<std::size_t>(index)] = position;
}

void LineRenderer::Draw(Painter& painter) {
    const std::size_t n = positions_.size();
    // One point makes no line, and this also keeps n - 1 below from being zero.
    if (n < 2) return;
    const Color tint = DrawMaterial().GetColor();
    const Transform& t = GetTransform();
    const WorldView& view = painter.View();
    points_.resize(n);
    widths_.resize(n);
    colors_.resize(n);
    for (std::size_t i = 0; i < n; ++i) {
        // The fraction goes by index, not by distance: with 5 points and widths from 0.1 to 0.5,
        // point 1 has f = 0.25 and width 0.2, however far apart the points lie.
        const float f = static_cast<float>(i) / static_cast<float>(n - 1);
        const Vector3 world = useWorldSpace ? positions_[i] : t.TransformPoint(positions_[i]);
        points_[i] = view.ToPixels(world);
        widths_[i] = Mathf::LerpUnclamped(startWidth, endWidth, f) * view.PixelsPerUnit(world).y;
        colors_[i] = Color::LerpUnclamped(startColor, endColor, f) * tint;
    }
    painter.DrawPolyline(points_, widths_, colors_, loop);
}
