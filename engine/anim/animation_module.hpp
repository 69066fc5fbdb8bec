#pragma once
#include "engine/scene/engine_module.hpp"

/// Advances every enabled animator once per frame.
class AnimationModule final : public EngineModule {
  public:
    void Animate(float dt) override;
};
