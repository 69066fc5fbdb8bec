/*
 * Copies the part of a texture that a sprite shows into a new texture through
 * TextureExtension::Cropped, refusing a sprite without one.
 */
#include "korvelutils/geometry/sprite_extension.hpp"

#include <stdexcept>

#include "korvelutils/geometry/texture_extension.hpp"
#include "korvelutils/geometry/vector_extension.hpp"

namespace KorvelUtils::SpriteExtension {

std::shared_ptr<Texture> CroppedTexture(const Sprite& s) {
    if (!s.texture()) throw std::invalid_argument("CroppedTexture: the sprite has no texture");
    const Rect r = s.textureRect();
    // Position and size round separately: 2.5 becomes 2 and 3.5 becomes 4.
    return TextureExtension::Cropped(*s.texture(), VectorExtension::RoundedToInt(r.position()),
                                     VectorExtension::RoundedToInt(r.size()));
}

}  // namespace KorvelUtils::SpriteExtension
