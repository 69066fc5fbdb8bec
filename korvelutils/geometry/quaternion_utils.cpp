/*
 * Composes q1 with the inverse of q2; swapping the arguments generally gives another rotation.
 */
#include "korvelutils/geometry/quaternion_utils.hpp"

namespace KorvelUtils::QuaternionUtils {

Quaternion Difference(Quaternion q1, Quaternion q2) { return q1 * Quaternion::Inverse(q2); }

}  // namespace KorvelUtils::QuaternionUtils
