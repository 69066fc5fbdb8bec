/*
 * Builds one shared palette from the theme colours and ties graphics to it by swatch index. Use
 * looks up the colour a graphic already has, so callers must set that colour first. Define puts
 * the same palette into a scene.
 */
#include "content/scenes/theme_palette.hpp"

#include "content/scenes/ui_kit.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/ui/graphic.hpp"
#include "korvelutils/geometry/color_palette.hpp"
#include "korvelutils/geometry/palette_asset_menu.hpp"
#include "korvelutils/geometry/static_color_palette_definer.hpp"
#include "korvelutils/geometry/static_color_palette_user.hpp"

namespace ThemePalette {

namespace {
// A swatch's place here is both its palette index and what SwatchOf returns: Navy is 1.
const Color kSwatches[] = {Theme::Sky, Theme::Navy,  Theme::Teal,  Theme::Coral,
                           Theme::Sun, Theme::Cream, Theme::White, Theme::Shade};
}

const std::shared_ptr<KorvelUtils::ColorPalette>& Get() {
    static const std::shared_ptr<KorvelUtils::ColorPalette> palette = [] {
        auto p = KorvelUtils::PaletteAssetMenu::Create<KorvelUtils::ColorPalette>("KorvelUtils/ColorPalette");
        p->name = "Theme";
        p->swatches.assign(std::begin(kSwatches), std::end(kSwatches));
        return p;
    }();
    return palette;
}

std::optional<int> SwatchOf(Color c) {
    for (int i = 0; i < static_cast<int>(std::size(kSwatches)); ++i)
        if (kSwatches[i] == c) return i;
    return std::nullopt;
}

void Define(GameObject& go) {
    auto& definer = go.AddComponent<KorvelUtils::StaticColorPaletteDefiner>();
    definer.palette = Get();
    definer.setOnStart = true;
}

void Use(Graphic& g) {
    auto swatch = SwatchOf(g.GetColor());
    // A colour outside the theme leaves the graphic without a palette component.
    if (!swatch) return;
    auto& user = g.GetGameObject().AddComponent<KorvelUtils::StaticColorPaletteUser>();
    user.colorIndex = *swatch;
    user.setColor.AddListener([ref = Ref<Graphic>(&g)](Color c) {
        if (!ref) return;
        // The swatch replaces only red, green and blue, so a change of palette does not undo a
        // fade.
        c.a = ref->GetColor().a;
        ref->SetColor(c);
    });
}

}  // namespace ThemePalette
