#pragma once
// RendererSetter: changes the colour and main texture of one renderer's own material, so the
// change shows on that renderer only. It holds that material from first use until it is destroyed.
#include <memory>

#include "engine/core/color.hpp"
#include "engine/core/vector.hpp"
#include "engine/render/material.hpp"
#include "engine/render/renderer.hpp"
#include "engine/scene/component.hpp"
#include "engine/scene/object.hpp"

namespace KorvelUtils {

/// Changes the colour and main texture of one renderer's own material, so the change shows on that renderer
/// only.
class RendererSetter : public Component {
  public:
    Ref<Renderer> target;
    std::shared_ptr<::Material> material;

    /// `target`, or else the renderer on this object (remembered); none is MissingReferenceError.
    Renderer& Target();
    void SetTarget(Renderer* r) { target = r; }
    /// The held material, fetched from the target on first use.
    const std::shared_ptr<::Material>& Material();

    void SetColor(Color color) { Material()->SetColor(color); }
    void SetMainTexture(std::shared_ptr<Texture> tex) { Material()->SetMainTexture(std::move(tex)); }
    void SetMainTextureOffset(Vector2 offset) { Material()->SetMainTextureOffset(offset); }
    void SetMainTextureScale(Vector2 scale) { Material()->SetMainTextureScale(scale); }
    /// Holds the target's own material, destroying the one held before if it differs.
    void CheckForNewTargetMaterial();

    void OnDestroy() override;
};

}  // namespace KorvelUtils
