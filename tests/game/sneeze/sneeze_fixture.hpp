/*
 * Builds the common world for the sneeze tests and gives them ways to fill and drive it. The
 * constructor first resets the static state, then adds the engine modules, and then creates the
 * camera, the scoreboard and the spawner with one waypoint at the origin. Tests add people,
 * waypoints and area templates, and move time on with Step, TapAt or RunUntil; taps go through the
 * camera to reach the pointer router as screen points.
 */
#pragma once
// A sneeze-game world built in code: camera, physics, pointer routing and animation, a scoreboard,
// a spawner with waypoints, and people and areas made to measure.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/anim/animation_module.hpp"
#include "engine/anim/animator.hpp"
#include "engine/core/time.hpp"
#include "engine/input/input.hpp"
#include "engine/input/input_module.hpp"
#include "engine/input/pointer_router.hpp"
#include "engine/physics/box_collider_2d.hpp"
#include "engine/physics/circle_collider_2d.hpp"
#include "engine/physics/physics_2d.hpp"
#include "engine/physics/physics_module.hpp"
#include "engine/physics/rigidbody_2d.hpp"
#include "engine/render/camera.hpp"
#include "engine/ui/text.hpp"
#include "game/sneeze/dirt_area.hpp"
#include "game/sneeze/sneeze_counter_mgmt.hpp"
#include "game/sneeze/sneeze_spawner.hpp"
#include "game/sneeze/sneezer_action.hpp"
#include "support/scene_fixture.hpp"

class SneezeFixture : public SceneFixture {
  protected:
    SneezeFixture() {
        Input::Reset();
        // This value is static and outlives a test. Without the reset, a test that sets it to 0.9
        // would shorten the sneeze delays of the tests that run after it.
        SneezerAction::delayMultiplyer = 1;
        Physics2D::ResetLayerCollisions();
        engine().AddModule(std::make_unique<InputModule>());
        engine().AddModule(std::make_unique<PhysicsModule>());
        engine().AddModule(std::make_unique<PointerRouter>());
        engine().AddModule(std::make_unique<AnimationModule>());
        GameObject& cam = GameObject::Create("Main Camera");
        cam.SetTag("MainCamera");
        cam.GetTransform().SetPosition({0, 0, -10});
        camera = &cam.AddComponent<Camera>();

        GameObject& board = GameObject::Create("Scoreboard");
        counterText = &board.AddComponent<Text>();
        counter = &board.AddComponent<SneezeCounterMGMT>();
        counter->textRef = counterText;

        spawner = &GameObject::Create("Spawner").AddComponent<SneezeSpawner>();
        first = &Waypoint("First", {0, 0});
        spawner->firstWayPoint = first;
        // The list holds only the first waypoint, so a test that wants people to walk on to
        // another place must replace it.
        spawner->wayPoints = {first};
    }

    Transform& Waypoint(const std::string& name, Vector2 p) {
        GameObject& go = GameObject::Create(name);
        go.GetTransform().SetPosition({p.x, p.y, 0});
        return go.GetTransform();
    }

    /// A person at `p` with fixed timings: first preparation after `sneezeDelay`, preparing for
    /// `prepTime`, idling `idle` at a waypoint. The root carries body, solid circle and animator.
    SneezerAction& Person(const std::string& name, Vector2 p, float sneezeDelay = 100, float prepTime = 5,
                          float idle = 1) {
        GameObject& go = GameObject::Create(name);
        go.SetTag("People");
        go.GetTransform().SetPosition({p.x, p.y, 0});
        auto& body = go.AddComponent<Rigidbody2D>();
        // Tests count on this radius: two people touch when their centres are 1 unit apart.
        go.AddComponent<CircleCollider2D>().radius = 0.5f;
        auto& anim = go.AddComponent<Animator>();
        anim.AddBool("Walking");
        anim.AddTrigger("StartPreparation");
        anim.AddTrigger("Sneeze");
        GameObject& picture = GameObject::Create(name + " Picture", &go.GetTransform());
        // Mask and cover hang below the picture, not the root, so they are mirrored with it when
        // the person turns and the picture's x scale changes sign. The collider on the root is not
        // affected.
        GameObject& mask = GameObject::Create(name + " Mask", &picture.GetTransform());
        mask.SetActive(false);
        GameObject& cover = GameObject::Create(name + " Cover", &picture.GetTransform());
        cover.SetActive(false);
        auto& sa = go.AddComponent<SneezerAction>();
        sa.rigidbodyRef = &body;
        sa.animatorRef = &anim;
        sa.spriteRoot = &picture.GetTransform();
        sa.maskObj = &mask;
        sa.coverObj = &cover;
        // Equal lower and upper bounds leave the random draw one possible value, which is what
        // lets tests name the second at which something happens.
        sa.minSneezeDelay = sa.maxSneezeDelay = sneezeDelay;
        sa.minPreparationTime = sa.maxPreparationTime = prepTime;
        sa.minIdleTime = sa.maxIdleTime = idle;
        return sa;
    }

    /// The template of a contaminated area: a 1 x 1 trigger tagged "DirtArea".
    static Template AreaTemplate() {
        // The function builds a new object on each run, so areas made from one template share
        // nothing.
        return Template{"Area", []() -> GameObject& {
                            GameObject& go = GameObject::Create("Area");
                            go.SetTag("DirtArea");
                            go.AddComponent<DirtArea>();
                            go.AddComponent<BoxCollider2D>().isTrigger = true;
                            return go;
                        }};
    }
    /// Areas in creation order.
    std::vector<DirtArea*> Areas() const { return engine_->FindAll<DirtArea>(); }

    // Queued input takes screen points, so world positions pass through the camera; the depth is
    // dropped because the pointer has none.
    [[nodiscard]] Vector2 ScreenOf(Vector3 world) const {
        Vector3 s = camera->WorldToScreenPoint(world);
        return {s.x, s.y};
    }
    /// A press and release at a world point within one frame.
    void TapAt(Vector3 world) {
        const Vector2 s = ScreenOf(world);
        // The pointer is moved to the spot before the press, and all three events are queued
        // before the single Step, so they are handled in this order within one frame.
        Input::QueueMove(s);
        Input::QueuePress(s);
        Input::QueueRelease(s);
        Step();
    }
    /// Frames until game time reaches `t` seconds.
    void RunUntil(double t) {
        while (Time::timeAsDouble() + 1e-9 < t) Step();
    }

    Camera* camera = nullptr;
    Text* counterText = nullptr;
    SneezeCounterMGMT* counter = nullptr;
    SneezeSpawner* spawner = nullptr;
    Transform* first = nullptr;
};
