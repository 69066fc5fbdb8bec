#pragma once
// CameraFollowerBase<T>: a follower that moves a camera (or a rig carrying it). The camera is the
// one set, else the one on the follower's own object, else the main camera, found once and kept.
#include "engine/render/camera.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/transform.hpp"
#include "korvelutils/motion/follower.hpp"

namespace KorvelUtils {

/// A follower that moves a camera (or a rig carrying it).
template <typename T>
class CameraFollowerBase : public Follower<T> {
  public:
    /// Moved instead of the camera's own transform when set (a rig that carries the camera).
    Ref<Transform> controlledTransformOverride;
    Ref<Camera> controlledCamera;

    /// The camera moved; with none on this object and no main camera it is MissingReferenceError.
    Camera& ControlledCamera() {
        if (!controlledCamera) controlledCamera = this->template GetComponent<Camera>();
        if (!controlledCamera) controlledCamera = Camera::main();
        if (!controlledCamera)
            throw MissingReferenceError(
                "camera follower: no camera on its object and no main camera to move");
        return *controlledCamera;
    }
    /// The override if set, else the camera's transform.
    Transform& ControlledTransform() {
        if (Transform* t = controlledTransformOverride.Get()) return *t;
        return ControlledCamera().GetTransform();
    }
};

}  // namespace KorvelUtils
