#pragma once
// MaterialPalette: a stored list of rendering materials.
#include <memory>
#include <string_view>
#include <vector>

#include "engine/render/material.hpp"
#include "korvelutils/geometry/data_asset.hpp"

namespace KorvelUtils {

/// A stored list of rendering materials.
struct MaterialPalette : DataAsset {
    static constexpr std::string_view menuName = "KorvelUtils/MaterialPalette";
    static constexpr std::string_view fileName = "New Material Palette";

    std::vector<std::shared_ptr<Material>> swatches;

    MaterialPalette() : DataAsset(std::string(fileName)) {}
    [[nodiscard]] static std::shared_ptr<MaterialPalette> Create() {
        return std::make_shared<MaterialPalette>();
    }
};

}  // namespace KorvelUtils
