// Randomised checks of the searches against a plain model that follows the search rules step by
// step: linear scans of the discovered nodes, a scan of the open list for every selection, and
// hop rounds that gather the links of every node again. The searches use a hash index, a heap and
// single expansions instead, and must give exactly the same lists, parents, costs and paths on
// graphs full of ties, zero costs, duplicates, self links, NaN and infinite costs. Grid cells as
// nodes take the searches' grid index instead of the hash index.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <optional>
#include <random>
#include <string>
#include <type_traits>
#include <vector>

#include "korvelutils/graphs/graph_search.hpp"

using namespace KorvelUtils;

namespace {

// Starting bound for the selections below. Infinity is not below it, so an infinite priority is
// not selected.
constexpr float kMax = std::numeric_limits<float>::max();

/// An int node that offers only equality, so the searches fall back to scanning.
struct PlainInt {
    // Graph nodes are numbered from 0, so a default PlainInt cannot be mistaken for one of them.
    int v = -1;
    PlainInt() = default;
    explicit PlainInt(int x) : v(x) {}
    bool operator==(const PlainInt&) const = default;
};
// The Value overloads turn a node back into its number, so results of all node types compare with
// the model's int lists.
int Value(int n) { return n; }
int Value(PlainInt n) { return n.v; }
// Grid cells take the grid index: node v is a cell spread over several of its blocks, negative
// coordinates included, and never the default cell (0, 0).
int Value(Vector2Int c) { return (c.x + 300) / 29; }

template <typename Node>
Node MakeNode(int v) {
    // Must stay the inverse of Value: node 10 becomes (-10, -130), and (-10 + 300) / 29 gives 10
    // again. x is 0 for no whole v, which keeps the default cell free.
    if constexpr (std::is_same_v<Node, Vector2Int>)
        return Vector2Int{v * 29 - 300, (v % 5) * 61 - 130};
    else
        return Node(v);
}

// All the vectors are indexed by node number; heuristic, value and final hold one entry per node.
struct RandomGraph {
    std::vector<std::vector<int>> adj;
    std::vector<std::vector<float>> weight;  // parallel to adj
    std::vector<float> heuristic, value;
    std::vector<bool> final;

    /// The cost of the first link from a to b.
    [[nodiscard]] float Cost(int a, int b) const {
        // With duplicate links the first one decides: for links a to b costing 3 and then 1, both
        // count as 3. Model and searches share this lookup, so they agree on it.
        for (std::size_t i = 0; i < adj[a].size(); ++i)
            if (adj[a][i] == b) return weight[a][i];
        // Not reached by the model, which asks just for pairs it took from the link lists.
        return 0;
    }
};

RandomGraph MakeGraph(std::mt19937& rng) {
    // Small whole numbers make ties and zero costs frequent, and their float sums are exact, so
    // costs can be compared bit for bit. The size is at least 1, which keeps the node range and
    // the later `rng() % n` valid.
    std::uniform_int_distribution<int> sizeDist(1, 24), degree(0, 4), cost(0, 4), small(0, 3), pct(0, 99);
    RandomGraph g;
    int n = sizeDist(rng);
    std::uniform_int_distribution<int> node(0, n - 1);
    auto odd = [&](float usual) {
        // r runs from 0 to 99: 0 to 2 give NaN (3%), 3 and 4 give infinity (2%), the rest keep the
        // usual value.
        int r = pct(rng);
        if (r < 3) return std::numeric_limits<float>::quiet_NaN();
        if (r < 5) return std::numeric_limits<float>::infinity();
        return usual;
    };
    g.adj.resize(n);
    g.weight.resize(n);
    for (int a = 0; a < n; ++a) {
        for (int k = degree(rng); k > 0; --k) {
            // Targets are drawn without a filter, so self links and duplicates occur.
            g.adj[a].push_back(node(rng));
            g.weight[a].push_back(odd(static_cast<float>(cost(rng))));
        }
        g.heuristic.push_back(odd(static_cast<float>(small(rng))));
        g.value.push_back(odd(static_cast<float>(small(rng))));
        g.final.push_back(pct(rng) < 25);
    }
    return g;
}

// ---- The model ---------------------------------------------------------------------------------

int Find(const std::vector<int>& list, int n) {
    for (std::size_t i = 0; i < list.size(); ++i)
        if (list[i] == n) return static_cast<int>(i);
    return -1;
}

// Nodes are kept in discovery order; parents, accumulated costs and the open list refer to
// positions in that list, not to node numbers. The graph is held by reference and must outlive the
// model.
template <typename F>
struct Model {
    const RandomGraph& g;
    // Passed in rather than read from the graph, so a model of final nodes can be had by returning
    // no links for them.
    F links;  // int -> vector<int>
    // Follows parents from position p back to the start, whose parent is -1, then reverses the
    // result.
    static std::vector<int> Path(const std::vector<int>& nodes, const std::vector<int>& parents, int p) {
        std::vector<int> path;
        for (; p != -1; p = parents[p]) path.push_back(nodes[p]);
        return {path.rbegin(), path.rend()};
    }

