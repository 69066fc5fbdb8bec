#pragma once
// A scene with the physics module, and a component that writes down every physics and pointer hook
// it gets, with the physics step or frame it came in.
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/time.hpp"
#include "engine/input/input.hpp"
#include "engine/physics/box_collider_2d.hpp"
#include "engine/physics/circle_collider_2d.hpp"
#include "engine/physics/physics.hpp"
#include "engine/physics/physics_2d.hpp"
#include "engine/physics/physics_module.hpp"
#include "engine/physics/rigidbody_2d.hpp"
#include "engine/scene/game_object.hpp"
#include "support/scene_fixture.hpp"

struct HookEvent {
    std::string hook;
    std::string other;  // the other collider's object; empty for pointer hooks
    long long frame;
    bool operator==(const HookEvent&) const = default;
};

class HookLog final : public Component {
  public:
    std::vector<HookEvent> events;
    /// When set, this hook throws (after being written down).
    std::string throwOn;

    [[nodiscard]] int Count(const std::string& hook) const {
        int n = 0;
        for (const auto& e : events) n += e.hook == hook;
        return n;
    }
    [[nodiscard]] std::vector<long long> Frames(const std::string& hook) const {
        std::vector<long long> out;
        for (const auto& e : events)
            if (e.hook == hook) out.push_back(e.frame);
        return out;
    }
    void OnContactEnter(Collider2D& o) override { Add("ContactEnter", &o); }
    void OnContactStay(Collider2D& o) override { Add("ContactStay", &o); }
    void OnContactExit(Collider2D& o) override { Add("ContactExit", &o); }
    void OnTriggerEnter(Collider2D& o) override { Add("TriggerEnter", &o); }
    void OnTriggerStay(Collider2D& o) override { Add("TriggerStay", &o); }
    void OnTriggerExit(Collider2D& o) override { Add("TriggerExit", &o); }
    void OnPointerDown() override { Add("PointerDown", nullptr); }
    void OnPointerUp() override { Add("PointerUp", nullptr); }
    void OnPointerOver() override { Add("PointerOver", nullptr); }
    void OnPointerEnter() override { Add("PointerEnter", nullptr); }
    void OnPointerExit() override { Add("PointerExit", nullptr); }

  private:
    void Add(const std::string& hook, Collider2D* other) {
        events.push_back({hook, other ? other->GetGameObject().Name() : "", Time::frameCount()});
        if (hook == throwOn) throw std::runtime_error("hook failed on purpose");
    }
};

class PhysicsFixture : public SceneFixture {
  protected:
    PhysicsFixture() {
        Physics2D::ResetLayerCollisions();
        Physics2D::queriesHitTriggers = true;
        Physics::queriesHitTriggers = true;
        Input::Reset();
        engine().AddModule(std::make_unique<PhysicsModule>());
    }
    ~PhysicsFixture() override { Physics2D::ResetLayerCollisions(); }

    /// Frames of exactly one fixed step each.
    void PhysicsSteps(int n) { Step(n, Time::fixedDeltaTime()); }

    /// A dynamic body with a circle collider and a hook log.
    GameObject& Mover(const std::string& name, Vector2 pos, Vector2 velocity = {}, float radius = 0.5f) {
        GameObject& go = GameObject::Create(name);
        go.GetTransform().SetPosition({pos.x, pos.y, 0});
        go.AddComponent<Rigidbody2D>().SetVelocity(velocity);
        go.AddComponent<CircleCollider2D>().radius = radius;
        go.AddComponent<HookLog>();
        return go;
    }
    /// A collider without a body (static), box shaped, with a hook log.
    GameObject& Area(const std::string& name, Vector2 pos, Vector2 size, bool trigger, float z = 0) {
        GameObject& go = GameObject::Create(name);
        go.GetTransform().SetPosition({pos.x, pos.y, z});
        auto& box = go.AddComponent<BoxCollider2D>();
        box.size = size;
        box.isTrigger = trigger;
        go.AddComponent<HookLog>();
        return go;
    }
    static HookLog& LogOf(GameObject& go) { return *go.GetComponent<HookLog>(); }
};
