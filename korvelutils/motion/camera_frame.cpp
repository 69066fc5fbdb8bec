/*
 * Computes the world point that CameraFrameFollower aims at, afresh from the frame's current pose.
 */
#include "korvelutils/motion/camera_frame.hpp"

#include "engine/scene/transform.hpp"

namespace KorvelUtils {

Vector3 CameraFrame::RectCenter() const {
    const Transform& t = GetTransform();
    return t.Position() + t.Rotation() * Vector3(rect.center());
}

}  // namespace KorvelUtils
