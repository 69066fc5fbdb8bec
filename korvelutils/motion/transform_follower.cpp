/*
 * Moves the object towards or onto a target under three flags: teleporting writes the flagged
 * parts at once, while following hands the same flags to ChasePose with the time step.
 */
#include "korvelutils/motion/transform_follower.hpp"

namespace KorvelUtils {

void TransformFollower::TeleportTo(Transform& t) {
    // The two overloads test their own flags, so only the scale needs a check here.
    TeleportTo(t.Position());
    TeleportTo(t.Rotation());
    if (followScale) GetTransform().SetLocalScale(t.LocalScale());
}

void TransformFollower::TeleportTo(Vector3 position) {
    if (followPosition) GetTransform().SetPosition(position);
}

void TransformFollower::TeleportTo(Quaternion rotation) {
    if (followRotation) GetTransform().SetRotation(rotation);
}

void TransformFollower::Follow(Transform& t, float deltaTime) {
    ChasePose(GetTransform(), t, followPosition, followRotation, followScale, deltaTime);
}

}  // namespace KorvelUtils
