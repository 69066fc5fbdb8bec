// Graph searches on an N x N 4-connected grid with random positive step costs, corner to corner,
// next to Boost.Graph doing the same work (header-only, from the system include path). Compare the
// ratios within one run. Both sides read the same neighbour lists, built once before timing: our
// searches take grid cells as nodes and a links function that returns a cell's prebuilt list, Boost
// an adjacency list made from the same lists. Working the neighbours out per call would time the
// benchmark's own cell arithmetic on our side only.
#include <benchmark/benchmark.h>

#include <array>
#include <boost/graph/adjacency_list.hpp>
#include <boost/graph/breadth_first_search.hpp>
#include <boost/graph/dijkstra_shortest_paths.hpp>
#include <cstdlib>
#include <memory>
#include <random>
#include <stdexcept>
#include <vector>

#include "engine/core/vector.hpp"
#include "korvelutils/graphs/graph_search.hpp"

using namespace KorvelUtils;

namespace {

/// Up to four neighbour cells, returned by value without touching the heap.
struct CellNeighbours {
    std::array<Vector2Int, 4> cells;
    int count = 0;
    [[nodiscard]] const Vector2Int* begin() const { return cells.data(); }
    [[nodiscard]] const Vector2Int* end() const { return cells.data() + count; }
};

/// A square grid whose cells cost 1 to 2 to enter, at random, with every cell's neighbour list.
struct Grid {
    int size;
    std::vector<float> enterCost;
    std::vector<CellNeighbours> links;

    explicit Grid(int n) : size(n), enterCost(static_cast<std::size_t>(n) * n), links(enterCost.size()) {
        std::mt19937 rng(42);
        std::uniform_real_distribution<float> cost(1.0f, 2.0f);
        for (float& c : enterCost) c = cost(rng);
        for (int y = 0; y < n; ++y)
            for (int x = 0; x < n; ++x) links[static_cast<std::size_t>(Index({x, y}))] = Neighbours({x, y});
    }
    [[nodiscard]] int Index(Vector2Int c) const { return c.y * size + c.x; }
    [[nodiscard]] bool Inside(Vector2Int c) const { return c.x >= 0 && c.y >= 0 && c.x < size && c.y < size; }
    [[nodiscard]] CellNeighbours Neighbours(Vector2Int c) const {
        CellNeighbours out;
        for (Vector2Int d : {Vector2Int{1, 0}, Vector2Int{0, 1}, Vector2Int{-1, 0}, Vector2Int{0, -1}}) {
            const Vector2Int n = c + d;
            if (Inside(n)) out.cells[out.count++] = n;
        }
        return out;
    }
    [[nodiscard]] const CellNeighbours& Links(Vector2Int c) const { return links[static_cast<std::size_t>(Index(c))]; }
    [[nodiscard]] float Cost(Vector2Int, Vector2Int to) const { return enterCost[Index(to)]; }
};

const Grid& GridOf(int n) {
    static std::vector<std::unique_ptr<Grid>> grids;
    for (auto& g : grids)
        if (g->size == n) return *g;
    grids.push_back(std::make_unique<Grid>(n));
    return *grids.back();
}

using BoostGraph = boost::adjacency_list<boost::vecS, boost::vecS, boost::directedS, boost::no_property,
                                         boost::property<boost::edge_weight_t, float>>;
using BoostVertex = boost::graph_traits<BoostGraph>::vertex_descriptor;

const BoostGraph& BoostGridOf(int n) {
    static std::vector<std::pair<int, std::unique_ptr<BoostGraph>>> graphs;
    for (auto& [size, g] : graphs)
        if (size == n) return *g;
    const Grid& grid = GridOf(n);
    auto g = std::make_unique<BoostGraph>(static_cast<std::size_t>(n) * n);
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x)
            for (Vector2Int m : grid.Links({x, y}))
                boost::add_edge(grid.Index({x, y}), grid.Index(m), grid.Cost({x, y}, m), *g);
    graphs.emplace_back(n, std::move(g));
    return *graphs.back().second;
}

// Boost's searches run to the end unless a visitor stops them; this one stops at the target.
struct TargetReached {};
struct StopAtTarget : boost::default_dijkstra_visitor {
    BoostVertex target;
    void examine_vertex(BoostVertex u, const BoostGraph&) const {
        if (u == target) throw TargetReached{};
    }
};
struct StopAtTargetBfs {
    using event_filter = boost::on_examine_vertex;
    BoostVertex target;
    void operator()(BoostVertex u, const BoostGraph&) const {
        if (u == target) throw TargetReached{};
    }
};

std::vector<BoostVertex> BoostPath(const std::vector<BoostVertex>& pred, BoostVertex from, BoostVertex to) {
    std::vector<BoostVertex> path{to};
    while (path.back() != from) path.push_back(pred[path.back()]);
    return {path.rbegin(), path.rend()};
}

/// Where a search starts and ends: opposite corners, or the middles of the left and right edges.
struct Route {
    Vector2Int from, to;
};
Route Corners(int n) { return {{0, 0}, {n - 1, n - 1}}; }
Route Across(int n) { return {{0, n / 2}, {n - 1, n / 2}}; }

