/*
 * Creates, copies and destroys shared materials, and holds the one default material.
 */
#include "engine/render/material.hpp"

#include "engine/core/log.hpp"

std::shared_ptr<Material> Material::Create(Color color, std::shared_ptr<Texture> mainTexture) {
    return std::make_shared<Material>(color, std::move(mainTexture));
}

std::shared_ptr<Material> Material::Copy(const Material& source) {
    auto m = std::make_shared<Material>(source.color_, source.mainTexture_);
    // The constructor takes just the colour and the texture, so a setting added to Material must
    // be copied here as well.
    m->mainTextureOffset_ = source.mainTextureOffset_;
    m->mainTextureScale_ = source.mainTextureScale_;
    m->name_ = source.name_ + " (Instance)";
    return m;
}

const std::shared_ptr<Material>& Material::Default() {
    static const std::shared_ptr<Material> m = [] {
        auto d = std::make_shared<Material>();
        d->SetName("Default");
        return d;
    }();
    return m;
}

void Destroy(const std::shared_ptr<Material>& material) {
    if (!material || material->destroyed_) return;
    // Default() returns the same pointer each time, so comparing pointers is enough.
    if (material == Material::Default()) {
        Log::Error("Destroy: the default material cannot be destroyed");
        return;
    }
    material->destroyed_ = true;
    // Other holders keep the object itself; only its texture is let go.
    material->mainTexture_.reset();
}
