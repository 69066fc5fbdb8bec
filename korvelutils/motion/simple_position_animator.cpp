/*
 * Computes the position from basePosition, not from the current one, so repeated calls do not
 * drift.
 */
#include "korvelutils/motion/simple_position_animator.hpp"

#include "engine/scene/transform.hpp"

namespace KorvelUtils {

void SimplePositionAnimator::ApplyPose() {
    GetTransform().SetLocalPosition(basePosition + movementDelta * ProgressAsPercentage());
}

}  // namespace KorvelUtils
