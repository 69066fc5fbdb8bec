#pragma once
// ColorPaletteGroup: a palette made of other palettes' swatches, joined in order.
#include <memory>
#include <string_view>
#include <vector>

#include "korvelutils/geometry/color_palette.hpp"

namespace KorvelUtils {

/// A palette made of other palettes' swatches, joined in order.
struct ColorPaletteGroup : ColorPalette {
    static constexpr std::string_view menuName = "KorvelUtils/ColorPaletteGroup";
    static constexpr std::string_view fileName = "New Color Palette Group";

    /// The member palettes; empty entries are skipped.
    std::vector<std::shared_ptr<ColorPalette>> childrenPaletttes;

    ColorPaletteGroup() : ColorPalette(fileName) {}
    [[nodiscard]] static std::shared_ptr<ColorPaletteGroup> Create() {
        return std::make_shared<ColorPaletteGroup>();
    }

    /// swatches = every present child's swatches, child by child, in order.
    void ApplyPalette();
};

}  // namespace KorvelUtils
