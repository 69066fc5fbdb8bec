#include "korvelutils/geometry/color_palette_group.hpp"

namespace KorvelUtils {

void ColorPaletteGroup::ApplyPalette() {
    // Built apart and assigned at the end, so a group that lists itself reads its old swatches.
    std::vector<Color> joined;
    for (const auto& child : childrenPaletttes)
        if (child) joined.insert(joined.end(), child->swatches.begin(), child->swatches.end());
    swatches = std::move(joined);
}

}  // namespace KorvelUtils
