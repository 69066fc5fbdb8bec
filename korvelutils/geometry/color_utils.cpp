/*
 * Spaces shades so that both ends are included: five shades sit at 0, 0.25, 0.5, 0.75 and 1, and a
 * single one avoids dividing by zero.
 */
#include "korvelutils/geometry/color_utils.hpp"

#include "korvelutils/geometry/color_extension.hpp"

namespace KorvelUtils::ColorUtils {

float ShadePosition(int i, int shadeCount) {
    if (shadeCount == 1) return 0.5f;
    return static_cast<float>(i) / static_cast<float>(shadeCount - 1);
}

std::vector<Color> ColorLine(Color c1, Color c2, int shadeCount) {
    std::vector<Color> shades;
    for (int i = 0; i < shadeCount; ++i)
        shades.push_back(ColorExtension::LerpedTo(c1, c2, ShadePosition(i, shadeCount)));
    return shades;
}

}  // namespace KorvelUtils::ColorUtils
