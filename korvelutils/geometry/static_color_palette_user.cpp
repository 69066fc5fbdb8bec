/*
 * Looks up the user's swatch in the definer's class-wide palette on each call and sends it out
 * through the event.
 */
#include "korvelutils/geometry/static_color_palette_user.hpp"

#include "korvelutils/geometry/static_color_palette_definer.hpp"

namespace KorvelUtils {

::Color StaticColorPaletteUser::Color() const {
    return StaticColorPaletteDefiner::GetColorByIndex(colorIndex);
}

void StaticColorPaletteUser::SetColor() { setColor.Invoke(Color()); }

void StaticColorPaletteUser::SetAll() {
    ForEachUser([](StaticColorPaletteUser& user) { user.SetColor(); });
}

void StaticColorPaletteUser::OnFirstFrame() {
    // Without this check, a start with no current palette would throw MissingReferenceError.
    if (StaticColorPaletteDefiner::staticPalette) SetColor();
}

}  // namespace KorvelUtils
