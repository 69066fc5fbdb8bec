#pragma once
// TransformFollower: its own object chases another object's world position, world rotation and
// local scale.
#include "engine/scene/transform.hpp"
#include "korvelutils/motion/follower.hpp"

namespace KorvelUtils {

/// Its own object chases another object's world position, world rotation and local scale.
class TransformFollower : public Follower<Transform> {
  public:
    bool followPosition = true;
    bool followRotation = false;
    bool followScale = false;

    /// Position and rotation (as flagged), then the local scale if followScale.
    void TeleportTo(Transform& t) override;
    /// Sets the world position, only if followPosition.
    void TeleportTo(Vector3 position);
    /// Sets the world rotation, only if followRotation.
    void TeleportTo(Quaternion rotation);

  protected:
    void Follow(Transform& t, float deltaTime) override;
};

}  // namespace KorvelUtils
