// Frame cost of the real scenes as their population grows, with the modules the game runs.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <fstream>
#include <memory>
#include <string>
#include <utility>

#include "content/app/game_bootstrap.hpp"
#include "content/build_list.hpp"
#include "engine/anim/animation_module.hpp"
#include "engine/audio/audio_module.hpp"
#include "engine/core/log.hpp"
#include "engine/core/parallel.hpp"
#include "engine/core/random.hpp"
#include "engine/input/input.hpp"
#include "engine/input/input_module.hpp"
#include "engine/input/pointer_router.hpp"
#include "engine/physics/physics_module.hpp"
#include "engine/scene/engine.hpp"
#include "engine/ui/ui_module.hpp"
#include "game/distancing/manager.hpp"
#include "game/distancing/moving_object.hpp"
#include "game/distancing/pair.hpp"
#include "game/sneeze/sneeze_spawner.hpp"
#include "game/sneeze/sneezer_action.hpp"

namespace {

/// The process's peak resident memory in MiB (Linux), 0 where it cannot be read.
double PeakMiB() {
    std::ifstream status("/proc/self/status");
    std::string key;
    while (status >> key) {
        if (key == "VmHWM:") {
            double kb = 0;
            status >> kb;
            return kb / 1024.0;
        }
        status.ignore(1 << 10, '\n');
    }
    return 0;
}

std::unique_ptr<Engine> GameEngine() { return MakeHeadlessGame(5); }

// A scene kept between a benchmark's runs (building it takes a while), and what it was built for.
// One still kept when the last benchmark ends goes with the process.
Engine* kept = nullptr;
std::pair<int, int> keptFor{0, 0};

/// Frees the kept scene, so that the next benchmark starts with nothing of it left in memory.
void StartClean() {
    delete kept;
    kept = nullptr;
    keptFor = {0, 0};
}

/// The distancing scene with n walkers (n (n - 1) / 2 pairs) spread over the park, built once per
/// (n, threads): the harness calls a benchmark several times, and half a million pairs take a while
/// to make.
/// The round is kept going: no one is added and no timer runs out while it is measured.
Engine& DistancingWith(int n, int threads) {
    // Each (n, threads) starts from the same placement, so that every thread count measures the
    // same frames.
    Parallel::SetThreadCount(threads);
    if (kept && keptFor == std::pair{n, threads}) return *kept;
    StartClean();
    kept = GameEngine().release();
    keptFor = {n, threads};
    Engine* engine = kept;
    engine->LoadNow(5);
    Manager& manager = *Manager::instance;
    manager.timeSpawn = 1e9f;
    Random::InitState(1);
    while (static_cast<int>(MovingObject::instanceList.size()) < n)
        Instantiate(manager.personPrefab, {Random::Range(-8.0f, 8.0f), Random::Range(-2.0f, 4.0f), 0},
                    Quaternion::identity());
    for (Pair* p : Pair::instanceList) p->duration = 1e9f;
    engine->Step(1 / 60.0f);
    return *engine;
}

// One frame of the distancing scene with n walkers (n x (n - 1) / 2 pairs) on `threads` threads.
void BM_DistancingFrame(benchmark::State& state) {
    Engine& engine = DistancingWith(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    for (auto _ : state) engine.Step(1 / 60.0f);
    int active = 0;
    for (Pair* p : Pair::instanceList) active += p->IsActive();
    state.counters["pairs"] = static_cast<double>(Pair::instanceList.size());
    state.counters["active_pairs"] = active;
    state.counters["threads"] = Parallel::ThreadCount();
    state.counters["peak_MiB"] = PeakMiB();
    state.counters["per_pair"] = benchmark::Counter(
        static_cast<double>(state.iterations()) * static_cast<double>(Pair::instanceList.size()),
        benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    Parallel::SetThreadCount(8);
}
// A fixed second of play from the placement, so that every run measures the same frames: the crowd
// gathering, with pairs turning active and inactive as people close in.
BENCHMARK(BM_DistancingFrame)
    ->Args({100, 8})
    ->Args({300, 8})
    ->Args({1000, 1})
    ->Args({1000, 8})
    ->Iterations(60)
    ->Unit(benchmark::kMillisecond);

// One frame (physics included) of the sneeze scene with n people walking. They start on a grid
// 1.2 units apart around the square, each with room of their own as the game's own ten have, so
// the frame measures walking people rather than a jam; nobody is infected and nobody prepares a
// sneeze while it is measured.
void BM_SneezeFrame(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    StartClean();
    auto engine = GameEngine();
    engine->LoadNow(4);
    SneezeSpawner& spawner = *SneezeSpawner::instance;
    spawner.spawnAmount = 0;
    const int columns = static_cast<int>(std::ceil(std::sqrt(n * 1.8)));
    for (int i = 0; i < n; ++i) {
        const Vector3 at{(i % columns - columns / 2) * 1.2f, (i / columns) * -1.8f + 0.5f, 0};
        GameObject& go =
            Instantiate(spawner.spawneePrefab, at, Quaternion::identity(), &spawner.GetTransform());
        auto* sa = go.GetComponent<SneezerAction>();
        sa->minSneezeDelay = sa->maxSneezeDelay = 1e6f;
    }
    engine->Step(1 / 60.0f);
    for (auto _ : state) engine->Step(1 / 60.0f);
    int walking = 0;
    for (SneezerAction* sa : SneezerAction::instanceList) walking += sa->IsWalking();
    state.counters["people"] = static_cast<double>(SneezerAction::instanceList.size());
    state.counters["walking"] = walking;
    state.counters["per_person"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * n,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_SneezeFrame)->Arg(50)->Arg(200)->Arg(1000)->Unit(benchmark::kMillisecond);

}  // namespace
