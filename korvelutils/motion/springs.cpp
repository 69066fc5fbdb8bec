/*
 * Supplies the arithmetic that Spring<T> calls in its integration step. Numbers, vectors and
 * colours share the operator templates through Componentwise, while rotations bring their own set,
 * because the order of a quaternion product matters.
 */
#include "korvelutils/motion/springs.hpp"

#include "korvelutils/geometry/quaternion_extension.hpp"

namespace KorvelUtils {

namespace {

// Plain functions, so every spring of a type shares them and filling a slot never allocates.
template <typename T>
T Add(T a, T b) {
    return a + b;
}
template <typename T>
T Subtract(T a, T b) {
    return a - b;
}
template <typename T>
T Negate(T a) {
    return -a;
}
// Colours are negated channel by channel, alpha included, so the spring force acts on transparency
// as well.
template <>
Color Negate(Color a) {
    return {-a.r, -a.g, -a.b, -a.a};
}
template <typename T>
T Multiply(T a, float f) {
    return a * f;
}
template <typename T>
T Divide(T a, float f) {
    return a / f;
}

// The second operand goes on the left, so in Update the step is applied after the current
// rotation.
Quaternion AddRotation(Quaternion a, Quaternion b) { return b * a; }
Quaternion ScaleRotation(Quaternion a, float f) { return QuaternionExtension::ScaledBy(a, f); }
// Dividing by 2 scales by 0.5. ApplyForce rejects a zero mass before it gets here.
Quaternion DivideRotation(Quaternion a, float f) { return QuaternionExtension::ScaledBy(a, 1.0f / f); }

template <typename T>
Spring<T> Componentwise(T zero) {
    return Spring<T>(zero, &Add<T>, &Subtract<T>, &Negate<T>, &Multiply<T>, &Divide<T>);
}

}  // namespace

SpringFloat::SpringFloat() : Spring<float>(Componentwise(0.0f)) {}
SpringVector2::SpringVector2() : Spring<Vector2>(Componentwise(Vector2{0, 0})) {}
SpringVector3::SpringVector3() : Spring<Vector3>(Componentwise(Vector3{0, 0, 0})) {}
SpringColor::SpringColor() : Spring<Color>(Componentwise(Color{0, 0, 0, 0})) {}
SpringQuaternion::SpringQuaternion()
    : Spring<Quaternion>(Quaternion{0, 0, 0, 0}, &AddRotation, &QuaternionExtension::Less,
                         &QuaternionExtension::Inversed, &ScaleRotation, &DivideRotation) {}

}  // namespace KorvelUtils
