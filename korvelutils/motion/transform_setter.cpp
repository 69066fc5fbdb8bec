/*
 * Changes one axis of the object's transform, where `axis` is 0 for x, 1 for y and 2 for z. The
 * setters read the current vector, replace one component and write the whole vector back, so the
 * other two carry over. The adders move positions and scales along a unit axis, but compose
 * rotations by multiplying with a turn of `value` degrees instead of summing Euler angles.
 */
#include "korvelutils/motion/transform_setter.hpp"

#include "engine/scene/transform.hpp"

namespace KorvelUtils {

namespace {
// `v` is a copy, so the caller's vector is left alone.
Vector3 With(Vector3 v, int axis, float value) {
    v[axis] = value;
    return v;
}
Vector3 UnitAxis(int axis) { return With(Vector3::zero(), axis, 1); }
}  // namespace

void TransformSetter::SetPosition(int axis, float value) {
    GetTransform().SetPosition(With(GetTransform().Position(), axis, value));
}

void TransformSetter::SetLocalPosition(int axis, float value) {
    GetTransform().SetLocalPosition(With(GetTransform().LocalPosition(), axis, value));
}

void TransformSetter::SetRotation(int axis, float value) {
    GetTransform().SetEulerAngles(With(GetTransform().EulerAngles(), axis, value));
}

void TransformSetter::SetLocalRotation(int axis, float value) {
    GetTransform().SetLocalEulerAngles(With(GetTransform().LocalEulerAngles(), axis, value));
}

void TransformSetter::SetLocalScale(int axis, float value) {
    GetTransform().SetLocalScale(With(GetTransform().LocalScale(), axis, value));
}

void TransformSetter::AddPosition(int axis, float value) {
    GetTransform().SetPosition(GetTransform().Position() + UnitAxis(axis) * value);
}

void TransformSetter::AddLocalPosition(int axis, float value) {
    // A local position is measured along the parent's axes, so the object's own rotation does not
    // affect the direction of the move.
    GetTransform().SetLocalPosition(GetTransform().LocalPosition() + UnitAxis(axis) * value);
}

void TransformSetter::AddRotation(int axis, float value) {
    Transform& t = GetTransform();
    // The turn stands on the right so that it acts in the object's own axes; with the factors
    // swapped it would turn about the world axes.
    t.SetRotation(t.Rotation() * Quaternion::AngleAxis(value, UnitAxis(axis)));
}

void TransformSetter::AddLocalRotation(int axis, float value) {
    Transform& t = GetTransform();
    const Vector3 worldAxis = axis == 0 ? t.Right() : (axis == 1 ? t.Up() : t.Forward());
    t.SetLocalRotation(t.LocalRotation() * Quaternion::AngleAxis(value, worldAxis));
}

void TransformSetter::AddLocalScale(int axis, float value) {
    // The value is a summand, not a factor: a scale of 2 with 0.5 added becomes 2.5.
    GetTransform().SetLocalScale(GetTransform().LocalScale() + UnitAxis(axis) * value);
}

}  // namespace KorvelUtils
