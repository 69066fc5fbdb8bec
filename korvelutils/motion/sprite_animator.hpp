#pragma once
// SpriteAnimator: picks a picture from a sequence by a progress value and reports it through an
// event. A fraction covers the whole sequence: 0 is the first picture and 1 the last.
#include <memory>
#include <vector>

#include "engine/scene/component.hpp"
#include "korvelutils/motion/sprite_round_method.hpp"
#include "korvelutils/values/typed_events.hpp"

namespace KorvelUtils {

/// Picks a picture from a sequence by a progress value and reports it through an event.
class SpriteAnimator : public Component {
  public:
    using RoundMethod = SpriteRoundMethod;

    std::vector<std::shared_ptr<Sprite>> spriteSequence;
    RoundMethod roundMethod = RoundMethod::Round;
    bool progressIsPercentage = true;
    float progress = 0;
    SpriteEvent updateSprite;

    /// progress · number of pictures for a fraction, else progress (a picture index).
    [[nodiscard]] float ProgressAsValue() const;
    /// Stores the progress, then reports its picture.
    void SetProgress(float newProgress) {
        progress = newProgress;
        SetProgress();
    }
    /// Reports the picture of the stored progress. An absolute index outside the list is
    /// std::out_of_range; a fraction is held to the first and last pictures.
    void SetProgress();
    [[nodiscard]] int CurrentIndex(float value) const { return RoundToIndex(value, roundMethod); }

    void OnFirstFrame() override { SetProgress(); }
};

}  // namespace KorvelUtils