    template <typename Goal>
    std::optional<std::vector<int>> Bfs(int start, Goal goal, std::vector<int>* nodesOut = nullptr,
                                        std::vector<int>* parentsOut = nullptr) {
        std::vector<int> nodes{start}, parents{-1}, open{0};
        while (!open.empty()) {
            int cur = open.front();
            // The goal is tested when a node is taken from the open list, not when it is
            // discovered, so a start that meets the goal gives a path of one node.
            if (goal(nodes[cur])) return Path(nodes, parents, cur);
            for (int m : links(nodes[cur]))
                if (Find(nodes, m) < 0) {
                    nodes.push_back(m);
                    parents.push_back(cur);
                    open.push_back(static_cast<int>(nodes.size()) - 1);
                }
            open.erase(open.begin());
        }
        // The lists are handed out just when no goal was met. A caller that passes nodesOut must
        // pass parentsOut too.
        if (nodesOut) *nodesOut = nodes, *parentsOut = parents;
        return std::nullopt;
    }

    // Dijkstra and A* in one: they differ in the priority used for selection, while the
    // accumulated costs leave the heuristic out.
    template <typename Goal>
    std::optional<std::vector<int>> CostOrdered(int start, bool aStar, Goal goal,
                                                std::vector<int>* nodesOut = nullptr,
                                                std::vector<int>* parentsOut = nullptr,
                                                std::vector<float>* costsOut = nullptr) {
        std::vector<int> nodes{start}, parents{-1}, open{0};
        std::vector<float> acc{0};
        while (!open.empty()) {
            float bound = kMax;
            int choice = -1;
            for (std::size_t k = 0; k < open.size(); ++k) {
                float p = aStar ? acc[open[k]] + g.heuristic[nodes[open[k]]] : acc[open[k]];
                // The strict comparison gives ties to the earliest entry and skips NaN and
                // infinite priorities. For priorities 2, 1, 1 the second entry is chosen.
                if (p < bound) bound = p, choice = static_cast<int>(k);
            }
            // Entries may still be open here, all with NaN or infinite priority. The search then
            // ends without a path, even if the goal is among them.
            if (choice < 0) break;
            int cur = open[choice];
            if (goal(nodes[cur])) return Path(nodes, parents, cur);
            for (int m : links(nodes[cur])) {
                // A NaN candidate fails the comparison below, so it does not replace a known cost.
                // A stored NaN fails it too and is not improved later, while a stored infinity can
                // be.
                float cand = g.Cost(nodes[cur], m) + acc[cur];
                int q = Find(nodes, m);
                if (q < 0) {
                    nodes.push_back(m);
                    parents.push_back(cur);
                    acc.push_back(cand);
                    open.push_back(static_cast<int>(nodes.size()) - 1);
                } else if (acc[q] > cand) {
                    // A node that has already left the open list is updated as well but not opened
                    // again, so the nodes reached through it keep their costs. This can happen
                    // when the heuristic misleads A*.
                    acc[q] = cand;
                    parents[q] = cur;
                }
            }
            // New nodes were appended behind it, so `choice` is still the right index. Erasing in
            // place keeps the open list in discovery order, on which the tie rule depends.
            open.erase(open.begin() + choice);
        }
        if (nodesOut) *nodesOut = nodes, *parentsOut = parents, *costsOut = acc;
        return std::nullopt;
    }

