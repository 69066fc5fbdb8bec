// Frame cost of the engine loop as the component count grows.
#include <benchmark/benchmark.h>

#include "engine/core/log.hpp"
#include "engine/scene/engine.hpp"
#include "engine/scene/game_object.hpp"

namespace {

struct Idle : Component {
    void OnFrameTick(float) override { benchmark::ClobberMemory(); }
};

// One frame of a scene whose components' ticks do nothing; reported per component.
void BM_FrameTick(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    Engine engine({{"Bench", [n] {
                        for (int i = 0; i < n; ++i) GameObject::Create("Idle").AddComponent<Idle>();
                    }}});
    engine.LoadNow(0);
    engine.Step(1 / 60.0f);
    for (auto _ : state) engine.Step(1 / 60.0f);
    // Seconds per component, shown as ns by the inverted rate.
    state.counters["per_component"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * n,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_FrameTick)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace
