#pragma once
// ColorPath: a palette that walks from a starting colour through key colours, with evenly spaced
// shades on each leg.
#include <memory>
#include <string_view>
#include <vector>

#include "korvelutils/geometry/color_palette.hpp"

namespace KorvelUtils {

/// A palette that walks from a starting colour through key colours, with evenly spaced shades on each leg.
struct ColorPath : ColorPalette {
    static constexpr std::string_view menuName = "KorvelUtils/ColorPath";
    static constexpr std::string_view fileName = "New Color Path";

    /// One leg of the path: `shadeCount` shades ending at `keyColor`.
    struct KeyPoint {
        int shadeCount = 1;
        Color keyColor = Color::white();
    };

    Color startingColor = Color::white();
    std::vector<KeyPoint> keyPoints;

    ColorPath() : ColorPalette(fileName) {}
    [[nodiscard]] static std::shared_ptr<ColorPath> Create() { return std::make_shared<ColorPath>(); }

    /// swatches = startingColor, then for each key point `shadeCount` shades from the previous colour
    /// to its key colour (the last being the key colour); a key point of 0 or fewer shades adds none.
    void ApplyPalette();
};

}  // namespace KorvelUtils