    std::vector<int> Hops(int start, int maxHops) {
        std::vector<int> result{start};
        if (maxHops <= 0) return result;
        for (int r = 0; r < maxHops; ++r) {
            // The links are gathered before the result grows, so a node found in this round is not
            // expanded until the next one; otherwise one round could cover several hops.
            std::vector<int> gathered;
            for (int n : result)
                for (int m : links(n)) gathered.push_back(m);
            for (int m : gathered)
                if (Find(result, m) < 0) result.push_back(m);
        }
        return result;
    }

    // Expands in discovery order, not by cost. With a bound of 4 and links S-A 4, S-B 1, A-C 1,
    // B-A 1, A is expanded at cost 4 and C is refused at 5; B then lowers A to 2, but A is not
    // expanded again and C stays out.
    std::vector<int> CostBounded(int start, float maxCost) {
        std::vector<int> nodes{start}, open{0};
        std::vector<float> acc{0};
        while (!open.empty()) {
            int cur = open.front();
            for (int m : links(nodes[cur])) {
                float cand = acc[cur] + g.Cost(nodes[cur], m);
                // Written as a negated `<=` so that a NaN cost is refused too; `cand > maxCost`
                // would let it through.
                if (!(cand <= maxCost)) continue;
                int q = Find(nodes, m);
                if (q >= 0) {
                    // A node still waiting is later expanded with the lower cost; one already
                    // expanded is not revisited.
                    if (cand < acc[q]) acc[q] = cand;
                } else {
                    nodes.push_back(m);
                    acc.push_back(cand);
                    open.push_back(static_cast<int>(nodes.size()) - 1);
                }
            }
            open.erase(open.begin());
        }
        return nodes;
    }

