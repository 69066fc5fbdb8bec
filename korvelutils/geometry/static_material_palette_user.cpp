/*
 * Fetches the user's material from the definer's class-wide palette whenever the index changes, a
 * palette is set or the first frame comes, and raises the event with it.
 */
#include "korvelutils/geometry/static_material_palette_user.hpp"

#include "korvelutils/geometry/static_material_palette_definer.hpp"

namespace KorvelUtils {

void StaticMaterialPaletteUser::SetIndex(int value) {
    if (value == index) return;
    // Stored before the update, because Material() reads index.
    index = value;
    UpdateMaterial();
}

std::shared_ptr<::Material> StaticMaterialPaletteUser::Material() const {
    return StaticMaterialPaletteDefiner::GetMaterialByIndex(index);
}

void StaticMaterialPaletteUser::UpdateMaterial() { updateMaterial.Invoke(Material()); }

void StaticMaterialPaletteUser::SetAll() {
    ForEachUser([](StaticMaterialPaletteUser& user) { user.UpdateMaterial(); });
}

void StaticMaterialPaletteUser::OnFirstFrame() {
    // With no current palette, the lookup would throw MissingReferenceError.
    if (StaticMaterialPaletteDefiner::staticPalette) UpdateMaterial();
}

}  // namespace KorvelUtils
