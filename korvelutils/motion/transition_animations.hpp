#pragma once
// The concrete transition records: each fixes its value type's distance (which sets the unit of
// transitionSpeed) and a blend whose factor is limited to 0..1, so an overshooting curve is cut.
#include "engine/core/color.hpp"
#include "engine/core/quaternion.hpp"
#include "engine/core/vector.hpp"
#include "korvelutils/motion/transition_animation.hpp"

namespace KorvelUtils {

/// Distance |a - b|.
struct FloatTransitionAnimation : TransitionAnimation<float> {
    FloatTransitionAnimation();
};
/// Euclidean distance: world units per second.
struct Vector2TransitionAnimation : TransitionAnimation<Vector2> {
    Vector2TransitionAnimation();
};
/// A transition between 3D vector states; distance is the vectors' distance.
struct Vector3TransitionAnimation : TransitionAnimation<Vector3> {
    Vector3TransitionAnimation();
};
/// RGBA colour distance, alpha blended too.
struct ColorTransitionAnimation : TransitionAnimation<Color> {
    ColorTransitionAnimation();
};
/// Angle between the rotations: degrees per second.
struct QuaternionTransitionAnimation : TransitionAnimation<Quaternion> {
    QuaternionTransitionAnimation();
};

}  // namespace KorvelUtils
