/*
 * Gives each transition record the two functions that the shared journey logic calls: a distance,
 * by which Update divides the speed to get progress, and a blend between the start and target
 * values. For floats, a journey from 2 to 10 at speed 4 covers a distance of 8 and so takes 2
 * seconds.
 */
#include "korvelutils/motion/transition_animations.hpp"

#include <cmath>

#include "korvelutils/geometry/color_extension.hpp"
#include "korvelutils/geometry/vector_extension.hpp"

namespace KorvelUtils {

namespace {
// The absolute value matters because Update ends a journey at once when the distance is not above
// 0; a signed a - b from 2 to 10 would be -8.
float FloatDistance(float a, float b) { return std::fabs(a - b); }
float Vector2Distance(Vector2 a, Vector2 b) { return VectorExtension::DistanceTo(a, b); }
float Vector3Distance(Vector3 a, Vector3 b) { return VectorExtension::DistanceTo(a, b); }
float ColorDistance(Color a, Color b) { return ColorExtension::DistanceTo(a, b, ColorSystem::RGBA); }
}  // namespace

FloatTransitionAnimation::FloatTransitionAnimation()
    : TransitionAnimation<float>(&FloatDistance, &Mathf::Lerp) {}
Vector2TransitionAnimation::Vector2TransitionAnimation()
    : TransitionAnimation<Vector2>(&Vector2Distance, &Vector2::Lerp) {}
Vector3TransitionAnimation::Vector3TransitionAnimation()
    : TransitionAnimation<Vector3>(&Vector3Distance, &Vector3::Lerp) {}
ColorTransitionAnimation::ColorTransitionAnimation()
    : TransitionAnimation<Color>(&ColorDistance, &Color::Lerp) {}
// Lerp blends the components rather than the angle, so the turning rate is not quite even, even
// with a linear curve.
QuaternionTransitionAnimation::QuaternionTransitionAnimation()
    : TransitionAnimation<Quaternion>(&Quaternion::Angle, &Quaternion::Lerp) {}

}  // namespace KorvelUtils
