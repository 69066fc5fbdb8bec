/*
 * Rebuilds the swatches from three curves, which may stay unset when shadeCount is 0 or less,
 * since no shade then reads them.
 */
#include "korvelutils/geometry/color_ramp.hpp"

#include <stdexcept>

#include "korvelutils/geometry/color_utils.hpp"

namespace KorvelUtils {

void ColorRamp::ApplyPalette() {
    if (shadeCount > 0 && !(hue.IsConfigured() && saturation.IsConfigured() && value.IsConfigured()))
        throw std::invalid_argument(
            "ColorRamp.ApplyPalette: the hue, saturation and value curves must all be set");
    swatches = ColorUtils::ColorRamp(hue, saturation, value, shadeCount);
}

}  // namespace KorvelUtils
