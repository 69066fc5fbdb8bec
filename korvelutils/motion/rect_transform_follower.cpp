/*
 * Applies another rectangle's state to this object's own, either at once (TeleportTo) or one step
 * per call (Follow). Both paths write through Controlled() and obey the same flags, so a part
 * whose flag is off keeps its value.
 */
#include "korvelutils/motion/rect_transform_follower.hpp"

#include "engine/scene/game_object.hpp"
#include "engine/scene/transform.hpp"

namespace KorvelUtils {

RectTransform& RectTransformFollower::Controlled() {
    if (!rectTransform) rectTransform = GetComponent<RectTransform>();
    return *rectTransform;
}

void RectTransformFollower::TeleportTo(RectTransform& t) {
    // The two overloads test followPosition and followRotation themselves, so no check is needed
    // here. They work in world space, while the scale below is copied as a local one.
    TeleportTo(t.GetTransform().Position());
    TeleportTo(t.GetTransform().Rotation());
    RectTransform& self = Controlled();
    if (followScale) self.GetTransform().SetLocalScale(t.GetTransform().LocalScale());
    if (followAnchor) self.anchorMin = t.anchorMin, self.anchorMax = t.anchorMax;
    if (followPivot) self.pivot = t.pivot;
    if (followOffset) {
        self.SetOffsetMin(t.OffsetMin());
        self.SetOffsetMax(t.OffsetMax());
    }
}

void RectTransformFollower::TeleportTo(Vector3 position) {
    if (followPosition) Controlled().GetTransform().SetPosition(position);
}

void RectTransformFollower::TeleportTo(Quaternion rotation) {
    if (followRotation) Controlled().GetTransform().SetRotation(rotation);
}

void RectTransformFollower::Follow(RectTransform& t, float deltaTime) {
    RectTransform& self = Controlled();
    // The three pose flags are passed on to ChasePose; the rectangle's own parts are stepped
    // below.
    ChasePose(self.GetTransform(), t.GetTransform(), followPosition, followRotation, followScale, deltaTime);
    if (followAnchor) {
        self.anchorMin = Towards(self.anchorMin, t.anchorMin, deltaTime);
        self.anchorMax = Towards(self.anchorMax, t.anchorMax, deltaTime);
    }
    if (followPivot) self.pivot = Towards(self.pivot, t.pivot, deltaTime);
    if (followOffset) {
        // The current offsets are read back here, after this call's changes to anchors and pivot.
        self.SetOffsetMin(Towards(self.OffsetMin(), t.OffsetMin(), deltaTime));
        self.SetOffsetMax(Towards(self.OffsetMax(), t.OffsetMax(), deltaTime));
    }
}

}  // namespace KorvelUtils
