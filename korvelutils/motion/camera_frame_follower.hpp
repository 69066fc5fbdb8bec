#pragma once
// CameraFrameFollower: a camera frames a CameraFrame: it stands distToFrame units in front of the
// frame's centre, may turn and scale with the frame object, and sets its orthographic size so the
// view fits inside (Fit) or covers (Envelope) the frame's rectangle.
#include "korvelutils/geometry/rect_fitting_mode.hpp"
#include "korvelutils/motion/camera_follower_base.hpp"
#include "korvelutils/motion/camera_frame.hpp"

namespace KorvelUtils {

/// A camera frames a CameraFrame: it stands distToFrame units in front of the frame's centre, may turn and
/// scale with the frame object, and sets its orthographic size so the view fits inside (Fit) or covers
/// (Envelope) the frame's rectangle.
class CameraFrameFollower : public CameraFollowerBase<CameraFrame> {
  public:
    using MovementMode = FollowMode;

    /// World units between the camera and the frame, back along the frame's forward axis.
    float distToFrame = 10;
    RectFittingMode fittingMode = RectFittingMode::Fit;
    bool followPosition = true;
    bool followRotation = false;
    bool followScale = false;
    bool followOrthographicSize = true;

    /// The orthographic size at which the camera's view fits or covers the frame's rectangle.
    [[nodiscard]] float HalfHeight();

    /// Takes the frame object's own position, rotation and local scale, whatever the flags; the
    /// orthographic size stays.
    void TeleportTo(CameraFrame& frame) override;
    /// Sets the controlled world position, whatever the flags.
    void TeleportTo(Vector3 position);
    /// Sets the controlled world rotation, whatever the flags.
    void TeleportTo(Quaternion rotation);

  protected:
    void Follow(CameraFrame& frame, float deltaTime) override;
};

}  // namespace KorvelUtils
