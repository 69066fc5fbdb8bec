#include "content/scenes/fill_ring_renderer.hpp"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/mathf.hpp"
#include "engine/render/painter.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/ui/image.hpp"

namespace {
constexpr int kSegments = 48;  // for a whole turn
// An arc's points, shared by every ring (drawing is on the main thread, and the painter takes an
// arc's points before the next is made) and kept between frames, so that drawing allocates nothing:
// a crowd holds half a million rings, and each holding its own lists would cost 35 MB.
std::vector<Vector2> points;
std::vector<float> widths;
std::vector<Color> colors;
}  // namespace

void FillRingRenderer::DrawArc(Painter& painter, Vector2 centre, Vector2 r, float turns, bool clockwise,
                               float lineWidth, Color c) {
    const int n = std::max(1, static_cast<int>(std::ceil(turns * kSegments)));
    points.clear();
    for (int i = 0; i <= n; ++i) {
        const float a = 2.0f * Mathf::PI * turns * static_cast<float>(i) / static_cast<float>(n);
        const float s = clockwise ? std::sin(a) : -std::sin(a);
        points.push_back({centre.x + r.x * s, centre.y - r.y * std::cos(a)});  // y runs down
    }
    widths.assign(points.size(), lineWidth);
    colors.assign(points.size(), c);
    painter.DrawPolyline(points, widths, colors, false);
}

void FillRingRenderer::Draw(Painter& painter) {
    const Image* image = GetComponent<Image>();
    if (!image || !image->Enabled()) return;
    const WorldView& view = painter.View();
    const Vector3 pos = GetTransform().Position();
    const Vector2 ppu = view.PixelsPerUnit(pos);
    const Vector2 centre = view.ToPixels(pos);
    const Vector2 r{radius * ppu.x, radius * ppu.y};
    const float w = width * ppu.y;
    DrawArc(painter, centre, r, 1.0f, true, w, trackColor);
    const float fill = Mathf::Clamp01(image->FillAmount());
    if (fill > 0) DrawArc(painter, centre, r, fill, image->fillClockwise, w, image->GetColor() * image->tint);
}
