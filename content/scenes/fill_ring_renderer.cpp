#include "content/scenes/fill_ring_renderer.hpp"

#include <cmath>
#include <vector>

#include "engine/core/mathf.hpp"
#include "engine/render/render_context.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/ui/image.hpp"

namespace {

constexpr int kSegments = 48;  // for a whole turn

/// An arc from the top through `turns` of a circle (clockwise unless told), in target pixels.
void DrawArc(SDL_Renderer* sdl, Vector2 centre, Vector2 radius, float turns, bool clockwise, float width,
             Color c) {
    const int n = std::max(1, static_cast<int>(std::ceil(turns * kSegments)));
    std::vector<Vector2> points;
    points.reserve(static_cast<std::size_t>(n) + 1);
    for (int i = 0; i <= n; ++i) {
        const float a = 2.0f * Mathf::PI * turns * static_cast<float>(i) / static_cast<float>(n);
        const float s = clockwise ? std::sin(a) : -std::sin(a);
        points.push_back({centre.x + radius.x * s, centre.y - radius.y * std::cos(a)});  // y runs down
    }
    const std::vector<float> widths(points.size(), width);
    const std::vector<Color> colors(points.size(), c);
    DrawThickPolyline(sdl, points, widths, colors, false);
}

}  // namespace

void FillRingRenderer::Draw(RenderContext& ctx) {
    const Image* image = GetComponent<Image>();
    if (!image || !image->Enabled()) return;
    const Vector3 pos = GetTransform().Position();
    const Vector2 ppu = ctx.view.PixelsPerUnit(pos);
    const Vector2 centre = ctx.view.ToPixels(pos);
    const Vector2 r{radius * ppu.x, radius * ppu.y};
    const float w = width * ppu.y;
    DrawArc(ctx.sdl, centre, r, 1.0f, true, w, trackColor);
    const float fill = Mathf::Clamp01(image->FillAmount());
    if (fill > 0) DrawArc(ctx.sdl, centre, r, fill, image->fillClockwise, w, image->GetColor() * image->tint);
}
