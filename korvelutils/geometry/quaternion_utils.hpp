#pragma once
// QuaternionUtils: operations on pairs of rotations.
#include "engine/core/quaternion.hpp"

namespace KorvelUtils::QuaternionUtils {

/// q1 · inverse(q2) (Hamilton product, q1 on the left).
[[nodiscard]] Quaternion Difference(Quaternion q1, Quaternion q2);

}  // namespace KorvelUtils::QuaternionUtils
