#pragma once
// StaticColorPaletteDefiner: makes a colour palette the current, class-wide one and recolours every
// StaticColorPaletteUser (see PaletteDefiner for SetPalette, ClearColors and setOnStart).
#include <string_view>

#include "engine/core/color.hpp"
#include "korvelutils/geometry/color_palette.hpp"
#include "korvelutils/geometry/palette_definer.hpp"
#include "korvelutils/geometry/static_color_palette_user.hpp"

namespace KorvelUtils {

/// Makes a colour palette the current, class-wide one and recolours every StaticColorPaletteUser (see
/// PaletteDefiner for SetPalette, ClearColors and setOnStart).
class StaticColorPaletteDefiner : public PaletteDefiner<ColorPalette, StaticColorPaletteUser> {
  public:
    /// Swatch `colorIndex` of the current palette. No current palette throws MissingReferenceError;
    /// an index outside its swatches throws std::out_of_range.
    [[nodiscard]] static Color GetColorByIndex(int colorIndex) {
        return Swatch(colorIndex, "StaticColorPaletteDefiner.GetColorByIndex");
    }

    [[nodiscard]] std::string_view TypeName() const override { return "StaticColorPaletteDefiner"; }
};

}  // namespace KorvelUtils
