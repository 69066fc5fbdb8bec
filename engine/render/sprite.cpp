/*
 * Builds sprites after checking their texture, scale and rectangle, so a failed call throws before
 * any sprite exists. The whole-texture overload only works out the rectangle and leaves the other
 * checks to the first.
 */
#include "engine/render/sprite.hpp"

#include <stdexcept>

std::shared_ptr<Sprite> Sprite::Create(std::shared_ptr<Texture> texture, Rect rect, Vector2 pivot,
                                       float pixelsPerUnit) {
    if (!texture) throw std::invalid_argument("Sprite::Create: no texture given");
    // Written as a negated comparison so that NaN is refused along with zero and negatives.
    if (!(pixelsPerUnit > 0)) throw std::invalid_argument("Sprite::Create: pixelsPerUnit must be positive");
    const float tw = static_cast<float>(texture->width()), th = static_cast<float>(texture->height());
    // Touching the edge is allowed: in a texture 64 wide, x 48 with width 16 ends at 64 and
    // passes, while width 17 throws.
    if (!(rect.width > 0 && rect.height > 0) || rect.x < 0 || rect.y < 0 || rect.x + rect.width > tw ||
        rect.y + rect.height > th)
        throw std::invalid_argument("Sprite::Create: the rectangle (" + std::to_string(rect.x) + ", " +
                                    std::to_string(rect.y) + ", " + std::to_string(rect.width) + " x " +
                                    std::to_string(rect.height) + ") is not a non-empty part of the " +
                                    std::to_string(texture->width()) + " x " +
                                    std::to_string(texture->height()) + " texture");
    // The constructor is private, so std::make_shared could not call it.
    std::shared_ptr<Sprite> s(new Sprite());
    s->texture_ = std::move(texture);
    s->rect_ = rect;
    s->pivot_ = pivot;
    s->pixelsPerUnit_ = pixelsPerUnit;
    return s;
}

std::shared_ptr<Sprite> Sprite::Create(std::shared_ptr<Texture> texture, float pixelsPerUnit, Vector2 pivot) {
    // Checked here too, since the size is read before the other overload runs.
    if (!texture) throw std::invalid_argument("Sprite::Create: no texture given");
    Rect whole{0, 0, static_cast<float>(texture->width()), static_cast<float>(texture->height())};
    return Create(std::move(texture), whole, pivot, pixelsPerUnit);
}
