#include "korvelutils/motion/sprite_animator.hpp"

#include <algorithm>

namespace KorvelUtils {

float SpriteAnimator::ProgressAsValue() const {
    return progressIsPercentage ? progress * static_cast<float>(spriteSequence.size()) : progress;
}

void SpriteAnimator::SetProgress() {
    int index = CurrentIndex(ProgressAsValue());
    // progress · count reaches one past the last picture at a fraction of 1: hold it to the list.
    if (progressIsPercentage && !spriteSequence.empty())
        index = std::clamp(index, 0, static_cast<int>(spriteSequence.size()) - 1);
    updateSprite.Invoke(PictureAt(spriteSequence, index));
}

}  // namespace KorvelUtils
