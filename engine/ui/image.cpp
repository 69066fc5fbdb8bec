#include "engine/ui/image.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

#include "engine/render/painter.hpp"
#include "engine/render/sprite.hpp"
#include "engine/render/texture.hpp"
#include "engine/ui/rect_transform.hpp"

namespace {
// The picture's source in texture pixels (rows from the top) and the texture's size.
struct Source {
    Texture* texture = nullptr;
    Rect pixels{};
    float texWidth = 1, texHeight = 1;
};

Rect Normalized(Rect r) {
    if (r.width < 0) r.x += r.width, r.width = -r.width;
    if (r.height < 0) r.y += r.height, r.height = -r.height;
    return r;
}

Rect FitAspect(Rect r, float aspect) {
    if (aspect <= 0 || r.height <= 0) return r;
    if (r.width / r.height > aspect) {
        float w = r.height * aspect;
        return {r.x + (r.width - w) * 0.5f, r.y, w, r.height};
    }
    float h = r.width / aspect;
    return {r.x, r.y + (r.height - h) * 0.5f, r.width, h};
}

// The middle part of the source that has the aspect of `r`: what a covering picture shows.
Rect CropToAspect(Rect src, Rect r) {
    if (r.width <= 0 || r.height <= 0 || src.width <= 0 || src.height <= 0) return src;
    const float aspect = r.width / r.height;
    if (src.width / src.height > aspect) {
        const float w = src.height * aspect;
        return {src.x + (src.width - w) * 0.5f, src.y, w, src.height};
    }
    const float h = src.width / aspect;
    return {src.x, src.y + (src.height - h) * 0.5f, src.width, h};
}

// Draws the part `part` of `rect` (both in screen pixels, bottom-left origin) with the matching part
// of the picture, or a flat colour when there is no picture.
void DrawPart(Painter& painter, const Source& src, Rect rect, Rect part, Color color) {
    if (part.width <= 0 || part.height <= 0) return;
    const float H = static_cast<float>(painter.Height());
    const Rect dst{part.x, H - (part.y + part.height), part.width, part.height};
    if (!src.texture) {
        painter.FillQuad(dst, color);
        return;
    }
    const float fx0 = (part.x - rect.x) / rect.width, fx1 = (part.xMax() - rect.x) / rect.width;
    const float fyTop = (rect.yMax() - part.yMax()) / rect.height,
                fyBottom = (rect.yMax() - part.y) / rect.height;
    RectInt s{static_cast<int>(std::lround(src.pixels.x + fx0 * src.pixels.width)),
              static_cast<int>(std::lround(src.pixels.y + fyTop * src.pixels.height)), 0, 0};
    s.width = static_cast<int>(std::lround(src.pixels.x + fx1 * src.pixels.width)) - s.x;
    s.height = static_cast<int>(std::lround(src.pixels.y + fyBottom * src.pixels.height)) - s.y;
    if (s.width <= 0 || s.height <= 0) return;
    TexturedQuad quad;
    quad.target = dst;
    quad.source = s;
    quad.tint = color;
    painter.DrawQuad(*src.texture, quad);
}

// A point on the border of `rect` in the direction `degrees` (counter-clockwise from +x), measured
// in the rectangle's own square space, so that equal angles sweep equal parts of each side.
Vector2 BorderPoint(Rect rect, float degrees) {
    float a = degrees * Mathf::Deg2Rad;
    float dx = std::cos(a), dy = std::sin(a);
    float m = std::max(std::abs(dx), std::abs(dy));
    return {rect.center().x + dx / m * rect.width * 0.5f, rect.center().y + dy / m * rect.height * 0.5f};
}

void DrawRadial(Painter& painter, const Source& src, Rect rect, float fill, bool clockwise, Color color) {
    // From the top, sweeping fill x 360 degrees. The rectangle's corners are added as points of
    // their own, so that each edge of the fan runs along one side and the cut is exact.
    const float start = 90.0f, sweep = fill * 360.0f, dir = clockwise ? -1.0f : 1.0f;
    std::array<float, 6> angles{start};  // the start, up to four corners, the end
    std::size_t count = 1;
    for (float corner = 45.0f; corner < 360.0f; corner += 90.0f) {
        float along = clockwise ? std::fmod(start - corner + 360.0f, 360.0f)
                                : std::fmod(corner - start + 360.0f, 360.0f);
        if (along > 0 && along < sweep) angles[count++] = along;
    }
    for (std::size_t i = 2; i < count; ++i)  // at most four corners: a plain insertion sort
        for (std::size_t j = i; j > 1 && angles[j - 1] > angles[j]; --j) std::swap(angles[j - 1], angles[j]);
    for (std::size_t i = 1; i < count; ++i) angles[i] = start + dir * angles[i];
    angles[count++] = start + dir * sweep;

    const float H = static_cast<float>(painter.Height());
    auto vertex = [&](Vector2 p) {
        PaintVertex v{{p.x, H - p.y}, color, {0, 0}};
        if (src.texture) {
            float fx = (p.x - rect.x) / rect.width, fy = (rect.yMax() - p.y) / rect.height;
            v.uv = {(src.pixels.x + fx * src.pixels.width) / src.texWidth,
                    (src.pixels.y + fy * src.pixels.height) / src.texHeight};
        }
        return v;
    };
    std::array<PaintVertex, 7> verts{};
    std::array<int, 15> indices{};
    verts[0] = vertex(rect.center());
    for (std::size_t i = 0; i < count; ++i) verts[i + 1] = vertex(BorderPoint(rect, angles[i]));
    std::size_t n = 0;
    for (int i = 1; i < static_cast<int>(count); ++i) {
        indices[n++] = 0;
        indices[n++] = i;
        indices[n++] = i + 1;
    }
    painter.DrawTriangles(src.texture, std::span(verts.data(), count + 1), std::span(indices.data(), n));
}
}  // namespace

void Image::Draw(Painter& painter) {
    const RectTransform* rt = GetRectTransform();
    if (!rt) return;
    const Color c = GetColor() * tint;
    if (c.a <= 0) return;
    Rect rect = Normalized(rt->ScreenRect());
    if (rect.width <= 0 || rect.height <= 0) return;

    Source src;
    if (sprite) {
        Texture& tex = *sprite->texture();
        src.texture = &tex;
        const Rect r = sprite->rect();
        src.texWidth = static_cast<float>(tex.width());
        src.texHeight = static_cast<float>(tex.height());
        src.pixels = {r.x, src.texHeight - r.y - r.height, r.width, r.height};
        if (coverRect)
            src.pixels = CropToAspect(src.pixels, rect);
        else if (preserveAspect)
            rect = FitAspect(rect, r.width / r.height);
    }

    if (type != Type::Filled) {
        DrawPart(painter, src, rect, rect, c);
        return;
    }
    const float fill = Mathf::Clamp01(FillAmount());
    if (fill <= 0) return;
    switch (fillMethod) {
        case FillMethod::Horizontal:
            DrawPart(painter, src, rect, {rect.x, rect.y, rect.width * fill, rect.height}, c);
            break;
        case FillMethod::Vertical:
            DrawPart(painter, src, rect, {rect.x, rect.y, rect.width, rect.height * fill}, c);
            break;
        case FillMethod::Radial360:
            if (fill >= 1.0f)
                DrawPart(painter, src, rect, rect, c);
            else
                DrawRadial(painter, src, rect, fill, fillClockwise, c);
            break;
    }
}
