#pragma once
// A scene with physics, input and the world pointer routing, a main camera looking down +z, and
// helpers that press the pointer over world points.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/input/input.hpp"
#include "engine/input/input_module.hpp"
#include "engine/input/pointer_router.hpp"
#include "engine/physics/physics.hpp"
#include "engine/physics/physics_2d.hpp"
#include "engine/physics/physics_module.hpp"
#include "engine/render/camera.hpp"
#include "support/scene_fixture.hpp"

class InputPhysicsFixture : public SceneFixture {
  protected:
    InputPhysicsFixture() {
        Input::Reset();
        Physics2D::ResetLayerCollisions();
        Physics2D::queriesHitTriggers = true;
        Physics::queriesHitTriggers = true;
        engine().AddModule(std::make_unique<InputModule>());
        engine().AddModule(std::make_unique<PhysicsModule>());
        engine().AddModule(std::make_unique<PointerRouter>());
        GameObject& cam = GameObject::Create("Main Camera");
        cam.SetTag("MainCamera");
        cam.GetTransform().SetPosition({0, 0, -10});
        camera = &cam.AddComponent<Camera>();
    }
    ~InputPhysicsFixture() override { Input::Reset(); }

    /// The screen point over a world point in the z = 0 plane.
    [[nodiscard]] Vector2 Screen(Vector3 world) const {
        const Vector3 s = camera->WorldToScreenPoint(world);
        return {s.x, s.y};
    }
    void MoveTo(Vector3 world) {
        Input::QueueMove(Screen(world));
        Step();
    }
    void PressAt(Vector3 world, int button = 0) {
        Input::QueuePress(Screen(world), button);
        Step();
    }
    void ReleaseAt(Vector3 world, int button = 0) {
        Input::QueueRelease(Screen(world), button);
        Step();
    }

    Camera* camera = nullptr;
};
