#pragma once
// PhysicsModule: the 2D physics world in the frame loop. Each fixed step it mirrors the bodies and
// colliders, simulates without gravity, moves the transforms of moving bodies and raises the contact
// and trigger hooks (enter, stay, exit) on the components of both objects.
#include <memory>

#include "engine/scene/engine_module.hpp"

class PhysicsWorld2D;

/// The 2D physics world in the frame loop.
class PhysicsModule final : public EngineModule {
  public:
    [[nodiscard]] ModuleStage Stage() const override { return ModuleStage::kPhysics; }
    PhysicsModule();
    ~PhysicsModule() override;
    void PhysicsStep(float step) override;

    [[nodiscard]] PhysicsWorld2D& World2D() { return *world_; }
    /// The running engine's physics module; nullptr when there is none.
    static PhysicsModule* Find();

  private:
    std::unique_ptr<PhysicsWorld2D> world_;
};
