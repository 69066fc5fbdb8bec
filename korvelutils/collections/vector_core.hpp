#pragma once
// The two vector operations the mini-games use, in a header of their own so that the game needs
// none of the geometry library; that library includes this file and adds the rest of
// VectorExtension to the same namespace.
#include <concepts>
#include <functional>

#include "engine/core/vector.hpp"

namespace KorvelUtils::VectorExtension {

/// Euclidean length of v1 - v0.
[[nodiscard]] inline float DistanceTo(Vector3 v0, Vector3 v1) { return (v1 - v0).magnitude(); }

/// A copy of `v` whose x is `operation(v.x)`; the operation is called once and never sees y or z.
template <typename F>
requires std::is_invocable_r_v<float, F&, float>
[[nodiscard]] Vector3 WithX(Vector3 v, F&& operation) {
    v.x = std::invoke(operation, v.x);
    return v;
}

}  // namespace KorvelUtils::VectorExtension
