/*
 * Copies or chases another camera, with a separate flag for each channel. Pose goes to
 * ControlledTransform, which may be a rig, while field of view and orthographic size go to
 * ControlledCamera itself.
 */
#include "korvelutils/motion/camera_follower.hpp"

namespace KorvelUtils {

void CameraFollower::TeleportTo(Camera& t) {
    // No flag is tested here because the position and rotation overloads check their own.
    TeleportTo(t.GetTransform().Position());
    TeleportTo(t.GetTransform().Rotation());
    if (followScale) ControlledTransform().SetLocalScale(t.GetTransform().LocalScale());
    if (followFieldOfView) ControlledCamera().SetFieldOfView(t.FieldOfView());
    if (followOrthographicSize) ControlledCamera().SetOrthographicSize(t.OrthographicSize());
}

void CameraFollower::TeleportTo(Vector3 position) {
    if (followPosition) ControlledTransform().SetPosition(position);
}

void CameraFollower::TeleportTo(Quaternion rotation) {
    if (followRotation) ControlledTransform().SetRotation(rotation);
}

void CameraFollower::Follow(Camera& t, float deltaTime) {
    ChasePose(ControlledTransform(), t.GetTransform(), followPosition, followRotation, followScale,
              deltaTime);
    // Looked up whatever the flags, so a camera must be found even when only an override transform
    // is being moved.
    Camera& cam = ControlledCamera();
    if (followFieldOfView) cam.SetFieldOfView(Towards(cam.FieldOfView(), t.FieldOfView(), deltaTime));
    if (followOrthographicSize)
        cam.SetOrthographicSize(Towards(cam.OrthographicSize(), t.OrthographicSize(), deltaTime));
}

}  // namespace KorvelUtils
