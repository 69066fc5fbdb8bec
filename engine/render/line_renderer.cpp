#include "engine/render/line_renderer.hpp"

#include <stdexcept>
#include <string>

#include "engine/render/render_context.hpp"
#include "engine/scene/transform.hpp"

void LineRenderer::SetPositionCount(int count) {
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

void LineRenderer::Draw(RenderContext& ctx) {
    const std::size_t n = positions_.size();
    if (n < 2) return;
    const Color tint = DrawMaterial().GetColor();
    const Transform& t = GetTransform();
    std::vector<Vector2> points(n);
    std::vector<float> widths(n);
    std::vector<Color> colors(n);
    for (std::size_t i = 0; i < n; ++i) {
        const float f = static_cast<float>(i) / static_cast<float>(n - 1);
        const Vector3 world = useWorldSpace ? positions_[i] : t.TransformPoint(positions_[i]);
        points[i] = ctx.view.ToPixels(world);
        widths[i] = Mathf::LerpUnclamped(startWidth, endWidth, f) * ctx.view.PixelsPerUnit(world).y;
        colors[i] = Color::LerpUnclamped(startColor, endColor, f) * tint;
    }
    DrawThickPolyline(ctx.sdl, points, widths, colors, loop);
}
