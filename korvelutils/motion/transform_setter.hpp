#pragma once
// TransformSetter: one operation per axis to set or add to its object's position, rotation or
// scale, so that a float event can drive any single axis. Angles are in degrees.
#include "engine/scene/component.hpp"

class Transform;

namespace KorvelUtils {

/// One operation per axis to set or add to its object's position, rotation or scale, so that a float event
/// can drive any single axis.
class TransformSetter : public Component {
  public:
    /// World position with one component replaced.
    void SetPositionX(float value) { SetPosition(0, value); }
    void SetPositionY(float value) { SetPosition(1, value); }
    void SetPositionZ(float value) { SetPosition(2, value); }
    /// Local position with one component replaced.
    void SetLocalPositionX(float value) { SetLocalPosition(0, value); }
    void SetLocalPositionY(float value) { SetLocalPosition(1, value); }
    void SetLocalPositionZ(float value) { SetLocalPosition(2, value); }
    /// World rotation rebuilt from its Euler angles with one angle replaced.
    void SetRotationX(float value) { SetRotation(0, value); }
    void SetRotationY(float value) { SetRotation(1, value); }
    void SetRotationZ(float value) { SetRotation(2, value); }
    /// The same on the local rotation.
    void SetLocalRotationX(float value) { SetLocalRotation(0, value); }
    void SetLocalRotationY(float value) { SetLocalRotation(1, value); }
    void SetLocalRotationZ(float value) { SetLocalRotation(2, value); }
    /// Local scale with one component replaced.
    void SetLocalScaleX(float value) { SetLocalScale(0, value); }
    void SetLocalScaleY(float value) { SetLocalScale(1, value); }
    void SetLocalScaleZ(float value) { SetLocalScale(2, value); }
    /// World position moved along a world axis.
    void AddPositionX(float value) { AddPosition(0, value); }
    void AddPositionY(float value) { AddPosition(1, value); }
    void AddPositionZ(float value) { AddPosition(2, value); }
    /// Local position moved along a local axis.
    void AddLocalPositionX(float value) { AddLocalPosition(0, value); }
    void AddLocalPositionY(float value) { AddLocalPosition(1, value); }
    void AddLocalPositionZ(float value) { AddLocalPosition(2, value); }
    /// World rotation · (turn about the unit axis): a turn about the object's own axis.
    void AddRotationX(float value) { AddRotation(0, value); }
    void AddRotationY(float value) { AddRotation(1, value); }
    void AddRotationZ(float value) { AddRotation(2, value); }
    /// Local rotation · (turn about the object's current right, up or forward in world space).
    void AddLocalRotationX(float value) { AddLocalRotation(0, value); }
    void AddLocalRotationY(float value) { AddLocalRotation(1, value); }
    void AddLocalRotationZ(float value) { AddLocalRotation(2, value); }
    /// Local scale with `value` added to one component.
    void AddLocalScaleX(float value) { AddLocalScale(0, value); }
    void AddLocalScaleY(float value) { AddLocalScale(1, value); }
    void AddLocalScaleZ(float value) { AddLocalScale(2, value); }

  private:
    void SetPosition(int axis, float value);
    void SetLocalPosition(int axis, float value);
    void SetRotation(int axis, float value);
    void SetLocalRotation(int axis, float value);
    void SetLocalScale(int axis, float value);
    void AddPosition(int axis, float value);
    void AddLocalPosition(int axis, float value);
    void AddRotation(int axis, float value);
    void AddLocalRotation(int axis, float value);
    void AddLocalScale(int axis, float value);
};

}  // namespace KorvelUtils
