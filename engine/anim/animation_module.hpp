#pragma once
#include <vector>

#include "engine/scene/engine_module.hpp"

class Animator;

/// Advances every enabled animator once per frame.
class AnimationModule final : public EngineModule {
  public:
    [[nodiscard]] ModuleStage Stage() const override { return ModuleStage::kAnimation; }
    void Animate(float dt) override;

  private:
    std::vector<Animator*> scratch_;
};
