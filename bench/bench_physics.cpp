// One fixed physics step of a crowd: N moving bodies with colliders (circles and boxes, one in eight
// a trigger) that the game steers every step, as the mini-games do. Counts the touching pairs, whose
// contact or trigger hooks the step raises.
#include <benchmark/benchmark.h>

#include <memory>
#include <random>
#include <vector>

#include "engine/physics/box_collider_2d.hpp"
#include "engine/physics/circle_collider_2d.hpp"
#include "engine/physics/physics_module.hpp"
#include "engine/physics/physics_world_2d.hpp"
#include "engine/physics/rigidbody_2d.hpp"
#include "engine/scene/engine.hpp"

namespace {

// Hears every contact and trigger hook, as the mini-games' people do: the step tracks and raises
// only pairs that someone hears.
class Listener final : public Component {
  public:
    int heard = 0;
    void OnContactEnter(Collider2D&) override { ++heard; }
    void OnContactStay(Collider2D&) override { ++heard; }
    void OnContactExit(Collider2D&) override { ++heard; }
    void OnTriggerEnter(Collider2D&) override { ++heard; }
    void OnTriggerStay(Collider2D&) override { ++heard; }
    void OnTriggerExit(Collider2D&) override { ++heard; }
};

// Circling the centre, drawn gently inwards, so the crowd keeps its density over a long run.
void Steer(const std::vector<Rigidbody2D*>& bodies) {
    for (Rigidbody2D* rb : bodies) {
        const Vector2 d = rb->Position();
        rb->SetVelocity(Vector2::Perpendicular(d).normalized() * 1.5f - d * 0.02f);
    }
}

void BM_PhysicsStep(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    Engine engine({{"Bench", nullptr}});
    engine.LoadNow(0);
    auto module = std::make_unique<PhysicsModule>();
    PhysicsModule* physics = module.get();
    engine.AddModule(std::move(module));

    std::mt19937 rng(7);
    const float half = std::sqrt(static_cast<float>(n) * 4.0f) * 0.5f;  // one body per 4 square units
    std::uniform_real_distribution<float> pos(-half, half);
    std::vector<Rigidbody2D*> bodies;
    for (int i = 0; i < n; ++i) {
        GameObject& go = GameObject::Create("Body");
        go.GetTransform().SetPosition({pos(rng), pos(rng), 0});
        bodies.push_back(&go.AddComponent<Rigidbody2D>());
        Collider2D* c = nullptr;
        if (i % 2 == 0)
            c = &go.AddComponent<CircleCollider2D>();
        else
            c = &go.AddComponent<BoxCollider2D>();
        c->isTrigger = i % 8 == 7;
        go.AddComponent<Listener>();
    }
    Steer(bodies);
    physics->PhysicsStep(0.02f);  // the first step builds the world

    for (auto _ : state) {
        Steer(bodies);
        physics->PhysicsStep(0.02f);
    }
    state.counters["touching_pairs"] = static_cast<double>(physics->World2D().TouchingPairCount());
}
BENCHMARK(BM_PhysicsStep)->Arg(1000)->Unit(benchmark::kMillisecond);

}  // namespace
