// Geometry benchmarks: cell islands over a random grid and line rasterisation. The baselines run a
// plain flood fill and a classic integer line walk over the same input in the same run, so the
// ratio shows what the library's ordering rules cost.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <deque>
#include <random>
#include <vector>

#include "korvelutils/geometry/vector2_int_utils.hpp"

namespace {

using namespace KorvelUtils;

/// A size x size grid where about 45% of the cells are walls, fixed by its seed.
std::vector<std::uint8_t> RandomWalls(int size) {
    std::mt19937 rng(1234);
    std::bernoulli_distribution wall(0.45);
    std::vector<std::uint8_t> cells(static_cast<std::size_t>(size) * size);
    for (auto& c : cells) c = wall(rng) ? 1 : 0;
    return cells;
}

/// Labels every island of the random grid through GetPointIsland. The border test is passed as the
/// lambda itself, or, with `Erased`, as a std::function around it.
template <bool Erased>
void GridIslands(benchmark::State& state) {
    const int size = static_cast<int>(state.range(0));
    const std::vector<std::uint8_t> walls = RandomWalls(size);
    auto index = [size](Vector2Int c) { return static_cast<std::size_t>(c.y) * size + c.x; };
    auto outside = [size](Vector2Int c) { return c.x < 0 || c.y < 0 || c.x >= size || c.y >= size; };
    auto test = [&](Vector2Int c) { return outside(c) || walls[index(c)] != 0; };
    const std::function<bool(Vector2Int)> erased = test;
    auto label = [&](const auto& isBorder) {
        std::int64_t islands = 0;
        for (auto _ : state) {
            std::vector<std::uint8_t> seen(walls.size(), 0);
            islands = 0;
            for (int y = 0; y < size; ++y)
                for (int x = 0; x < size; ++x) {
                    if (walls[index({x, y})] || seen[index({x, y})]) continue;
                    // The island's open cells are marked seen; its walls are left as they are,
                    // without a branch on them, which the random walls would make unpredictable.
                    for (Vector2Int c : Vector2IntUtils::GetPointIsland({x, y}, isBorder))
                        if (!outside(c)) seen[index(c)] |= walls[index(c)] ^ 1;
                    ++islands;
                }
            benchmark::DoNotOptimize(islands);
        }
        return islands;
    };
    const std::int64_t islands = Erased ? label(erased) : label(test);
    state.counters["islands"] = static_cast<double>(islands);
    state.SetItemsProcessed(state.iterations() * size * size);
}

void BM_GridIslands(benchmark::State& state) { GridIslands<false>(state); }
BENCHMARK(BM_GridIslands)->Arg(1024)->Unit(benchmark::kMillisecond);

// The same with the border test behind std::function: what a caller pays for the type erasure.
void BM_GridIslandsFunction(benchmark::State& state) { GridIslands<true>(state); }
BENCHMARK(BM_GridIslandsFunction)->Arg(1024)->Unit(benchmark::kMillisecond);

// The same labelling with a plain breadth-first fill over a visited array.
void BM_GridIslandsBaseline(benchmark::State& state) {
    const int size = static_cast<int>(state.range(0));
    const std::vector<std::uint8_t> walls = RandomWalls(size);
    for (auto _ : state) {
        std::vector<std::uint8_t> seen(walls.size(), 0);
        std::deque<int> queue;
        std::int64_t islands = 0;
        for (int start = 0; start < size * size; ++start) {
            if (walls[start] || seen[start]) continue;
            ++islands;
            seen[start] = 1;
            queue.push_back(start);
            while (!queue.empty()) {
                int i = queue.front();
                queue.pop_front();
                int x = i % size, y = i / size;
                const int next[4][2] = {{x - 1, y}, {x, y - 1}, {x, y + 1}, {x + 1, y}};
                for (const auto& n : next) {
                    if (n[0] < 0 || n[1] < 0 || n[0] >= size || n[1] >= size) continue;
                    int j = n[1] * size + n[0];
                    if (!walls[j] && !seen[j]) seen[j] = 1, queue.push_back(j);
                }
            }
        }
        benchmark::DoNotOptimize(islands);
    }
    state.SetItemsProcessed(state.iterations() * size * size);
}
BENCHMARK(BM_GridIslandsBaseline)->Arg(1024)->Unit(benchmark::kMillisecond);

void BM_RasterLine(benchmark::State& state) {
    const int length = static_cast<int>(state.range(0));
    const Vector2Int from{-3, 7}, to{-3 + length, 7 + length * 37 / 100};
    for (auto _ : state) benchmark::DoNotOptimize(Vector2IntUtils::RasterizeLine(from, to));
    state.SetItemsProcessed(state.iterations() * (length + 1));
}
BENCHMARK(BM_RasterLine)->Arg(1000);

// A classic integer error-term line walk producing the same number of cells.
void BM_RasterLineBaseline(benchmark::State& state) {
    const int length = static_cast<int>(state.range(0));
    const Vector2Int from{-3, 7}, to{-3 + length, 7 + length * 37 / 100};
    for (auto _ : state) {
        std::vector<Vector2Int> cells;
        int dx = to.x - from.x, dy = to.y - from.y, err = dx / 2, y = from.y;
        for (int x = from.x; x <= to.x; ++x) {
            cells.push_back({x, y});
            if ((err -= dy) < 0) ++y, err += dx;
        }
        benchmark::DoNotOptimize(cells);
    }
    state.SetItemsProcessed(state.iterations() * (length + 1));
}
BENCHMARK(BM_RasterLineBaseline)->Arg(1000);

void BM_RasterThickLine(benchmark::State& state) {
    const int length = static_cast<int>(state.range(0));
    for (auto _ : state)
        benchmark::DoNotOptimize(Vector2IntUtils::RasterizeLine({0, 0}, {length, length / 3}, 3));
}
BENCHMARK(BM_RasterThickLine)->Arg(1000)->Unit(benchmark::kMillisecond);

}  // namespace
