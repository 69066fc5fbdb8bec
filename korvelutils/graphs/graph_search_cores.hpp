#pragma once
// The search cores behind GraphSolver. Every core keeps the discovered nodes in a list, start first,
// in order of discovery, and identifies a node by its position there (found through NodeIndex).
// `links` is called once for each node a core expands, and no node is expanded twice.
//
// Sections: path trees and reconstruction; breadth-first core; cost-ordered core (Dijkstra, A*);
// hop-bounded and cost-bounded reachability; local extremes.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <limits>
#include <stdexcept>
#include <type_traits>
#include <utility>
#include <vector>

#include "korvelutils/graphs/graph_functions.hpp"
#include "korvelutils/graphs/grid_cell_index.hpp"
#include "korvelutils/graphs/node_index.hpp"
#include "korvelutils/graphs/open_heap.hpp"

namespace KorvelUtils::GraphSearchDetail {

inline constexpr float kMaxPriority = std::numeric_limits<float>::max();

// ---- Path trees and reconstruction ---------------------------------------------------------------

/// Discovered nodes with the position each was reached from (-1 for the start) and, for the
/// cost-ordered searches, the cheapest accumulated cost known.
template <typename T>
struct SearchTree {
    std::vector<T> nodes;
    std::vector<int> parents;
    std::vector<float> costs;

