#pragma once
// De Casteljau evaluation shared by the 2D and 3D Bezier helpers. Each step is a clamped lerp, so a
// parameter below 0 gives the first point and one above 1 the last.
#include <span>
#include <stdexcept>
#include <vector>

namespace KorvelUtils::detail {

template <typename V>
[[nodiscard]] V QuadraticBezier(V p1, V p2, V p3, float t) {
    return V::Lerp(V::Lerp(p1, p2, t), V::Lerp(p2, p3, t), t);
}
template <typename V>
[[nodiscard]] V CubicBezier(V p1, V p2, V p3, V p4, float t) {
    return V::Lerp(QuadraticBezier(p1, p2, p3, t), QuadraticBezier(p2, p3, p4, t), t);
}
template <typename V>
[[nodiscard]] V QuarticBezier(V p1, V p2, V p3, V p4, V p5, float t) {
    return V::Lerp(CubicBezier(p1, p2, p3, p4, t), CubicBezier(p2, p3, p4, p5, t), t);
}

/// The point at `t` on the Bezier curve of the control points `p` (at least two). Levels are
/// folded in place, which gives exactly the values of the recursive halving over first and last
/// n - 1 points, in quadratic rather than exponential time.
template <typename V>
[[nodiscard]] V EvaluateBezier(std::span<const V> p, float t) {
    if (p.size() < 2) throw std::invalid_argument("a Bezier curve needs at least two control points");
    std::vector<V> level(p.begin(), p.end());
    for (std::size_t n = level.size(); n > 1; --n)
        for (std::size_t i = 0; i + 1 < n; ++i) level[i] = V::Lerp(level[i], level[i + 1], t);
    return level[0];
}

}  // namespace KorvelUtils::detail
