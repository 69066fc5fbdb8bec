#pragma once
// SimpleScaleAnimator: local scale = baseScale · (1 + scaleDelta · fraction) per axis.
#include "engine/core/vector.hpp"
#include "korvelutils/motion/progress_animator.hpp"

namespace KorvelUtils {

/// Local scale = baseScale · (1 + scaleDelta · fraction) per axis.
class SimpleScaleAnimator : public ProgressAnimator {
  public:
    Vector3 baseScale{1, 1, 1};
    /// Relative change per axis at fraction 1: 0.5 is +50 %.
    Vector3 scaleDelta{0, 0, 0};

    /// The fraction: progress, or progress / the length of scaleDelta.
    [[nodiscard]] float ProgressAsPercentage() const {
        return progressIsPercentage ? progress : progress / scaleDelta.magnitude();
    }

  protected:
    void ApplyPose() override;
};

}  // namespace KorvelUtils
