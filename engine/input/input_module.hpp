#pragma once
// Applies the queued input at the start of each frame and delivers the application hooks. F1 shows
// or hides the gizmos here, before any component records them, so a frame draws what it recorded.
#include "engine/scene/engine_module.hpp"

/// Applies the queued input at the start of each frame and delivers the application hooks.
class InputModule final : public EngineModule {
  public:
    [[nodiscard]] ModuleStage Stage() const override { return ModuleStage::kInput; }
    void Poll() override;
};
