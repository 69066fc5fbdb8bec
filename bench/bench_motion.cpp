// Motion benchmarks: stepping many number springs once. The baseline steps the same springs with
// the arithmetic written inline, so the ratio shows what the operation slots cost.
#include <benchmark/benchmark.h>

#include <vector>

#include "korvelutils/motion/springs.hpp"

namespace {

using namespace KorvelUtils;

// Targets cycle through 0 to 16, so spring 20 aims at 3. Both benchmarks start from this same set,
// which keeps their times comparable.
std::vector<SpringFloat> MakeSprings(int count) {
    std::vector<SpringFloat> springs(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        SpringFloat& s = springs[static_cast<std::size_t>(i)];
        s.targetValue = static_cast<float>(i % 17);
        s.tightness = 100, s.damping = 10, s.mass = 1;
    }
    return springs;
}

// The springs are made once and never reset, so each iteration carries on from the state the last
// one left.
void BM_SpringStep(benchmark::State& state) {
    std::vector<SpringFloat> springs = MakeSprings(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        for (SpringFloat& s : springs) s.Update(1.0f / 60.0f);
        // Exposing the array and then clobbering memory forces the updated springs to be really
        // stored, so the loop can't be dropped.
        benchmark::DoNotOptimize(springs.data());
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_SpringStep)->Arg(10000);

void BM_SpringStepBaseline(benchmark::State& state) {
    std::vector<SpringFloat> springs = MakeSprings(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        for (SpringFloat& s : springs) {
            const float dt = 1.0f / 60.0f;
            // Velocity is updated before the value that uses it. From value 0 at rest with target
            // 16, the force is 1600, the velocity becomes about 26.7 and the value about 0.44.
            const float force = -(s.currentValue - s.targetValue) * s.tightness - s.velocity * s.damping;
            s.velocity += force / s.mass * dt;
            s.currentValue += s.velocity * dt;
        }
        benchmark::DoNotOptimize(springs.data());
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_SpringStepBaseline)->Arg(10000);

}  // namespace
