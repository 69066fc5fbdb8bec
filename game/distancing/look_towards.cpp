/*
 * Rebuilds the rotation from scratch each frame from the direction to the target, so earlier turns
 * never accumulate.
 */
#include "game/distancing/look_towards.hpp"

#include "engine/core/quaternion.hpp"
#include "engine/scene/transform.hpp"

void LookTowards::OnFrameTick(float) {
    Transform& t = GetTransform();
    const Vector3 d = worldTargetPos - t.Position();
    const Vector3 up = Vector3::up();
    switch (lookThruAxis) {
        case Axis::X:
            // Forward is set at right angles to the direction, leaving the x axis to face the
            // target.
            t.SetRotation(Quaternion::LookRotation(Vector3::Cross(d, up), up));
            break;
        case Axis::Y:
            t.SetRotation(Quaternion::LookRotation(Vector3::forward(), d));
            break;
        case Axis::Z:
            t.SetRotation(Quaternion::LookRotation(d, up));
            break;
    }
}
