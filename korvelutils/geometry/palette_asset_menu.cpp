/*
 * Holds the fixed table of palette assets that can be created and makes one on request by its menu
 * name. Each row joins a type's menu and file names to a factory, so callers get a new asset
 * through the common base without knowing the concrete type.
 */
#include "korvelutils/geometry/palette_asset_menu.hpp"

#include <algorithm>

#include "korvelutils/geometry/color_palette.hpp"
#include "korvelutils/geometry/color_palette_group.hpp"
#include "korvelutils/geometry/color_path.hpp"
#include "korvelutils/geometry/color_ramp.hpp"
#include "korvelutils/geometry/material_palette.hpp"
#include "korvelutils/geometry/sprite_palatte.hpp"

namespace KorvelUtils::PaletteAssetMenu {

namespace {

// T must offer static menuName, fileName and Create(). The asset is made when the lambda is
// called, not when the table is built.
template <typename T>
AssetMenuEntry EntryOf() {
    return {T::menuName, T::fileName, [] { return std::shared_ptr<DataAsset>(T::Create()); }};
}

}  // namespace

// The table is built on the first call and shared by reference afterwards. A new asset type needs
// its own row here to be found by Create.
const std::vector<AssetMenuEntry>& Entries() {
    static const std::vector<AssetMenuEntry> entries{EntryOf<ColorPalette>(),    EntryOf<ColorPaletteGroup>(),
                                                     EntryOf<ColorPath>(),       EntryOf<ColorRamp>(),
                                                     EntryOf<MaterialPalette>(), EntryOf<SpritePalatte>()};
    return entries;
}

std::shared_ptr<DataAsset> Create(std::string_view menuName) {
    const auto& entries = Entries();
    // The name must match exactly, including case; an unknown name throws instead of returning
    // null.
    auto it = std::ranges::find(entries, menuName, &AssetMenuEntry::menuName);
    if (it == entries.end())
        throw std::invalid_argument("PaletteAssetMenu: no asset menu entry is named \"" +
                                    std::string(menuName) + "\"");
    return it->create();
}

}  // namespace KorvelUtils::PaletteAssetMenu
