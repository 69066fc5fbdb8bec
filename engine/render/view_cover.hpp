#pragma once
// ViewCover: grows its object so that the sprite on it covers the main camera's whole view, keeping
// the sprite's aspect (a backdrop on any screen shape). It never shrinks the object below the scale
// it had when it was created, and it follows the view as the screen changes shape.
#include "engine/core/vector.hpp"
#include "engine/scene/component.hpp"

/// Grows its object so that the sprite on it covers the main camera's whole view, keeping its aspect.
class ViewCover final : public Component {
  public:
    void OnCreate() override;
    void OnLateFrameTick(float dt) override;
    /// Applies the cover scale now (also done after every frame's ticks, before drawing).
    void Apply();

  private:
    Vector3 baseScale_{1, 1, 1};
};
