/*
 * Keeps the held material in step with its renderer and destroys it when it is replaced or the
 * component goes.
 */
#include "korvelutils/motion/renderer_setter.hpp"

#include "engine/scene/game_object.hpp"

namespace KorvelUtils {

Renderer& RendererSetter::Target() {
    if (!target) target = GetComponent<Renderer>();
    return *target;
}

const std::shared_ptr<::Material>& RendererSetter::Material() {
    if (!material) CheckForNewTargetMaterial();
    return material;
}

void RendererSetter::CheckForNewTargetMaterial() {
    std::shared_ptr<::Material> own = Target().GetMaterial();
    // Without this return, a repeated call would destroy the material the renderer still uses.
    if (material == own) return;
    if (material) Destroy(material);
    material = std::move(own);
}

void RendererSetter::OnDestroy() {
    if (material) Destroy(material);
    material.reset();
}

}  // namespace KorvelUtils
