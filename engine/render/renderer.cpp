/*
 * Keeps enabled renderers in one shared list and settles which material each draws with.
 * GetMaterial copies only when the renderer has no live material of its own, and source_ remains
 * as DrawMaterial's fallback once that copy is destroyed.
 */
#include "engine/render/renderer.hpp"

Renderer::Renderer()
    : material_(Material::Default()), source_(material_), creationIndex_(nextCreationIndex_++) {}

Renderer::~Renderer() { Unregister(); }

std::shared_ptr<Material> Renderer::GetMaterial() {
    if (ownsMaterial_ && material_ && !material_->IsDestroyed()) return material_;
    const Material& from = DrawMaterial();
    // A destroyed material doesn't overwrite source_, so the new copy comes from the source kept
    // earlier.
    if (material_ && !material_->IsDestroyed()) source_ = material_;
    material_ = Material::Copy(from);
    ownsMaterial_ = true;
    return material_;
}

void Renderer::SetMaterial(std::shared_ptr<Material> m) {
    material_ = std::move(m);
    ownsMaterial_ = true;
}

void Renderer::SetSharedMaterial(std::shared_ptr<Material> m) {
    material_ = std::move(m);
    source_ = material_;
    ownsMaterial_ = false;
}

const Material& Renderer::DrawMaterial() const {
    if (material_ && !material_->IsDestroyed()) return *material_;
    if (source_ && !source_->IsDestroyed()) return *source_;
    return *Material::Default();
}

void Renderer::OnEnable() { Register(); }
void Renderer::OnDisable() { Unregister(); }

void Renderer::Register() {
    if (registered_) return;
    ClassWide::Keep<&all_>();
    registryIndex_ = all_.size();
    all_.push_back(this);
    registered_ = true;
}

// The destructor calls this too, often after OnDisable; registered_ makes the second call
// harmless.
void Renderer::Unregister() {
    if (!registered_) return;
    // Swap with the last entry: drawing sorts anyway, so the registry keeps no order.
    Renderer* last = all_.back();
    // Removing A from A, B, C leaves C, B, and C's stored index becomes 0.
    all_[registryIndex_] = last;
    last->registryIndex_ = registryIndex_;
    all_.pop_back();
    registered_ = false;
}
