#pragma once
// SpriteProceduralAnimator: reports the picture at the index of each value it is given; it keeps
// no progress of its own.
#include <memory>
#include <vector>

#include "engine/scene/component.hpp"
#include "korvelutils/motion/sprite_round_method.hpp"
#include "korvelutils/values/typed_events.hpp"

namespace KorvelUtils {

/// Reports the picture at the index of each value it is given; it keeps no progress of its own.
class SpriteProceduralAnimator : public Component {
  public:
    using RoundMethod = SpriteRoundMethod;

    std::vector<std::shared_ptr<Sprite>> spriteSequence;
    /// Reported on the first frame.
    float startProgress = 0;
    RoundMethod roundMethod = RoundMethod::Round;
    SpriteEvent updateSprite;

    /// Reports spriteSequence[CurrentIndex(value)]; an index outside the list is std::out_of_range.
    void SetProgress(float value) { updateSprite.Invoke(PictureAt(spriteSequence, CurrentIndex(value))); }

    void OnFirstFrame() override { SetProgress(startProgress); }

  private:
    [[nodiscard]] int CurrentIndex(float value) const { return RoundToIndex(value, roundMethod); }
};

}  // namespace KorvelUtils