/// Runs `search(links)` once with counting links and reports how many nodes it expanded.
template <typename Search>
void CountExpanded(benchmark::State& state, const Grid& grid, Search&& search) {
    int expanded = 0;
    auto counted = [&](Vector2Int c) -> const CellNeighbours& {
        ++expanded;
        return grid.Links(c);
    };
    (void)search(counted);
    state.counters["expanded"] = expanded;
}

/// Times `search(links)` (a path search on `grid`) and reports its expanded node count.
template <typename Search>
void RunSearch(benchmark::State& state, const Grid& grid, Search&& search) {
    CountExpanded(state, grid, search);
    auto links = [&](Vector2Int c) -> const CellNeighbours& { return grid.Links(c); };
    for (auto _ : state) {
        auto path = search(links);
        if (!path) throw std::logic_error("no path");
        benchmark::DoNotOptimize(path->data());
    }
}

void RunDijkstra(benchmark::State& state, Route (*route)(int)) {
    const Grid& grid = GridOf(static_cast<int>(state.range(0)));
    const Route r = route(grid.size);
    auto costs = [&](Vector2Int a, Vector2Int b) { return grid.Cost(a, b); };
    RunSearch(state, grid,
              [&](auto& links) { return GraphSolver::Dijkstra_PathFinding(links, costs, r.from, r.to); });
}

void RunAStar(benchmark::State& state, Route (*route)(int)) {
    const Grid& grid = GridOf(static_cast<int>(state.range(0)));
    const Route r = route(grid.size);
    auto costs = [&](Vector2Int a, Vector2Int b) { return grid.Cost(a, b); };
    // Every step costs at least 1, so the step count left is a sound estimate.
    auto heuristics = [&](Vector2Int c) {
        return static_cast<float>(std::abs(r.to.x - c.x) + std::abs(r.to.y - c.y));
    };
    RunSearch(state, grid, [&](auto& links) {
        return GraphSolver::AStar_PathFinding(links, costs, heuristics, r.from, r.to);
    });
}

void RunBoostDijkstra(benchmark::State& state, Route (*route)(int)) {
    const int n = static_cast<int>(state.range(0));
    const Grid& grid = GridOf(n);
    const BoostGraph& g = BoostGridOf(n);
    const Route r = route(n);
    const auto from = static_cast<BoostVertex>(grid.Index(r.from)),
               to = static_cast<BoostVertex>(grid.Index(r.to));
    for (auto _ : state) {
        std::vector<float> dist(boost::num_vertices(g));
        std::vector<BoostVertex> pred(boost::num_vertices(g));
        StopAtTarget visitor;
        visitor.target = to;
        try {
            boost::dijkstra_shortest_paths(
                g, from, boost::distance_map(dist.data()).predecessor_map(pred.data()).visitor(visitor));
        } catch (TargetReached&) {
        }
        auto path = BoostPath(pred, from, to);
        benchmark::DoNotOptimize(path.data());
    }
}

void BM_DijkstraGrid(benchmark::State& state) { RunDijkstra(state, Corners); }
void BM_AStarGrid(benchmark::State& state) { RunAStar(state, Corners); }
void BM_BoostDijkstraGrid(benchmark::State& state) { RunBoostDijkstra(state, Corners); }
// Corner to corner every cell lies on some fewest-steps route, so the step-count estimate cannot
// rule any out; between the middles of two opposite edges it can.
void BM_DijkstraGridAcross(benchmark::State& state) { RunDijkstra(state, Across); }
void BM_AStarGridAcross(benchmark::State& state) { RunAStar(state, Across); }
void BM_BoostDijkstraGridAcross(benchmark::State& state) { RunBoostDijkstra(state, Across); }

void BM_BFSGrid(benchmark::State& state) {
    const Grid& grid = GridOf(static_cast<int>(state.range(0)));
    const Route r = Corners(grid.size);
    RunSearch(state, grid, [&](auto& links) { return GraphSolver::BFS_PathFinding(links, r.from, r.to); });
}

void BM_BoostBFSGrid(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    const BoostGraph& g = BoostGridOf(n);
    const BoostVertex from = 0, to = static_cast<BoostVertex>(n) * n - 1;
    for (auto _ : state) {
        std::vector<BoostVertex> pred(boost::num_vertices(g));
        StopAtTargetBfs visitor;
        visitor.target = to;
        auto recorder = boost::record_predecessors(pred.data(), boost::on_tree_edge());
        try {
            boost::breadth_first_search(
                g, from, boost::visitor(boost::make_bfs_visitor(std::make_pair(recorder, visitor))));
        } catch (TargetReached&) {
        }
        auto path = BoostPath(pred, from, to);
        benchmark::DoNotOptimize(path.data());
    }
}

}  // namespace

BENCHMARK(BM_DijkstraGrid)->Arg(64)->Arg(512)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BoostDijkstraGrid)->Arg(64)->Arg(512)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AStarGrid)->Arg(64)->Arg(512)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BFSGrid)->Arg(64)->Arg(512)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BoostBFSGrid)->Arg(64)->Arg(512)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DijkstraGridAcross)->Arg(512)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BoostDijkstraGridAcross)->Arg(512)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AStarGridAcross)->Arg(512)->Unit(benchmark::kMillisecond);
