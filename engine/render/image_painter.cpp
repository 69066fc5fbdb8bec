#include "engine/render/image_painter.hpp"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/render/render_context.hpp"
#include "engine/render/sprite.hpp"
#include "engine/ui/image.hpp"

namespace {
// The picture's source in texture pixels (SDL rows, top first) and in texture fractions.
struct Source {
    SDL_Texture* texture = nullptr;
    SDL_FRect pixels{};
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
SDL_FRect CropToAspect(SDL_FRect src, Rect r) {
    if (r.width <= 0 || r.height <= 0 || src.w <= 0 || src.h <= 0) return src;
    const float aspect = r.width / r.height;
    if (src.w / src.h > aspect) {
        const float w = src.h * aspect;
        return {src.x + (src.w - w) * 0.5f, src.y, w, src.h};
    }
    const float h = src.w / aspect;
    return {src.x, src.y + (src.h - h) * 0.5f, src.w, h};
}

// Draws the part `part` of `rect` (both in screen pixels, bottom-left origin) with the matching part
// of the picture, or a flat colour when there is no picture.
void DrawPart(const RenderContext& ctx, const Source& src, Rect rect, Rect part, SDL_Color color) {
    if (part.width <= 0 || part.height <= 0) return;
    const float H = static_cast<float>(ctx.height);
    SDL_FRect dst{part.x, H - (part.y + part.height), part.width, part.height};
    if (!src.texture) {
        SDL_SetRenderDrawColor(ctx.sdl, color.r, color.g, color.b, color.a);
        SDL_RenderFillRectF(ctx.sdl, &dst);
        return;
    }
    const float fx0 = (part.x - rect.x) / rect.width, fx1 = (part.xMax() - rect.x) / rect.width;
    const float fyTop = (rect.yMax() - part.yMax()) / rect.height,
                fyBottom = (rect.yMax() - part.y) / rect.height;
    SDL_Rect s{static_cast<int>(std::lround(src.pixels.x + fx0 * src.pixels.w)),
               static_cast<int>(std::lround(src.pixels.y + fyTop * src.pixels.h)), 0, 0};
    s.w = static_cast<int>(std::lround(src.pixels.x + fx1 * src.pixels.w)) - s.x;
    s.h = static_cast<int>(std::lround(src.pixels.y + fyBottom * src.pixels.h)) - s.y;
    if (s.w <= 0 || s.h <= 0) return;
    SDL_RenderCopyF(ctx.sdl, src.texture, &s, &dst);
}

// A point on the border of `rect` in the direction `degrees` (counter-clockwise from +x), measured
// in the rectangle's own square space, so that equal angles sweep equal parts of each side.
Vector2 BorderPoint(Rect rect, float degrees) {
    float a = degrees * Mathf::Deg2Rad;
    float dx = std::cos(a), dy = std::sin(a);
    float m = std::max(std::abs(dx), std::abs(dy));
    return {rect.center().x + dx / m * rect.width * 0.5f, rect.center().y + dy / m * rect.height * 0.5f};
}

void DrawRadial(const RenderContext& ctx, const Source& src, Rect rect, float fill, bool clockwise,
                SDL_Color color) {
    // From the top, sweeping fill x 360 degrees. The rectangle's corners are added as points of
    // their own, so that each edge of the fan runs along one side and the cut is exact.
    const float start = 90.0f, sweep = fill * 360.0f, dir = clockwise ? -1.0f : 1.0f;
    std::vector<float> angles{start};
    for (float corner = 45.0f; corner < 360.0f; corner += 90.0f) {
        float along = clockwise ? std::fmod(start - corner + 360.0f, 360.0f)
                                : std::fmod(corner - start + 360.0f, 360.0f);
        if (along > 0 && along < sweep) angles.push_back(along);
    }
    std::sort(angles.begin() + 1, angles.end());
    for (std::size_t i = 1; i < angles.size(); ++i) angles[i] = start + dir * angles[i];
    angles.push_back(start + dir * sweep);

    const float H = static_cast<float>(ctx.height);
    auto vertex = [&](Vector2 p) {
        SDL_Vertex v{{p.x, H - p.y}, color, {0, 0}};
        if (src.texture) {
            float fx = (p.x - rect.x) / rect.width, fy = (rect.yMax() - p.y) / rect.height;
            v.tex_coord = {(src.pixels.x + fx * src.pixels.w) / src.texWidth,
                           (src.pixels.y + fy * src.pixels.h) / src.texHeight};
        }
        return v;
    };
    std::vector<SDL_Vertex> verts{vertex(rect.center())};
    for (float a : angles) verts.push_back(vertex(BorderPoint(rect, a)));
    std::vector<int> indices;
    for (int i = 1; i + 1 < static_cast<int>(verts.size()); ++i) indices.insert(indices.end(), {0, i, i + 1});
    SDL_RenderGeometry(ctx.sdl, src.texture, verts.data(), static_cast<int>(verts.size()), indices.data(),
                       static_cast<int>(indices.size()));
}
}  // namespace

void DrawImage(const RenderContext& ctx, const Image& image, Rect screenRect) {
    const Color c = image.GetColor() * image.tint;
    if (c.a <= 0) return;
    Rect rect = Normalized(screenRect);
    if (rect.width <= 0 || rect.height <= 0) return;

    Source src;
    if (const auto& sprite = image.sprite) {
        Texture& tex = *sprite->texture();
        src.texture = ctx.Bind(tex);
        const Rect r = sprite->rect();
        src.texWidth = static_cast<float>(tex.width());
        src.texHeight = static_cast<float>(tex.height());
        src.pixels = {r.x, src.texHeight - r.y - r.height, r.width, r.height};
        if (image.coverRect)
            src.pixels = CropToAspect(src.pixels, rect);
        else if (image.preserveAspect)
            rect = FitAspect(rect, r.width / r.height);
    }
    const SDL_Color color = ToSDLColor(c);
    if (src.texture) ModulateTexture(src.texture, c);

    if (image.type != Image::Type::Filled) {
        DrawPart(ctx, src, rect, rect, color);
        return;
    }
    const float fill = Mathf::Clamp01(image.FillAmount());
    if (fill <= 0) return;
    switch (image.fillMethod) {
        case Image::FillMethod::Horizontal:
            DrawPart(ctx, src, rect, {rect.x, rect.y, rect.width * fill, rect.height}, color);
            break;
        case Image::FillMethod::Vertical:
            DrawPart(ctx, src, rect, {rect.x, rect.y, rect.width, rect.height * fill}, color);
            break;
        case Image::FillMethod::Radial360:
            if (fill >= 1.0f)
                DrawPart(ctx, src, rect, rect, color);
            else
                DrawRadial(ctx, src, rect, fill, image.fillClockwise, color);
            break;
    }
}
