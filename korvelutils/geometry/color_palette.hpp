#pragma once
// ColorPalette: a stored list of colours. The computed kinds (group, path, ramp) derive from it and
// rewrite `swatches` when asked to ApplyPalette; code that uses a palette reads `swatches` only.
#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/color.hpp"
#include "korvelutils/geometry/data_asset.hpp"

namespace KorvelUtils {

/// A stored list of colours.
struct ColorPalette : DataAsset {
    static constexpr std::string_view menuName = "KorvelUtils/ColorPalette";
    static constexpr std::string_view fileName = "New Color Palette";

    std::vector<Color> swatches;

    ColorPalette() : DataAsset(std::string(fileName)) {}
    /// A new asset, as the asset menu makes it.
    [[nodiscard]] static std::shared_ptr<ColorPalette> Create() { return std::make_shared<ColorPalette>(); }

  protected:
    explicit ColorPalette(std::string_view assetName) : DataAsset(std::string(assetName)) {}
};

}  // namespace KorvelUtils
