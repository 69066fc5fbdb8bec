#pragma once
// StaticMaterialPaletteDefiner: makes a material palette the current, class-wide one and updates
// every StaticMaterialPaletteUser (see PaletteDefiner for SetPalette, ClearColors and setOnStart).
#include <memory>
#include <string_view>

#include "engine/render/material.hpp"
#include "korvelutils/geometry/material_palette.hpp"
#include "korvelutils/geometry/palette_definer.hpp"
#include "korvelutils/geometry/static_material_palette_user.hpp"

namespace KorvelUtils {

/// Makes a material palette the current, class-wide one and updates every StaticMaterialPaletteUser (see
/// PaletteDefiner for SetPalette, ClearColors and setOnStart).
class StaticMaterialPaletteDefiner : public PaletteDefiner<MaterialPalette, StaticMaterialPaletteUser> {
  public:
    /// Material `index` of the current palette. No current palette throws MissingReferenceError; an
    /// index outside its swatches throws std::out_of_range.
    [[nodiscard]] static std::shared_ptr<Material> GetMaterialByIndex(int index) {
        return Swatch(index, "StaticMaterialPaletteDefiner.GetMaterialByIndex");
    }

    [[nodiscard]] std::string_view TypeName() const override { return "StaticMaterialPaletteDefiner"; }
};

}  // namespace KorvelUtils
