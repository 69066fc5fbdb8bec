/*
 * Maps a progress value to an index and fetches the picture there, refusing an index outside the
 * list.
 */
#include "korvelutils/motion/sprite_round_method.hpp"

#include <stdexcept>
#include <string>

#include "engine/core/mathf.hpp"

namespace KorvelUtils {

// For 2.5, Floor gives 2, Ciel 3 and Round 2. Round leaves the switch for the last return, as
// would a value that is no enumerator.
int RoundToIndex(float value, SpriteRoundMethod method) {
    switch (method) {
        case SpriteRoundMethod::Floor:
            return Mathf::FloorToInt(value);
        case SpriteRoundMethod::Ciel:
            return Mathf::CeilToInt(value);
        case SpriteRoundMethod::Round:
            break;
    }
    return Mathf::RoundToInt(value);
}

const std::shared_ptr<Sprite>& PictureAt(const std::vector<std::shared_ptr<Sprite>>& sprites, int index) {
    // An empty list rejects every index, 0 included. Ruling out negatives here also keeps the
    // unsigned cast below from wrapping.
    if (index < 0 || index >= static_cast<int>(sprites.size()))
        throw std::out_of_range("sprite animator: picture " + std::to_string(index) + " is outside the " +
                                std::to_string(sprites.size()) + " pictures of spriteSequence");
    return sprites[static_cast<std::size_t>(index)];
}

}  // namespace KorvelUtils
