/*
 * Turns the animator's progress into a local pose: the curves' offset is added to the base
 * position, their rotation is multiplied in front of the base rotation, and their factors scale
 * the base scale. Progress may be held in seconds or as a fraction of the duration, and the two
 * conversions hide which. RebaseAt folds the pose at a fraction into the base fields with the same
 * formulas as ApplyPose, so the two must change together.
 */
#include "korvelutils/motion/transform_animator.hpp"

#include "engine/scene/transform.hpp"
#include "korvelutils/geometry/vector_extension.hpp"

namespace KorvelUtils {

TransformAnimator::Animation TransformAnimator::Animation::TranslationLinear(Vector3 delta, float duration) {
    Animation a;
    a.SetLinearTranslation(delta, duration);
    return a;
}

TransformAnimator::Animation TransformAnimator::Animation::Empty() {
    Animation a;
    a.duration = 0;
    return a;
}

float TransformAnimator::ProgressAsValue() const {
    // With a duration of 4, a stored fraction of 0.25 gives 1 second.
    return progressIsPercentage ? progress * currentAnimation.duration : progress;
}

float TransformAnimator::ProgressAsPercentage() const {
    return progressIsPercentage ? progress : progress / currentAnimation.duration;
}

void TransformAnimator::ApplyPose() {
    Transform& t = GetTransform();
    // The curve lookups divide by the duration, so an animation of duration 0 must not reach them;
    // the base pose is written as it stands.
    if (currentAnimation.IsEmpty()) {
        t.SetLocalPosition(basePosition);
        t.SetLocalRotation(BaseRotation());
        t.SetLocalScale(baseScale);
        return;
    }
    const float time = ProgressAsValue();
    t.SetLocalPosition(basePosition + currentAnimation.GetPositionAt(time));
    t.SetLocalRotation(Quaternion::Euler(currentAnimation.GetRotationAt(time)) * BaseRotation());
    t.SetLocalScale(VectorExtension::ScaledBy(baseScale, currentAnimation.GetScaleAt(time)));
}

// Progress is not reset: with a base x of 0, a linear move of 2 and progress at the end,
// RebaseAtEnd makes the base x 2 and the posed x 4.
void TransformAnimator::RebaseAt(float percentageProgress) {
    if (currentAnimation.IsEmpty()) return;
    const float time = percentageProgress * currentAnimation.duration;
    basePosition += currentAnimation.GetPositionAt(time);
    SetBaseRotation(Quaternion::Euler(currentAnimation.GetRotationAt(time)) * BaseRotation());
    baseScale = VectorExtension::ScaledBy(baseScale, currentAnimation.GetScaleAt(time));
    UpdateAnimation();
}

}  // namespace KorvelUtils
