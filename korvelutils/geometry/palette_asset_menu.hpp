#pragma once
// PaletteAssetMenu: the named factories that stand for the editor's asset menu. Each entry makes a
// new asset of one palette kind, carrying that kind's default file name.
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "korvelutils/geometry/data_asset.hpp"

namespace KorvelUtils {

/// One asset-menu entry: its menu name, the default file name and the factory.
struct AssetMenuEntry {
    std::string_view menuName;  ///< e.g. "KorvelUtils/ColorPalette"
    std::string_view fileName;  ///< the default name of a new asset
    std::function<std::shared_ptr<DataAsset>()> create;
};

namespace PaletteAssetMenu {

/// Every palette entry, in menu order.
[[nodiscard]] const std::vector<AssetMenuEntry>& Entries();
/// A new asset from the entry named `menuName`; an unknown name throws std::invalid_argument.
[[nodiscard]] std::shared_ptr<DataAsset> Create(std::string_view menuName);
/// The same, as the kind the caller expects; an entry of another kind throws std::invalid_argument.
template <typename T>
[[nodiscard]] std::shared_ptr<T> Create(std::string_view menuName) {
    auto asset = std::dynamic_pointer_cast<T>(Create(menuName));
    if (!asset)
        throw std::invalid_argument("PaletteAssetMenu: \"" + std::string(menuName) +
                                    "\" makes another kind of asset");
    return asset;
}

}  // namespace PaletteAssetMenu
}  // namespace KorvelUtils
