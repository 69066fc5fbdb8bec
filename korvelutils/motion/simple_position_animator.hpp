#pragma once
// SimplePositionAnimator: local position = basePosition + movementDelta · fraction.
#include "engine/core/vector.hpp"
#include "korvelutils/motion/progress_animator.hpp"

namespace KorvelUtils {

/// Local position = basePosition + movementDelta · fraction.
class SimplePositionAnimator : public ProgressAnimator {
  public:
    Vector3 basePosition{0, 0, 0};
    Vector3 movementDelta{0, 0, 0};

    /// The fraction of the offset: progress, or progress in world units / the offset's length.
    [[nodiscard]] float ProgressAsPercentage() const {
        return progressIsPercentage ? progress : progress / movementDelta.magnitude();
    }

  protected:
    void ApplyPose() override;
};

}  // namespace KorvelUtils
