#pragma once
// SpriteExtension: a sprite's own pixels as a texture of their own.
#include <memory>

#include "engine/render/sprite.hpp"

namespace KorvelUtils::SpriteExtension {

/// The sprite's texture rectangle cut out of its texture; position and size are rounded to whole
/// pixels, halves to even.
[[nodiscard]] std::shared_ptr<Texture> CroppedTexture(const Sprite& s);

}  // namespace KorvelUtils::SpriteExtension