    /// Room for a small graph up front, so its search does not regrow its lists step by step.
    void Reserve(bool withCosts) {
        constexpr std::size_t kSmallGraph = 256;
        nodes.reserve(kSmallGraph);
        parents.reserve(kSmallGraph);
        if (withCosts) costs.reserve(kSmallGraph);
    }
};

/// The path from the start to the node at `position`, following the parents back and reversing.
template <typename T>
std::vector<T> BuildPath(const SearchTree<T>& tree, int position) {
    std::vector<T> path;
    for (int p = position; p != -1; p = tree.parents[static_cast<std::size_t>(p)])
        path.push_back(tree.nodes[static_cast<std::size_t>(p)]);
    return {path.rbegin(), path.rend()};
}

// ---- Walking links with lookups -----------------------------------------------------------------

/// Scratch lists reused across the expansions of one search.
template <typename T>
struct LinkBuffer {
    std::vector<T> nodes;
    std::vector<std::uint32_t> hashes;
};

/// Calls `links(node)` once and `fn(m, lookup of m)` for each listed node m, in order; each lookup
/// is made just before its call, so it sees the nodes that earlier calls appended. Where the index
/// reads ahead, the whole list is read first and the slots of all its nodes are prefetched, so that
/// their cache misses overlap.
template <typename T, typename Links, typename Fn>
void ForEachLinkLookup(Links& links, const T& node, const NodeIndex<T>& index, LinkBuffer<T>& buffer,
                       Fn&& fn) {
    if constexpr (NodeIndex<T>::kReadAhead) {
        buffer.nodes.clear();
        buffer.hashes.clear();
        ForEachLink(links, node, [&](const T& m) {
            buffer.nodes.push_back(m);
            buffer.hashes.push_back(index.Prefetch(m));
        });
        for (std::size_t i = 0; i < buffer.nodes.size(); ++i)
            fn(buffer.nodes[i], index.Find(buffer.nodes[i], buffer.hashes[i]));
    } else {
        ForEachLink(links, node, [&](const T& m) { fn(m, index.Find(m)); });
    }
}

// ---- Breadth-first core --------------------------------------------------------------------------

/// Breadth-first from `start`. Returns the position of the first node taken from the queue that
/// passes `goal`, or -1 once the queue runs empty (then `tree` holds every reachable node).
/// `expand` tells whether a node's links are followed.
template <typename T, typename Links, typename Expand, typename Goal>
int BreadthFirst(Links& links, Expand&& expand, const T& start, Goal&& goal, SearchTree<T>& tree) {
    tree.Reserve(false);
    tree.nodes.push_back(start);
    tree.parents.push_back(-1);
    NodeIndex<T> index(tree.nodes);
    index.AddLast();
    LinkBuffer<T> buffer;
    // The queue is the tail of the list: nodes are queued in the order they are discovered.
    for (std::size_t head = 0; head < tree.nodes.size(); ++head) {
        if (goal(tree.nodes[head])) return static_cast<int>(head);
        // A copy: the list grows (and may move) while this node's links are walked.
        T current = tree.nodes[head];
        if (!expand(current)) continue;
        ForEachLinkLookup(links, current, index, buffer, [&](const T& m, NodeLookup hit) {
            if (hit.position >= 0) return;
            tree.nodes.push_back(m);
            tree.parents.push_back(static_cast<int>(head));
            index.Add(hit);
        });
    }
    return -1;
}

// ---- Step costs ----------------------------------------------------------------------------------

/// One rule for every search that adds costs: a negative step is rejected (std::invalid_argument).
/// In the cheapest-first searches it could make a parent chain loop; in the cost-bounded ones it
/// would let a longer route look cheaper than the bound allows.
[[noreturn, gnu::cold, gnu::noinline]] inline void ThrowNegativeCost() {
    throw std::invalid_argument("GraphSolver: a step cost is negative; costs must be at least 0");
}
template <typename Costs, typename T>
float StepCost(Costs& costs, const T& from, const T& to) {
    const float c = static_cast<float>(std::invoke(costs, from, to));
    if (c < 0.0f) ThrowNegativeCost();
    return c;
}

// ---- Cost-ordered core ---------------------------------------------------------------------------

/// Dijkstra's priority: the accumulated cost alone.
struct NoHeuristic {};

/// Cheapest-first from `start`; with a heuristic, the priority is cost plus heuristic (A*).
/// Returns the position of the first chosen node that passes `goal`, or -1 when no entry is left
/// that can be chosen (priorities that are NaN or not below the largest float never are).
/// A node's cost may drop while it waits; it is never reopened once expanded.
template <typename T, typename Links, typename Costs, typename Heuristic, typename Goal>
int CostOrdered(Links& links, Costs& costs, Heuristic& heuristics, const T& start, Goal&& goal,
                SearchTree<T>& tree) {
    constexpr bool kAStar = !std::is_same_v<Heuristic, NoHeuristic>;
    std::vector<float> estimates;  // heuristic per node, A* only: a pure heuristic is asked once
    std::vector<char> expanded;
    OpenHeap open;
    auto priority = [&](std::size_t p) {
        if constexpr (kAStar)
            return tree.costs[p] + estimates[p];
        else
            return tree.costs[p];
    };
    auto discover = [&](const T& node, int parent, float cost) {
        tree.nodes.push_back(node);
        tree.parents.push_back(parent);
        tree.costs.push_back(cost);
        expanded.push_back(0);
        if constexpr (kAStar) estimates.push_back(static_cast<float>(std::invoke(heuristics, node)));
        std::size_t p = tree.nodes.size() - 1;
        float pr = priority(p);
        if (pr < kMaxPriority) open.Push(pr, static_cast<int>(p));
    };

    tree.Reserve(true);
    expanded.reserve(tree.nodes.capacity());
    discover(start, -1, 0.0f);
    NodeIndex<T> index(tree.nodes);
    index.AddLast();
    LinkBuffer<T> buffer;
    while (!open.Empty()) {
        const int chosen = open.Pop();
        auto pos = static_cast<std::size_t>(chosen);
        if (expanded[pos]) continue;  // an older entry of a node whose cost dropped
        expanded[pos] = 1;
        if (goal(tree.nodes[pos])) return chosen;
        T current = tree.nodes[pos];
        ForEachLinkLookup(links, current, index, buffer, [&](const T& m, NodeLookup hit) {
            float candidate = StepCost(costs, current, m) + tree.costs[pos];
            if (hit.position < 0) {
                discover(m, chosen, candidate);
                index.Add(hit);
                return;
            }
            auto q = static_cast<std::size_t>(hit.position);
            if (tree.costs[q] > candidate) {
                tree.costs[q] = candidate;
                tree.parents[q] = chosen;
                if (!expanded[q]) {
                    float pr = priority(q);
                    if (pr < kMaxPriority) open.Push(pr, hit.position);
                }
            }
        });
    }
    return -1;
}

// ---- Hop-bounded and cost-bounded reachability ---------------------------------------------------

/// Nodes within `maxHops` steps of `start`: the start, then the nodes one step away, then two, each
/// round in the order its nodes were found. Only the nodes added in the last round can add new ones,
/// so each node is expanded once. Stops early (returning true) once a node passes `stop`.
template <typename T, typename Links, typename Expand, typename Stop>
bool HopBounded(Links& links, Expand&& expand, const T& start, int maxHops, Stop&& stop,
                std::vector<T>& result) {
    result.push_back(start);
    if (stop(start)) return true;
    if (maxHops <= 0) return false;
    NodeIndex<T> index(result);
    index.AddLast();
    LinkBuffer<T> buffer;
    std::size_t roundBegin = 0;
    for (int round = 0; round < maxHops && roundBegin < result.size(); ++round) {
        std::size_t roundEnd = result.size();
        for (std::size_t i = roundBegin; i < roundEnd; ++i) {
            T current = result[i];
            if (!expand(current)) continue;
            bool stopped = false;
            ForEachLinkLookup(links, current, index, buffer, [&](const T& m, NodeLookup hit) {
                if (stopped || hit.position >= 0) return;
                result.push_back(m);
                index.Add(hit);
                stopped = stop(m);
            });
            if (stopped) return true;
        }
        roundBegin = roundEnd;
    }
    return false;
}

/// Nodes whose accumulated cost from `start` stays at most `maxCost`, first-in first-out. A cheaper
/// route found to a queued or expanded node lowers its cost without queueing it again.
template <typename T, typename Links, typename Costs, typename Expand, typename Stop>
bool CostBounded(Links& links, Costs& costs, Expand&& expand, const T& start, float maxCost, Stop&& stop,
                 std::vector<T>& nodes) {
    std::vector<float> accrued{0.0f};
    nodes.push_back(start);
    if (stop(start)) return true;
    NodeIndex<T> index(nodes);
    index.AddLast();
    LinkBuffer<T> buffer;
    for (std::size_t head = 0; head < nodes.size(); ++head) {
        T current = nodes[head];
        if (!expand(current)) continue;
        bool stopped = false;
        ForEachLinkLookup(links, current, index, buffer, [&](const T& m, NodeLookup hit) {
            if (stopped) return;
            float candidate = accrued[head] + StepCost(costs, current, m);
            if (!(candidate <= maxCost)) return;  // over the bound, or NaN
            if (hit.position >= 0) {
                auto q = static_cast<std::size_t>(hit.position);
                if (candidate < accrued[q]) accrued[q] = candidate;
                return;
            }
            nodes.push_back(m);
            accrued.push_back(candidate);
            index.Add(hit);
            stopped = stop(m);
        });
        if (stopped) return true;
    }
    return false;
}

// ---- Local extremes ------------------------------------------------------------------------------

/// Greedy breadth-first spread through nodes at least as good as the best so far; `accepts(v, best)`
/// says whether value v is. A rejected node is never looked at again. Returns T{} when none passes.
template <typename T, typename Links, typename Values, typename Accepts>
T LocalExtreme(Links& links, Values& values, const T& fromNode, float initialBest, Accepts accepts) {
    std::vector<T> visited{fromNode};
    NodeIndex<T> index(visited);
    index.AddLast();
    LinkBuffer<T> buffer;
    T best{};
    float bestValue = initialBest;
    for (std::size_t head = 0; head < visited.size(); ++head) {
        T n = visited[head];
        float v = static_cast<float>(std::invoke(values, n));
        if (!accepts(v, bestValue)) continue;
        ForEachLinkLookup(links, n, index, buffer, [&](const T& m, NodeLookup hit) {
            if (hit.position >= 0) return;
            visited.push_back(m);
            index.Add(hit);
        });
        best = std::move(n);
        bestValue = v;
    }
    return best;
}

}  // namespace KorvelUtils::GraphSearchDetail
