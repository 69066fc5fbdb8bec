#pragma once
// CameraFollower: a camera chases another camera: its pose and its field of view and orthographic
// size.
#include "korvelutils/motion/camera_follower_base.hpp"

namespace KorvelUtils {

/// A camera chases another camera: its pose and its field of view and orthographic size.
class CameraFollower : public CameraFollowerBase<Camera> {
  public:
    bool followPosition = true;
    bool followRotation = false;
    bool followScale = false;
    bool followFieldOfView = true;
    bool followOrthographicSize = true;

    /// Position and rotation (as flagged), then each flagged scale, field of view and size copied.
    void TeleportTo(Camera& t) override;
    /// Sets the controlled world position, only if followPosition.
    void TeleportTo(Vector3 position);
    /// Sets the controlled world rotation, only if followRotation.
    void TeleportTo(Quaternion rotation);

  protected:
    void Follow(Camera& t, float deltaTime) override;
};

}  // namespace KorvelUtils
