/*
 * Scales, inverts and subtracts rotations, each in one call to Quaternion or QuaternionUtils.
 */
#include "korvelutils/geometry/quaternion_extension.hpp"

#include "korvelutils/geometry/quaternion_utils.hpp"

namespace KorvelUtils::QuaternionExtension {

Quaternion ScaledBy(Quaternion q, float factor) {
    return Quaternion::LerpUnclamped(Quaternion::identity(), q, factor);
}

Quaternion Inversed(Quaternion q) { return Quaternion::Inverse(q); }

// Delegating keeps the product order, q1 on the left, in one place.
Quaternion Less(Quaternion q1, Quaternion q2) { return QuaternionUtils::Difference(q1, q2); }

}  // namespace KorvelUtils::QuaternionExtension
