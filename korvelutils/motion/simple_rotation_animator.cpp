/*
 * Builds the local rotation from baseRotation and the turn for the stored progress.
 */
#include "korvelutils/motion/simple_rotation_animator.hpp"

#include "engine/scene/transform.hpp"

namespace KorvelUtils {

Vector3 SimpleRotationAnimator::GlobalAxis() const {
    return isAxisLocal ? GetTransform().TransformVector(axis) : axis;
}

void SimpleRotationAnimator::ApplyPose() {
    // Must precede GlobalAxis(), which reads the field.
    axis = axis.normalized();
    GetTransform().SetLocalRotation(Quaternion::AngleAxis(ProgressAsValue(), GlobalAxis()) * BaseRotation());
}

}  // namespace KorvelUtils
