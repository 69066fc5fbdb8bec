#pragma once
// StaticColorPaletteUser: takes one swatch of the current colour palette and reports it through
// `setColor`, which scene data wires to a sprite, text or image colour.
#include <string_view>

#include "engine/core/color.hpp"
#include "korvelutils/geometry/palette_user_list.hpp"
#include "korvelutils/values/typed_events.hpp"

namespace KorvelUtils {

/// Takes one swatch of the current colour palette and reports it through `setColor`, which scene data wires
/// to a sprite, text or image colour.
class StaticColorPaletteUser : public PaletteUserList<StaticColorPaletteUser> {
  public:
    /// Raised with the user's colour.
    ColorEvent setColor;
    /// The swatch of the current palette this user takes.
    int colorIndex = 0;

    /// Swatch `colorIndex` of the current palette (see StaticColorPaletteDefiner::GetColorByIndex).
    [[nodiscard]] ::Color Color() const;
    /// Raises `setColor` with Color().
    void SetColor();
    /// SetColor() on every user, in the order they joined.
    static void SetAll();

    /// Applies the colour once, when a palette is current; otherwise the user waits for the next
    /// SetPalette, so definers and users need no set order at scene start.
    void OnFirstFrame() override;
    [[nodiscard]] std::string_view TypeName() const override { return "StaticColorPaletteUser"; }
};

}  // namespace KorvelUtils
