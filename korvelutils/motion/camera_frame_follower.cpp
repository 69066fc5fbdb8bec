/*
 * Moves a camera to view a frame's rectangle, easing each flagged channel through Towards, while
 * the teleports write the pose directly. The size goal is recomputed on each followed frame, so
 * changes to the rectangle or the camera's view are picked up.
 */
#include "korvelutils/motion/camera_frame_follower.hpp"

#include "korvelutils/geometry/camera_extension.hpp"
#include "korvelutils/geometry/rect_extension.hpp"

namespace KorvelUtils {

float CameraFrameFollower::HalfHeight() {
    const Rect view = CameraExtension::OrthographicRect(ControlledCamera());
    // Reads the rectangle from target, which must therefore be set. The orthographic size is half
    // the view's height, so a fitted height of 2 gives 1.
    return RectExtension::FitTo(view, target->rect, fittingMode).height / 2.0f;
}

void CameraFrameFollower::TeleportTo(CameraFrame& frame) {
    const Transform& f = frame.GetTransform();
    TeleportTo(f.Position());
    TeleportTo(f.Rotation());
    ControlledTransform().SetLocalScale(f.LocalScale());
}

void CameraFrameFollower::TeleportTo(Vector3 position) { ControlledTransform().SetPosition(position); }

void CameraFrameFollower::TeleportTo(Quaternion rotation) { ControlledTransform().SetRotation(rotation); }

void CameraFrameFollower::Follow(CameraFrame& frame, float deltaTime) {
    Transform& own = ControlledTransform();
    const Transform& f = frame.GetTransform();
    if (followPosition) {
        // Backs off against the forward axis: a centre at the origin with forward (0, 0, 1) and
        // distance 10 gives (0, 0, -10).
        const Vector3 goal = frame.RectCenter() - f.Forward() * distToFrame;
        own.SetPosition(Towards(own.Position(), goal, deltaTime));
    }
    if (followRotation) own.SetRotation(Towards(own.Rotation(), f.Rotation(), deltaTime));
    if (followScale) own.SetLocalScale(Towards(own.LocalScale(), f.LocalScale(), deltaTime));
    if (followOrthographicSize) {
        Camera& cam = ControlledCamera();
        cam.SetOrthographicSize(Towards(cam.OrthographicSize(), HalfHeight(), deltaTime));
    }
}

}  // namespace KorvelUtils
