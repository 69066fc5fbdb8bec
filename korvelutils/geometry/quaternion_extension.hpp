#pragma once
// QuaternionExtension: value-first operations on rotations.
#include "engine/core/quaternion.hpp"

namespace KorvelUtils::QuaternionExtension {

/// Unclamped normalised lerp from the identity to `q` by `factor`: 0 gives the identity, 1 gives
/// `q`, above 1 extrapolates. A `q` in the far hemisphere (w < 0) is taken as -q first, the same
/// rotation, so that fractions of it turn the short way.
[[nodiscard]] Quaternion ScaledBy(Quaternion q, float factor);
/// The inverse rotation.
[[nodiscard]] Quaternion Inversed(Quaternion q);
/// q1 · inverse(q2), the same as QuaternionUtils::Difference.
[[nodiscard]] Quaternion Less(Quaternion q1, Quaternion q2);

}  // namespace KorvelUtils::QuaternionExtension
