#pragma once
// SimpleRotationAnimator: local rotation = (turn by an angle about an axis) · base rotation.
#include "engine/core/quaternion.hpp"
#include "korvelutils/motion/progress_animator.hpp"

namespace KorvelUtils {

/// Local rotation = (turn by an angle about an axis) · base rotation.
class SimpleRotationAnimator : public ProgressAnimator {
  public:
    /// Euler angles in degrees.
    Vector3 baseRotation{0, 0, 0};
    /// Normalised and stored back on every update.
    Vector3 axis{0, 0, 1};
    /// Degrees at fraction 1.
    float angleDelta = 0;
    /// The axis is in the object's local space (carried to world space with its transform).
    bool isAxisLocal = false;

    /// The angle in degrees.
    [[nodiscard]] float ProgressAsValue() const {
        return progressIsPercentage ? progress * angleDelta : progress;
    }
    [[nodiscard]] Quaternion BaseRotation() const { return Quaternion::Euler(baseRotation); }
    /// The axis in world space: itself, or carried by the transform (scale included) when local.
    [[nodiscard]] Vector3 GlobalAxis() const;

  protected:
    void ApplyPose() override;
};

}  // namespace KorvelUtils