    // Spreads through nodes at least as good as the best so far and returns the last one accepted,
    // or -1 if the start itself is refused.
    int Extreme(int start, bool minimum) {
        std::vector<int> visited{start}, open{0};
        int best = -1;
        // For a minimum, an infinite start value is refused by this bound; for a maximum, infinity
        // is accepted. NaN fails both comparisons.
        float bestValue = minimum ? kMax : -kMax;
        while (!open.empty()) {
            int n = visited[open.front()];
            float v = g.value[n];
            // A refused node is dropped with its links, so a better node that lies behind it is
            // found just by another route. Accepting equal values lets the search cross plateaus.
            if (minimum ? v <= bestValue : v >= bestValue) {
                for (int m : links(n))
                    if (Find(visited, m) < 0) {
                        visited.push_back(m);
                        open.push_back(static_cast<int>(visited.size()) - 1);
                    }
                best = n;
                bestValue = v;
            }
            open.erase(open.begin());
        }
        return best;
    }
};

// Lets the compiler deduce the lambda's type. The model keeps a reference to g, so a temporary
// graph must not be passed.
template <typename F>
Model<F> MakeModel(const RandomGraph& g, F links) {
    return Model<F>{g, links};
}

// ---- Comparison ----------------------------------------------------------------------------------

template <typename Node>
std::vector<int> Values(const std::vector<Node>& nodes) {
    std::vector<int> out;
    for (const Node& n : nodes) out.push_back(Value(n));
    return out;
}
template <typename Node>
std::optional<std::vector<int>> Values(const std::optional<std::vector<Node>>& path) {
    // A missing path stays missing, so it cannot compare equal to a path in the model's result.
    if (!path) return std::nullopt;
    return Values(*path);
}
// Bit-exact, so that NaN compares equal to NaN and -0 differs from +0.
bool SameBits(const std::vector<float>& a, const std::vector<float>& b) {
    // The sizes are compared first, because memcmp reads a.size() floats from both.
    return a.size() == b.size() && std::memcmp(a.data(), b.data(), a.size() * sizeof(float)) == 0;
}

template <typename Node>
class GraphSearchModelTest : public ::testing::Test {};
using NodeTypes = ::testing::Types<int, PlainInt, Vector2Int>;
// The whole test runs once per node type, so the scanning, hashed and grid lookups all meet the
// same model.
TYPED_TEST_SUITE(GraphSearchModelTest, NodeTypes);

TYPED_TEST(GraphSearchModelTest, SearchesMatchTheStepByStepModel) {
    using Node = TypeParam;
    // The fixed seed makes a failing trial repeatable. The distributions may draw other graphs
    // with another standard library, which does no harm as the expected results are computed, not
    // stored.
    std::mt19937 rng(20240611);
    for (int trial = 0; trial < 400; ++trial) {
        RandomGraph g = MakeGraph(rng);
        const int n = static_cast<int>(g.adj.size());
        // Start and target may be the same node.
        const int start = static_cast<int>(rng() % n), target = static_cast<int>(rng() % n);
        SCOPED_TRACE("trial " + std::to_string(trial));

        std::vector<int> expandCount(n, 0);
        auto links = [&](const Node& x) {
            // Counts just the searches' expansions; the models read the adjacency lists directly,
            // since their hop rounds ask for the same links repeatedly.
            ++expandCount[Value(x)];
            std::vector<Node> out;
            for (int m : g.adj[Value(x)]) out.push_back(MakeNode<Node>(m));
            return out;
        };
        auto costs = [&](const Node& a, const Node& b) { return g.Cost(Value(a), Value(b)); };
        auto heuristics = [&](const Node& x) { return g.heuristic[Value(x)]; };
        auto values = [&](const Node& x) { return g.value[Value(x)]; };
        auto isFinal = [&](const Node& x) { return static_cast<bool>(g.final[Value(x)]); };
        // Each search asks for a node's links at most once.
        auto once = [&](auto result) {
            // The search has already run when its result arrives as the argument, so the counts
            // belong to that search. They are cleared for the next one.
            for (int& c : expandCount) {
                EXPECT_LE(c, 1);
                c = 0;
            }
            return result;
        };
        auto model = MakeModel(g, [&](int x) { return g.adj[x]; });
        auto finalModel = MakeModel(g, [&](int x) {
            return g.final[x] && x != start ? std::vector<int>{} : g.adj[x];  // start may not be final
        });
        // Here a final start has no links either, so the result is the start alone. This models
        // the flag value true.
        auto startFinalModel =
            MakeModel(g, [&](int x) { return g.final[x] ? std::vector<int>{} : g.adj[x]; });
        auto isTarget = [&](int x) { return x == target; };
        auto isFinalInt = [&](int x) { return static_cast<bool>(g.final[x]); };
        const Node s = MakeNode<Node>(start), t = MakeNode<Node>(target);

        EXPECT_EQ(Values(once(GraphSolver::BFS_PathFinding(links, s, t))), model.Bfs(start, isTarget));
        EXPECT_EQ(Values(once(GraphSolver::BFS_PathFinding(links, s, isFinal))),
                  model.Bfs(start, isFinalInt));
        EXPECT_EQ(Values(once(GraphSolver::Dijkstra_PathFinding(links, costs, s, t))),
                  model.CostOrdered(start, false, isTarget));
        EXPECT_EQ(Values(once(GraphSolver::Dijkstra_PathFinding(links, costs, s, isFinal))),
                  model.CostOrdered(start, false, isFinalInt));
        EXPECT_EQ(Values(once(GraphSolver::AStar_PathFinding(links, costs, heuristics, s, t))),
                  model.CostOrdered(start, true, isTarget));

        std::vector<int> parents, modelNodes, modelParents;
        std::vector<float> pathCosts, modelCosts;
        // With no goal to meet, the model runs until nothing is left to select and fills its
        // output lists.
        auto never = [](int) { return false; };
        model.Bfs(start, never, &modelNodes, &modelParents);
        EXPECT_EQ(Values(once(GraphSolver::BFS_PathTree(links, s, parents))), modelNodes);
        EXPECT_EQ(parents, modelParents);
        EXPECT_EQ(Values(once(GraphSolver::ReachableNodes(links, s))), modelNodes);
        EXPECT_EQ(once(GraphSolver::CanReach(links, s, t)), model.Bfs(start, isTarget).has_value());
        // Nodes discovered at a NaN or infinite cost are listed with that cost, though they are
        // not expanded.
        model.CostOrdered(start, false, never, &modelNodes, &modelParents, &modelCosts);
        EXPECT_EQ(Values(once(GraphSolver::Dijkstra_PathTree(links, costs, s, parents, pathCosts))),
                  modelNodes);
        EXPECT_EQ(parents, modelParents);
        EXPECT_TRUE(SameBits(pathCosts, modelCosts));

        // Hops run from 0 to 4 and the cost bound from 0 to 7. With 0 hops just the start remains,
        // while a cost bound of 0 still admits links that cost nothing.
        const int hops = static_cast<int>(rng() % 5);
        const float maxCost = static_cast<float>(rng() % 8);
        std::vector<int> hopModel = model.Hops(start, hops), costModel = model.CostBounded(start, maxCost);
        auto contains = [&](const std::vector<int>& list) { return Find(list, target) >= 0; };
        EXPECT_EQ(Values(once(GraphSolver::ReachableNodes(links, s, hops))), hopModel);
        // The bounded yes-or-no queries must agree with membership in the matching list.
        EXPECT_EQ(once(GraphSolver::CanReach(links, s, t, hops)), contains(hopModel));
        EXPECT_EQ(Values(once(GraphSolver::ReachableNodes(links, costs, s, maxCost))), costModel);
        EXPECT_EQ(once(GraphSolver::CanReach(links, costs, s, t, maxCost)), contains(costModel));

        // A final node is still listed when discovered, but its empty link list leads no further.
        finalModel.Bfs(start, never, &modelNodes, &modelParents);
        EXPECT_EQ(Values(once(GraphSolver::ReachableNodes(links, s, isFinal, false))), modelNodes);
        startFinalModel.Bfs(start, never, &modelNodes, &modelParents);
        EXPECT_EQ(Values(once(GraphSolver::ReachableNodes(links, s, isFinal, true))), modelNodes);
        EXPECT_EQ(Values(once(GraphSolver::ReachableNodes(links, s, hops, isFinal, false))),
                  finalModel.Hops(start, hops));
        EXPECT_EQ(Values(once(GraphSolver::ReachableNodes(links, costs, s, maxCost, isFinal, false))),
                  finalModel.CostBounded(start, maxCost));

        const int modelMin = model.Extreme(start, true), modelMax = model.Extreme(start, false);
        // Absent is the node type's default value.
        EXPECT_EQ(once(GraphSolver::LocalMinimumValueNode(links, values, s)),
                  modelMin < 0 ? Node{} : MakeNode<Node>(modelMin));
        EXPECT_EQ(once(GraphSolver::LocalMaximumValueNode(links, values, s)),
                  modelMax < 0 ? Node{} : MakeNode<Node>(modelMax));
        // The expectations above do not stop the test, so this ends it after the first failing
        // graph instead of reporting many more.
        if (this->HasFailure()) break;
    }
}

}  // namespace
