/*
 * Blends an object's pose between two others from one fraction, which ApplyPose works out once and
 * shares between the enabled channels. Both ends must be set before the fraction is computed from
 * a distance or a pose is applied.
 */
#include "korvelutils/motion/between_transforms_animator.hpp"

#include "korvelutils/geometry/transform_extension.hpp"

namespace KorvelUtils {

float BetweenTransformsAnimator::ProgressAsPercentage() const {
    if (progressIsPercentage) return progress;
    // The distance is measured on each call, so moving an end shifts the fraction: progress 2 over
    // a gap of 8 gives 0.25.
    return progress / TransformExtension::DistanceTo(*firstTransform, *secondTransform);
}

void BetweenTransformsAnimator::SetFirstComponent(Component* newComponent) {
    // A null component clears the end instead of being dereferenced.
    firstTransform = newComponent ? &newComponent->GetTransform() : nullptr;
}

void BetweenTransformsAnimator::SetSecondComponent(Component* newComponent) {
    secondTransform = newComponent ? &newComponent->GetTransform() : nullptr;
}

void BetweenTransformsAnimator::ApplyPose() {
    const float p = ProgressAsPercentage();
    const Transform& a = *firstTransform;
    const Transform& b = *secondTransform;
    Transform& t = GetTransform();
    if (controlPosition) t.SetPosition(Vector3::Lerp(a.Position(), b.Position(), p));
    if (controlRotation) t.SetRotation(Quaternion::Slerp(a.Rotation(), b.Rotation(), p));
    if (controlScale) t.SetLocalScale(Vector3::Lerp(a.LocalScale(), b.LocalScale(), p));
}

}  // namespace KorvelUtils
