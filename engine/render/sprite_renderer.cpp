/*
 * Turns a sprite and its transform into one textured quad in screen pixels. Draw leaves early when
 * there is no sprite, no visible tint, no size or no overlap with the screen.
 */
#include "engine/render/sprite_renderer.hpp"

#include <cmath>

#include "engine/render/painter.hpp"
#include "engine/scene/transform.hpp"

void SpriteRenderer::Draw(Painter& painter) {
    if (!sprite) return;
    const WorldView& view = painter.View();
    Color tint = color * DrawMaterial().GetColor();
    if (tint.a <= 0) return;
    Texture& tex = *sprite->texture();
    const Transform& t = GetTransform();
    const Vector3 pos = t.Position();
    const Vector3 scale = t.LossyScale();
    const Rect r = sprite->rect();
    const Vector2 ppu = view.PixelsPerUnit(pos);
    // A rectangle 200 wide at 100 pixels per unit, scale 0.5 and 50 screen pixels per unit gives 2
    // * 0.5 * 50 = 50.
    const float w = r.width / sprite->pixelsPerUnit() * std::abs(scale.x) * ppu.x;
    const float h = r.height / sprite->pixelsPerUnit() * std::abs(scale.y) * ppu.y;
    if (!(w > 0 && h > 0)) return;

    // A negative scale mirrors the picture, so together with the flip flag it cancels out.
    const bool fx = flipX != (scale.x < 0), fy = flipY != (scale.y < 0);
    const Vector2 pivot = sprite->pivot();
    // The pivot is mirrored with the picture, which keeps it on the object's position.
    const float px = fx ? 1.0f - pivot.x : pivot.x;
    const float py = fy ? 1.0f - pivot.y : pivot.y;
    const Vector2 p = view.ToPixels(pos);
    // Screen y grows downwards but the pivot counts from the bottom: with h 100 and py 0.25, the
    // top edge lies 75 above p.y.
    const Rect dst{p.x - px * w, p.y - (1.0f - py) * h, w, h};
    // Off-screen sprites cost nothing; the margin covers any turn about the pivot.
    const float margin = w + h;
    if (dst.x > static_cast<float>(painter.Width()) + margin || dst.x + w < -margin ||
        dst.y > static_cast<float>(painter.Height()) + margin || dst.y + h < -margin)
        return;

    // The sprite's rectangle counts rows from the bottom; the painter counts them from the top.
    TexturedQuad quad;
    quad.target = dst;
    quad.source = RectInt{static_cast<int>(std::lround(r.x)),
                          static_cast<int>(std::lround(static_cast<float>(tex.height()) - r.y - r.height)),
                          static_cast<int>(std::lround(r.width)), static_cast<int>(std::lround(r.height))};
    quad.tint = tint;
    quad.angle = view.ScreenAngle(t.Rotation());
    quad.pivot = {px * w, (1.0f - py) * h};
    quad.flipX = fx;
    quad.flipY = fy;
    painter.DrawQuad(tex, quad);
}
