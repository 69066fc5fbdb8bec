#pragma once
// ColorRamp: a palette of shades read off three curves of hue, saturation and value.
#include <memory>
#include <string_view>

#include "korvelutils/geometry/color_palette.hpp"
#include "korvelutils/motion/scaled_animation_curve.hpp"

namespace KorvelUtils {

/// A palette of shades read off three curves of hue, saturation and value.
struct ColorRamp : ColorPalette {
    static constexpr std::string_view menuName = "KorvelUtils/ColorRamp";
    static constexpr std::string_view fileName = "New Color Ramp";

    int shadeCount = 5;
    /// Each maps [0, 1] to its HSV component; all three must hold a curve when the ramp is applied.
    ScaledAnimationCurve hue;
    ScaledAnimationCurve saturation;
    ScaledAnimationCurve value;

    ColorRamp() : ColorPalette(fileName) {}
    [[nodiscard]] static std::shared_ptr<ColorRamp> Create() { return std::make_shared<ColorRamp>(); }

    /// swatches = `shadeCount` colours built from the curves at evenly spaced points from 0 to 1
    /// (0.5 for a single shade), alpha 1.
    void ApplyPalette();
};

}  // namespace KorvelUtils
