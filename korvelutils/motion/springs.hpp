#pragma once
// The concrete springs: each fills the five operation slots of Spring<T> for its value type and
// adds nothing else. Vectors and colours work component by component (alpha included); rotations
// compose with the quaternion product and scale by the library's unclamped identity blend.
#include "engine/core/color.hpp"
#include "engine/core/quaternion.hpp"
#include "engine/core/vector.hpp"
#include "korvelutils/motion/spring.hpp"

namespace KorvelUtils {

/// A spring of one number.
struct SpringFloat : Spring<float> {
    SpringFloat();
};

/// A spring of a 2D vector, component by component.
struct SpringVector2 : Spring<Vector2> {
    SpringVector2();
};

/// A spring of a 3D vector, component by component.
struct SpringVector3 : Spring<Vector3> {
    SpringVector3();
};

/// Starts at the all-zero colour (0, 0, 0, 0).
struct SpringColor : Spring<Color> {
    SpringColor();
};

/// Starts at the quaternion (0, 0, 0, 0), which is no rotation at all: configure all three values.
/// add(a, b) = b·a, sub(a, b) = a·b⁻¹, inverse = a⁻¹, mul(a, f) = ScaledBy(a, f), div = ScaledBy(a, 1/f).
struct SpringQuaternion : Spring<Quaternion> {
    SpringQuaternion();
};

}  // namespace KorvelUtils
