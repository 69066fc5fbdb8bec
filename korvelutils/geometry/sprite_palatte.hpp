#pragma once
// SpritePalatte: a stored list of sprite pictures, for scene data to share.
#include <memory>
#include <string_view>
#include <vector>

#include "engine/render/sprite.hpp"
#include "korvelutils/geometry/data_asset.hpp"

namespace KorvelUtils {

/// A stored list of sprite pictures, for scene data to share.
struct SpritePalatte : DataAsset {
    static constexpr std::string_view menuName = "KorvelUtils/SpritePalette";
    static constexpr std::string_view fileName = "New Sprite Palette";

    std::vector<std::shared_ptr<Sprite>> colors;

    SpritePalatte() : DataAsset(std::string(fileName)) {}
    [[nodiscard]] static std::shared_ptr<SpritePalatte> Create() { return std::make_shared<SpritePalatte>(); }
};

}  // namespace KorvelUtils
