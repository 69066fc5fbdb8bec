#pragma once
// RectExtension: value-first copies of rectangles with one property replaced, mirroring, aspect
// ratio, fitting, and the cells of integer rectangles. Every `operation` form calls its operation
// once with the current value of the property it replaces, then acts as the value form.
#include <concepts>
#include <functional>
#include <type_traits>
#include <vector>

#include "engine/core/rect.hpp"
#include "korvelutils/geometry/enumerable_rect_int.hpp"
#include "korvelutils/geometry/rect_fitting_mode.hpp"
#include "korvelutils/geometry/rect_int_enumerator.hpp"

namespace KorvelUtils::RectExtension {

template <typename F>
concept FloatOperation = std::is_invocable_r_v<float, F&, float>;
template <typename F>
concept Vector2Operation = std::is_invocable_r_v<Vector2, F&, Vector2>;

// ---- Size ----

/// Copy with `width` replaced; with `preserveAspect`, height = width / (aspect before the change).
[[nodiscard]] Rect WithWidth(Rect rect, float value, bool preserveAspect = false);
/// Copy with `height` replaced; with `preserveAspect`, width = (aspect before the change) · height.
[[nodiscard]] Rect WithHeight(Rect rect, float value, bool preserveAspect = false);
[[nodiscard]] Rect WithSize(Rect rect, Vector2 value);

template <FloatOperation F>
[[nodiscard]] Rect WithWidth(Rect rect, F&& operation, bool preserveAspect = false) {
    return WithWidth(rect, static_cast<float>(std::invoke(operation, rect.width)), preserveAspect);
}
template <FloatOperation F>
[[nodiscard]] Rect WithHeight(Rect rect, F&& operation, bool preserveAspect = false) {
    return WithHeight(rect, static_cast<float>(std::invoke(operation, rect.height)), preserveAspect);
}
template <Vector2Operation F>
[[nodiscard]] Rect WithSize(Rect rect, F&& operation) {
    return WithSize(rect, static_cast<Vector2>(std::invoke(operation, rect.size())));
}

// ---- Position (the size stays) ----

[[nodiscard]] Rect WithPos(Rect rect, Vector2 value);
[[nodiscard]] Rect WithPosX(Rect rect, float value);
[[nodiscard]] Rect WithPosY(Rect rect, float value);

template <Vector2Operation F>
[[nodiscard]] Rect WithPos(Rect rect, F&& operation) {
    return WithPos(rect, static_cast<Vector2>(std::invoke(operation, rect.position())));
}
template <FloatOperation F>
[[nodiscard]] Rect WithPosX(Rect rect, F&& operation) {
    return WithPosX(rect, static_cast<float>(std::invoke(operation, rect.x)));
}
template <FloatOperation F>
[[nodiscard]] Rect WithPosY(Rect rect, F&& operation) {
    return WithPosY(rect, static_cast<float>(std::invoke(operation, rect.y)));
}

// ---- Max (x and y stay; the size follows) ----

[[nodiscard]] Rect WithMax(Rect rect, Vector2 value);
[[nodiscard]] Rect WithMaxX(Rect rect, float value);
[[nodiscard]] Rect WithMaxY(Rect rect, float value);

template <Vector2Operation F>
[[nodiscard]] Rect WithMax(Rect rect, F&& operation) {
    return WithMax(rect, static_cast<Vector2>(std::invoke(operation, rect.max())));
}
template <FloatOperation F>
[[nodiscard]] Rect WithMaxX(Rect rect, F&& operation) {
    return WithMaxX(rect, static_cast<float>(std::invoke(operation, rect.xMax())));
}
template <FloatOperation F>
[[nodiscard]] Rect WithMaxY(Rect rect, F&& operation) {
    return WithMaxY(rect, static_cast<float>(std::invoke(operation, rect.yMax())));
}

// ---- Min (max stays; the size follows) ----

[[nodiscard]] Rect WithMin(Rect rect, Vector2 value);
[[nodiscard]] Rect WithMinX(Rect rect, float value);
[[nodiscard]] Rect WithMinY(Rect rect, float value);

template <Vector2Operation F>
[[nodiscard]] Rect WithMin(Rect rect, F&& operation) {
    return WithMin(rect, static_cast<Vector2>(std::invoke(operation, rect.min())));
}
template <FloatOperation F>
[[nodiscard]] Rect WithMinX(Rect rect, F&& operation) {
    return WithMinX(rect, static_cast<float>(std::invoke(operation, rect.xMin())));
}
template <FloatOperation F>
[[nodiscard]] Rect WithMinY(Rect rect, F&& operation) {
    return WithMinY(rect, static_cast<float>(std::invoke(operation, rect.yMin())));
}

// ---- Mirroring, aspect, fitting ----

/// `x` and `width` negated: the mirror image across the vertical axis, with a negative width.
[[nodiscard]] Rect WithInvertedX(Rect rect);
/// `y` and `height` negated.
[[nodiscard]] Rect WithInvertedY(Rect rect);
/// Both mirrorings.
[[nodiscard]] Rect Inverted(Rect rect);
/// width / height, plain division (a zero height gives an infinity or NaN).
[[nodiscard]] float Aspect(Rect rect);
/// `r1` resized, keeping its aspect and its position, to lie inside (Fit) or cover (Envelope)
/// `r2`; an unknown mode returns `r1`.
[[nodiscard]] Rect FitTo(Rect r1, Rect r2, RectFittingMode fittingMode);

// ---- Cells of integer rectangles (x outer, y inner, from the minima to the maxima inclusive) ----

[[nodiscard]] std::vector<Vector2Int> PointList(RectInt rect);
[[nodiscard]] RectIntEnumerator GetEnumerator(RectInt rect);
[[nodiscard]] EnumerableRectInt EnumerablePoints(RectInt rect);

}  // namespace KorvelUtils::RectExtension
