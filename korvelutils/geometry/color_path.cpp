#include "korvelutils/geometry/color_path.hpp"

#include "korvelutils/geometry/color_utils.hpp"

namespace KorvelUtils {

void ColorPath::ApplyPalette() {
    std::vector<Color> path{startingColor};
    for (const KeyPoint& key : keyPoints) {
        const std::vector<Color> leg = ColorUtils::ColorLine(path.back(), key.keyColor, key.shadeCount + 1);
        // The leg starts at the previous colour, which the path already holds.
        if (leg.size() > 1) path.insert(path.end(), leg.begin() + 1, leg.end());
    }
    swatches = std::move(path);
}

}  // namespace KorvelUtils
