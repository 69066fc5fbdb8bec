/*
 * Scales speed by the frame time once, then hands that step to either a capped move or a blend, so
 * the overloads differ only in the operations they pass to Pick.
 */
#include "korvelutils/motion/follow_step.hpp"

#include "engine/core/mathf.hpp"

namespace KorvelUtils::FollowStep {

namespace {
/// Constant moves by at most `step`; SpeedByDistance blends by `step` (each operation limits it).
template <typename V>
V Pick(V current, V target, FollowMode mode, float step, V (*move)(V, V, float), V (*blend)(V, V, float)) {
    // From 0 towards 10 with a step of 0.2, Constant gives 0.2 and the blend gives 2. Blending
    // depends on frame length: two steps of 0.1 close 19% of the gap, one of 0.2 closes 20%.
    return mode == FollowMode::Constant ? move(current, target, step) : blend(current, target, step);
}
}  // namespace

float Towards(float current, float target, FollowMode mode, float speed, float deltaTime) {
    return Pick(current, target, mode, speed * deltaTime, &Mathf::MoveTowards, &Mathf::Lerp);
}

Vector2 Towards(Vector2 current, Vector2 target, FollowMode mode, float speed, float deltaTime) {
    return Pick(current, target, mode, speed * deltaTime, &Vector2::MoveTowards, &Vector2::Lerp);
}

Vector3 Towards(Vector3 current, Vector3 target, FollowMode mode, float speed, float deltaTime) {
    return Pick(current, target, mode, speed * deltaTime, &Vector3::MoveTowards, &Vector3::Lerp);
}

Quaternion Towards(Quaternion current, Quaternion target, FollowMode mode, float speed, float deltaTime) {
    // In Constant mode the step is in degrees, so speed 90 over 0.5 seconds turns by at most 45.
    return Pick(current, target, mode, speed * deltaTime, &Quaternion::RotateTowards, &Quaternion::Slerp);
}

}  // namespace KorvelUtils::FollowStep
