/*
 * Adds a share of baseScale to itself: base 2 with delta 0.5 at fraction 1 gives 2 + 1 = 3.
 */
#include "korvelutils/motion/simple_scale_animator.hpp"

#include "engine/scene/transform.hpp"
#include "korvelutils/geometry/vector_extension.hpp"

namespace KorvelUtils {

void SimpleScaleAnimator::ApplyPose() {
    GetTransform().SetLocalScale(baseScale +
                                 VectorExtension::ScaledBy(scaleDelta * ProgressAsPercentage(), baseScale));
}

}  // namespace KorvelUtils
