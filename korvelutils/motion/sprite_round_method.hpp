#pragma once
// How the sprite animators turn a progress value into a picture index, and the checked pick.
#include <cstdint>
#include <memory>
#include <vector>

class Sprite;

namespace KorvelUtils {

enum class SpriteRoundMethod : std::int32_t {
    /// Nearest integer, halves to the even neighbour (0.5 gives 0, 1.5 gives 2).
    Round = 0,
    Floor = 1,
    /// Rounds up.
    Ciel = 2,
};

/// `value` rounded to an index by `method`.
[[nodiscard]] int RoundToIndex(float value, SpriteRoundMethod method);
/// The picture at `index`; an index outside the list is std::out_of_range.
[[nodiscard]] const std::shared_ptr<Sprite>& PictureAt(const std::vector<std::shared_ptr<Sprite>>& sprites,
                                                       int index);

}  // namespace KorvelUtils
