/*
 * Owns the 2D world and passes each physics step to it.
 */
#include "engine/physics/physics_module.hpp"

#include "engine/physics/physics_world_2d.hpp"
#include "engine/scene/engine.hpp"

PhysicsModule::PhysicsModule() : world_(std::make_unique<PhysicsWorld2D>()) {}
// Defined here because unique_ptr needs the complete PhysicsWorld2D to delete it.
PhysicsModule::~PhysicsModule() = default;

void PhysicsModule::PhysicsStep(float step) { world_->Step(step); }

PhysicsModule* PhysicsModule::Find() {
    return Engine::HasCurrent() ? Engine::Current().GetModule<PhysicsModule>() : nullptr;
}
