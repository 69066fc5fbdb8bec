#pragma once
// Renderer: the base of every component that draws in the world. Enabled renderers on active
// objects sit in one registry (joined on enable, left on disable), so drawing never searches the
// scene. Drawing order: sortingOrder, then farther z first, then creation order.
#include <memory>
#include <vector>

#include "engine/render/material.hpp"
#include "engine/scene/component.hpp"

class Painter;

/// The base of every component that draws in the world.
class Renderer : public Component {
  public:
    Renderer();
    ~Renderer() override;

    /// Higher orders draw on top.
    int sortingOrder = 0;

    /// The renderer's own material. The first call makes a copy of the shared material that only this
    /// renderer uses, so changing it leaves other renderers alone; later calls return that copy.
    std::shared_ptr<Material> GetMaterial();
    /// Uses `m` as this renderer's own material (no copy is made).
    void SetMaterial(std::shared_ptr<Material> m);
    /// The material as it is, without making a copy (it may be shared with other renderers).
    [[nodiscard]] std::shared_ptr<Material> GetSharedMaterial() const { return material_; }
    /// Shares `m`; a later GetMaterial() copies it again.
    void SetSharedMaterial(std::shared_ptr<Material> m);
    /// The material drawing uses: the current one, or what it came from if that was destroyed.
    [[nodiscard]] const Material& DrawMaterial() const;

    /// Draws into the frame through `painter`; only called while the renderer is enabled and its
    /// object active.
    virtual void Draw(Painter& painter) = 0;
    /// The order in which renderers were made; ties in sorting keep it.
    [[nodiscard]] unsigned long long CreationIndex() const { return creationIndex_; }

    /// Every enabled renderer on an active object, in no particular order.
    static const std::vector<Renderer*>& All() { return all_; }

    void OnEnable() override;
    void OnDisable() override;

  private:
    void Register();
    void Unregister();
    // The flags first, next to sortingOrder: a renderer of the crowd's half a million rings is 120 bytes.
    bool ownsMaterial_ = false;
    bool registered_ = false;
    std::shared_ptr<Material> material_;
    std::shared_ptr<Material> source_;  // what GetMaterial copied, kept for when the copy is destroyed
    unsigned long long creationIndex_;
    std::size_t registryIndex_ = 0;
    static inline std::vector<Renderer*> all_;
    static inline unsigned long long nextCreationIndex_ = 0;
};
