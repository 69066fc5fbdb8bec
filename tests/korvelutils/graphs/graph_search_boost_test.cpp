// Cross-check of path costs and step counts against Boost.Graph on a few hundred random graphs.
#include <gtest/gtest.h>

#include <boost/graph/adjacency_list.hpp>
#include <boost/graph/breadth_first_search.hpp>
#include <boost/graph/dijkstra_shortest_paths.hpp>
#include <cmath>
#include <limits>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "korvelutils/graphs/graph_search.hpp"

using namespace KorvelUtils;

namespace {

using BoostGraph = boost::adjacency_list<boost::vecS, boost::vecS, boost::directedS, boost::no_property,
                                         boost::property<boost::edge_weight_t, float>>;

struct Point {
    float x, y;
};

/// A random directed graph on points in the plane; a link costs at least the distance it spans,
/// so the straight-line distance to the target is a sound A* estimate.
struct PlaneGraph {
    std::vector<Point> points;
    std::vector<std::vector<int>> adj;
    std::vector<std::vector<float>> weight;  // parallel to adj

    [[nodiscard]] float Distance(int a, int b) const {
        return std::hypot(points[a].x - points[b].x, points[a].y - points[b].y);
    }
    [[nodiscard]] float Cost(int a, int b) const {
        for (std::size_t i = 0; i < adj[a].size(); ++i)
            if (adj[a][i] == b) return weight[a][i];
        ADD_FAILURE() << "no link " << a << " -> " << b;
        return 0;
    }
    [[nodiscard]] BoostGraph ToBoost() const {
        BoostGraph g(points.size());
        for (std::size_t a = 0; a < adj.size(); ++a)
            for (std::size_t i = 0; i < adj[a].size(); ++i) boost::add_edge(a, adj[a][i], weight[a][i], g);
        return g;
    }
};

PlaneGraph MakePlaneGraph(std::mt19937& rng) {
    std::uniform_int_distribution<int> sizeDist(2, 200);
    std::uniform_real_distribution<float> coord(0, 100), stretch(1, 3);
    PlaneGraph g;
    const int n = sizeDist(rng);
    std::uniform_int_distribution<int> node(0, n - 1), degree(0, 5);
    for (int i = 0; i < n; ++i) g.points.push_back({coord(rng), coord(rng)});
    g.adj.resize(n);
    g.weight.resize(n);
    for (int a = 0; a < n; ++a) {
        std::set<int> targets;  // no parallel links: a step's cost is the cost of its one link
        for (int k = degree(rng); k > 0; --k) targets.insert(node(rng));
        for (int b : targets) {
            g.adj[a].push_back(b);
            g.weight[a].push_back(g.Distance(a, b) * stretch(rng));
        }
    }
    return g;
}

/// Boost's distances from `source`; unreachable nodes keep the largest float.
std::vector<float> BoostDijkstra(const BoostGraph& g, int source) {
    std::vector<float> dist(boost::num_vertices(g));
    boost::dijkstra_shortest_paths(g, source, boost::distance_map(dist.data()));
    return dist;
}

/// Boost's breadth-first step counts from `source`; -1 for unreachable nodes.
std::vector<int> BoostHops(const BoostGraph& g, int source) {
    std::vector<int> hops(boost::num_vertices(g), -1);
    hops[source] = 0;
    auto recorder = boost::record_distances(hops.data(), boost::on_tree_edge());
    boost::breadth_first_search(g, source, boost::visitor(boost::make_bfs_visitor(recorder)));
    return hops;
}

TEST(GraphSearchBoostTest, PathCostsAndStepCountsMatchBoostGraph) {
    std::mt19937 rng(7);
    int reachedChecks = 0;
    for (int trial = 0; trial < 300; ++trial) {
        PlaneGraph g = MakePlaneGraph(rng);
        SCOPED_TRACE("trial " + std::to_string(trial));
        const int n = static_cast<int>(g.points.size());
        BoostGraph bg = g.ToBoost();
        const int source = static_cast<int>(rng() % n);
        const std::vector<float> dist = BoostDijkstra(bg, source);
        const std::vector<int> hops = BoostHops(bg, source);

        auto links = [&](int x) -> const std::vector<int>& { return g.adj[x]; };
        auto costs = [&](int a, int b) { return g.Cost(a, b); };
        for (int k = 0; k < 5; ++k) {
            const int target = static_cast<int>(rng() % n);
            auto heuristics = [&](int x) { return g.Distance(x, target); };
            auto dijkstra = GraphSolver::Dijkstra_PathFinding(links, costs, source, target);
            auto aStar = GraphSolver::AStar_PathFinding(links, costs, heuristics, source, target);
            auto bfs = GraphSolver::BFS_PathFinding(links, source, target);
            const bool reachable = dist[target] < std::numeric_limits<float>::max();
            ASSERT_EQ(dijkstra.has_value(), reachable) << "target " << target;
            ASSERT_EQ(aStar.has_value(), reachable);
            ASSERT_EQ(bfs.has_value(), hops[target] >= 0);
            if (!reachable) continue;
            ++reachedChecks;

            // Both paths start and end right and follow links; their cost is Boost's distance.
            for (const auto* path : {&*dijkstra, &*aStar}) {
                ASSERT_EQ(path->front(), source);
                ASSERT_EQ(path->back(), target);
                float total = 0;
                for (std::size_t i = 1; i < path->size(); ++i) total += costs((*path)[i - 1], (*path)[i]);
                EXPECT_NEAR(total, dist[target], 1e-4f * std::max(1.0f, dist[target]));
            }
            EXPECT_EQ(static_cast<int>(bfs->size()) - 1, hops[target]);
        }
        if (HasFailure()) break;
    }
    EXPECT_GT(reachedChecks, 300);  // the random graphs must exercise real paths, not only misses
}

}  // namespace
