#pragma once
// Interpolation along a list of points by the fraction t of the path's whole length.
#include <cmath>
#include <concepts>
#include <functional>
#include <stdexcept>
#include <vector>

#include "engine/core/vector.hpp"
#include "korvelutils/collections/collection_core.hpp"

namespace KorvelUtils::CollectionExtension {

/// The point at t of the path's length: distFunc measures each segment, lerpFunc interpolates
/// inside one with a fraction in [0, 1). t of 0 or less gives the first point, a t past the end
/// the last; empty segments are passed over. An empty path is an out-of-range error.
template <IndexedList L, typename D, typename Lerp>
requires std::invocable<D&, RefOf<L>, RefOf<L>> && std::invocable < Lerp&, RefOf<L>, RefOf<L>,
float > [[nodiscard]] ElementOf<L> LerpPath(L&& path, float t, D distFunc, Lerp lerpFunc) {
    const int count = detail::CountOf(path);
    if (count == 0) throw std::out_of_range("LerpPath: the path has no points");
    auto p = std::ranges::begin(path);
    if (t <= 0) return p[0];
    std::vector<float> lengths;
    lengths.reserve(static_cast<std::size_t>(count));
    float total = 0;
    for (int i = 0; i + 1 < count; ++i) {
        lengths.push_back(static_cast<float>(std::invoke(distFunc, p[i], p[i + 1])));
        total += lengths.back();
    }
    float d = total * t;
    for (int i = 0; i + 1 < count; ++i) {
        float len = lengths[static_cast<std::size_t>(i)];
        if (d < len) return std::invoke(lerpFunc, p[i], p[i + 1], d / len);
        d -= len;
    }
    return p[count - 1];
}

/// Along floats: the absolute difference as length, linear interpolation inside a segment.
template <IndexedList L>
requires std::same_as < ElementOf<L>,
float > [[nodiscard]] float LerpPath(L&& path, float t) {
    return LerpPath(
        path, t, [](float a, float b) { return std::fabs(b - a); },
        [](float a, float b, float f) { return a + (b - a) * f; });
}

/// Along 2D points: Euclidean lengths, component-wise interpolation.
template <IndexedList L>
requires std::same_as<ElementOf<L>, Vector2>
[[nodiscard]] Vector2 LerpPath(L&& path, float t) {
    return LerpPath(path, t, &Vector2::Distance, &Vector2::LerpUnclamped);
}

/// Along 3D points: Euclidean lengths, component-wise interpolation.
template <IndexedList L>
requires std::same_as<ElementOf<L>, Vector3>
[[nodiscard]] Vector3 LerpPath(L&& path, float t) {
    return LerpPath(path, t, &Vector3::Distance, &Vector3::LerpUnclamped);
}

}  // namespace KorvelUtils::CollectionExtension
