#pragma once
// DataAsset: a stored record of plain data that scene data shares by reference (std::shared_ptr).
// Its editor-made kinds are created by name through an asset menu (see palette_asset_menu.hpp).
#include <string>

namespace KorvelUtils {

/// A stored record of plain data that scene data shares by reference (std::shared_ptr).
struct DataAsset {
    /// The asset's file name; new assets carry their kind's default name.
    std::string name;

    DataAsset() = default;
    explicit DataAsset(std::string assetName) : name(std::move(assetName)) {}
    DataAsset(const DataAsset&) = default;
    DataAsset& operator=(const DataAsset&) = default;
    virtual ~DataAsset() = default;
};

}  // namespace KorvelUtils
