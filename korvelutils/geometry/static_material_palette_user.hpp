#pragma once
// StaticMaterialPaletteUser: takes one material of the current material palette and reports it
// through `updateMaterial`, which scene data wires to a renderer.
#include <memory>
#include <string_view>

#include "engine/render/material.hpp"
#include "korvelutils/geometry/palette_user_list.hpp"
#include "korvelutils/values/typed_events.hpp"

namespace KorvelUtils {

/// Takes one material of the current material palette and reports it through `updateMaterial`, which scene
/// data wires to a renderer.
class StaticMaterialPaletteUser : public PaletteUserList<StaticMaterialPaletteUser> {
  public:
    /// Raised with the user's material.
    MaterialEvent updateMaterial;
    /// The material of the current palette this user takes; set it through SetIndex.
    int index = 0;

    [[nodiscard]] int Index() const { return index; }
    /// Stores a different index and updates the material; the index already held changes nothing.
    void SetIndex(int value);
    /// Material `index` of the current palette (see StaticMaterialPaletteDefiner::GetMaterialByIndex).
    [[nodiscard]] std::shared_ptr<::Material> Material() const;
    /// Raises `updateMaterial` with Material().
    void UpdateMaterial();
    /// UpdateMaterial() on every user, in the order they joined.
    static void SetAll();

    /// Applies the material once, when a palette is current; otherwise the user waits for the next
    /// SetPalette, so definers and users need no set order at scene start.
    void OnFirstFrame() override;
    [[nodiscard]] std::string_view TypeName() const override { return "StaticMaterialPaletteUser"; }
};

}  // namespace KorvelUtils
