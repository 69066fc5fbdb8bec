#include "engine/render/sprite_renderer.hpp"

#include <cmath>

#include "engine/render/render_context.hpp"
#include "engine/scene/transform.hpp"

void SpriteRenderer::Draw(RenderContext& ctx) {
    if (!sprite) return;
    Color tint = color * DrawMaterial().GetColor();
    if (tint.a <= 0) return;
    Texture& tex = *sprite->texture();
    const Transform& t = GetTransform();
    const Vector3 pos = t.Position();
    const Vector3 scale = t.LossyScale();
    const Rect r = sprite->rect();
    const Vector2 ppu = ctx.view.PixelsPerUnit(pos);
    const float w = r.width / sprite->pixelsPerUnit() * std::abs(scale.x) * ppu.x;
    const float h = r.height / sprite->pixelsPerUnit() * std::abs(scale.y) * ppu.y;
    if (!(w > 0 && h > 0)) return;

    const bool fx = flipX != (scale.x < 0), fy = flipY != (scale.y < 0);
    const Vector2 pivot = sprite->pivot();
    const float px = fx ? 1.0f - pivot.x : pivot.x;
    const float py = fy ? 1.0f - pivot.y : pivot.y;
    const Vector2 p = ctx.view.ToPixels(pos);
    SDL_FRect dst{p.x - px * w, p.y - (1.0f - py) * h, w, h};
    // Off-screen sprites cost nothing; the margin covers any turn about the pivot.
    const float margin = w + h;
    if (dst.x > static_cast<float>(ctx.width) + margin || dst.x + w < -margin ||
        dst.y > static_cast<float>(ctx.height) + margin || dst.y + h < -margin)
        return;

    SDL_Texture* gpu = ctx.Bind(tex);
    if (!gpu) return;
    ModulateTexture(gpu, tint);
    // The sprite's rectangle counts rows from the bottom; SDL counts them from the top.
    const SDL_Rect src{static_cast<int>(std::lround(r.x)),
                       static_cast<int>(std::lround(static_cast<float>(tex.height()) - r.y - r.height)),
                       static_cast<int>(std::lround(r.width)), static_cast<int>(std::lround(r.height))};
    const float angle = ctx.view.ScreenAngle(t.Rotation());
    if (angle == 0.0f && !fx && !fy) {
        SDL_RenderCopyF(ctx.sdl, gpu, &src, &dst);
        return;
    }
    const SDL_FPoint center{px * w, (1.0f - py) * h};
    const int flip = (fx ? SDL_FLIP_HORIZONTAL : 0) | (fy ? SDL_FLIP_VERTICAL : 0);
    SDL_RenderCopyExF(ctx.sdl, gpu, &src, &dst, -angle, &center, static_cast<SDL_RendererFlip>(flip));
}
