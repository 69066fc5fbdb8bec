#pragma once
// ColorUtils: rows of shades, as new lists.
#include <concepts>
#include <vector>

#include "engine/core/color.hpp"

namespace KorvelUtils::ColorUtils {

/// A curve that can be read at a time: the engine's animation curves and the scaled curves.
template <typename C>
concept EvaluableCurve = requires(const C& curve, float t) {
    { curve.Evaluate(t) } -> std::convertible_to<float>;
};

/// Where shade `i` of `shadeCount` sits between the ends: i / (shadeCount - 1), or 0.5 for a
/// single shade.
[[nodiscard]] float ShadePosition(int i, int shadeCount);

/// `shadeCount` colours from `c1` to `c2` (their midpoint when there is one); none for a count of 0
/// or less.
[[nodiscard]] std::vector<Color> ColorLine(Color c1, Color c2, int shadeCount);

/// `shadeCount` colours built from the hue, saturation and value the three curves give at each
/// shade's position; alpha 1, unclamped. None for a count of 0 or less.
template <EvaluableCurve H, EvaluableCurve S, EvaluableCurve V>
[[nodiscard]] std::vector<Color> ColorRamp(const H& hueCurve, const S& saturationCurve, const V& valueCurve,
                                           int shadeCount) {
    std::vector<Color> shades;
    for (int i = 0; i < shadeCount; ++i) {
        const float t = ShadePosition(i, shadeCount);
        shades.push_back(Color::HSVToRGB(static_cast<float>(hueCurve.Evaluate(t)),
                                         static_cast<float>(saturationCurve.Evaluate(t)),
                                         static_cast<float>(valueCurve.Evaluate(t))));
    }
    return shades;
}

}  // namespace KorvelUtils::ColorUtils
