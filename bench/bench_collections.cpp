// The collection library's hot operations beside the standard library doing the same work in the
// same run: compare the ratios, not the absolute times.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <numeric>
#include <random>
#include <vector>

#include "engine/core/random.hpp"
#include "korvelutils/collections/collection_extension.hpp"

using namespace KorvelUtils::CollectionExtension;

namespace {
std::vector<float> Values(std::size_t n) {
    std::mt19937 gen(1);
    std::uniform_real_distribution<float> dist(0.0f, 1000.0f);
    std::vector<float> v(n);
    for (float& x : v) x = dist(gen);
    return v;
}

auto Mid = [](float a, float b) { return (a + b) / 2; };
}  // namespace

// Median of a list of floats with a three-way comparison.
static void BM_Median(benchmark::State& state) {
    const auto v = Values(static_cast<std::size_t>(state.range(0)));
    auto compare = [](float a, float b) { return a < b ? -1 : (a > b ? 1 : 0); };
    for (auto _ : state) benchmark::DoNotOptimize(Median(v, compare, Mid));
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_Median)->Arg(1000000)->Unit(benchmark::kMillisecond);

// Peer: copy and fully sort, then read the middle.
static void BM_Median_StdSort(benchmark::State& state) {
    const auto v = Values(static_cast<std::size_t>(state.range(0)));
    for (auto _ : state) {
        std::vector<float> c = v;
        std::sort(c.begin(), c.end());
        benchmark::DoNotOptimize(Mid(c[c.size() / 2 - 1], c[c.size() / 2]));
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_Median_StdSort)->Arg(1000000)->Unit(benchmark::kMillisecond);

// One weighted pick per iteration from a list of N float weights.
static void BM_WeightedPick(benchmark::State& state) {
    const auto n = static_cast<std::size_t>(state.range(0));
    const auto weights = Values(n);
    const auto list = KorvelUtils::CollectionUtils::NaturalsList(static_cast<int>(n), 0);
    Random::InitState(1);
    for (auto _ : state) benchmark::DoNotOptimize(RandomElement(list, weights));
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_WeightedPick)->Arg(100000)->Unit(benchmark::kMicrosecond);

// Peer: the standard discrete distribution, rebuilt per pick as a one-off weighted pick must.
static void BM_WeightedPick_StdDiscrete(benchmark::State& state) {
    const auto weights = Values(static_cast<std::size_t>(state.range(0)));
    std::mt19937 gen(1);
    for (auto _ : state) {
        std::discrete_distribution<int> d(weights.begin(), weights.end());
        benchmark::DoNotOptimize(d(gen));
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_WeightedPick_StdDiscrete)->Arg(100000)->Unit(benchmark::kMicrosecond);

// The sum of the gaps between consecutive values.
static void BM_SumPairs(benchmark::State& state) {
    const auto v = Values(static_cast<std::size_t>(state.range(0)));
    auto gap = [](float a, float b) { return std::fabs(b - a); };
    for (auto _ : state) benchmark::DoNotOptimize(SumPairs(v, gap));
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_SumPairs)->Arg(1000000)->Unit(benchmark::kMicrosecond);

// Peer: a plain loop over neighbours.
static void BM_SumPairs_PlainLoop(benchmark::State& state) {
    const auto v = Values(static_cast<std::size_t>(state.range(0)));
    for (auto _ : state) {
        float total = 0;
        for (std::size_t i = 0; i + 1 < v.size(); ++i) total += std::fabs(v[i + 1] - v[i]);
        benchmark::DoNotOptimize(total);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_SumPairs_PlainLoop)->Arg(1000000)->Unit(benchmark::kMicrosecond);
