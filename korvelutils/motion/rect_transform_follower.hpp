#pragma once
// RectTransformFollower: its own interface rectangle chases another: the object's world position,
// rotation and scale, and the rectangle's anchors, pivot and offsets.
#include "engine/ui/rect_transform.hpp"
#include "korvelutils/motion/follower.hpp"

namespace KorvelUtils {

/// Its own interface rectangle chases another: the object's world position, rotation and scale, and the
/// rectangle's anchors, pivot and offsets.
class RectTransformFollower : public Follower<RectTransform> {
  public:
    bool followPosition = true;
    bool followAnchor = true;
    bool followPivot = true;
    bool followOffset = true;
    bool followRotation = false;
    bool followScale = false;
    /// The rectangle moved: this object's own, cached on first use.
    Ref<RectTransform> rectTransform;

    /// Position and rotation (as flagged), then each flagged part of the rectangle copied.
    void TeleportTo(RectTransform& t) override;
    /// Sets the world position, only if followPosition.
    void TeleportTo(Vector3 position);
    /// Sets the world rotation, only if followRotation.
    void TeleportTo(Quaternion rotation);

  protected:
    void Follow(RectTransform& t, float deltaTime) override;

  private:
    /// The cached own rectangle; an object without one is MissingReferenceError.
    RectTransform& Controlled();
};

}  // namespace KorvelUtils
