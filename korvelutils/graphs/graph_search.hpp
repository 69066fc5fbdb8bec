#pragma once
// GraphSolver: stateless graph searches, generic over the node type. A search receives the graph as
// function values (`links`, `costs`, `heuristics`, `values`, goal tests) and a node type that needs
// only equality; a node type with a std::hash is indexed by hash, so large graphs stay fast.
//
// Rules every search keeps: `links` is called once per expanded node and its list is followed in
// order; a node appears once in any result; costs add as 32-bit floats; ties go to the node
// discovered first. Path searches return std::nullopt when no path exists. Errors raised by a
// supplied function pass to the caller and no partial result is returned.
//
// Sections: reachability; path finding; path trees; local extremes.
#include <optional>
#include <type_traits>
#include <utility>
#include <vector>

#include "korvelutils/graphs/graph_functions.hpp"
#include "korvelutils/graphs/graph_search_cores.hpp"

namespace KorvelUtils::GraphSolver {

namespace detail = GraphSearchDetail;

// ---- Reachability --------------------------------------------------------------------------------

/// Every node reachable from `start`, start first, in breadth-first order.
template <GraphNodeType T, LinkFunction<T> Links>
[[nodiscard]] std::vector<T> ReachableNodes(Links&& links, const T& start) {
    detail::RequireFunction(links, "links");
    detail::SearchTree<T> tree;
    detail::BreadthFirst(links, detail::ExpandAll{}, start, detail::NoGoal{}, tree);
    return std::move(tree.nodes);
}

/// Nodes within `maxHops` link steps of `start`: start, then one step away, then two, ...;
/// [start] when `maxHops` is 0 or less. `links` is asked once per node, not once per round, so it
/// must give the same list each time it is asked.
template <GraphNodeType T, LinkFunction<T> Links>
[[nodiscard]] std::vector<T> ReachableNodes(Links&& links, const T& start, int maxHops) {
    detail::RequireFunction(links, "links");
    std::vector<T> result;
    detail::HopBounded(links, detail::ExpandAll{}, start, maxHops, detail::NoGoal{}, result);
    return result;
}

/// Nodes reached, first-in first-out, along steps whose accumulated cost stays at most `maxCost`.
/// Costs must not be negative, as in the cheapest-first searches (std::invalid_argument otherwise).
template <GraphNodeType T, LinkFunction<T> Links, CostFunction<T> Costs>
[[nodiscard]] std::vector<T> ReachableNodes(Links&& links, Costs&& costs, const T& start, float maxCost) {
    detail::RequireFunction(links, "links");
    detail::RequireFunction(costs, "costs");
    std::vector<T> result;
    detail::CostBounded(links, costs, detail::ExpandAll{}, start, maxCost, detail::NoGoal{}, result);
    return result;
}

/// As ReachableNodes(links, start), but nodes passing `isFinal` are kept and not expanded. The start
/// is expanded even when final, unless `startCanBeFinal`.
template <GraphNodeType T, LinkFunction<T> Links, NodePredicate<T> IsFinal>
[[nodiscard]] std::vector<T> ReachableNodes(Links&& links, const T& start, IsFinal&& isFinal,
                                            bool startCanBeFinal) {
    detail::RequireFunction(links, "links");
    detail::RequireFunction(isFinal, "isFinal");
    detail::SearchTree<T> tree;
    detail::ExpandUnlessFinal<T, std::remove_reference_t<IsFinal>> expand{isFinal, start, startCanBeFinal};
    detail::BreadthFirst(links, expand, start, detail::NoGoal{}, tree);
    return std::move(tree.nodes);
}

/// The hop-bounded form with final nodes as dead ends.
template <GraphNodeType T, LinkFunction<T> Links, NodePredicate<T> IsFinal>
[[nodiscard]] std::vector<T> ReachableNodes(Links&& links, const T& start, int maxHops, IsFinal&& isFinal,
                                            bool startCanBeFinal) {
    detail::RequireFunction(links, "links");
    detail::RequireFunction(isFinal, "isFinal");
    std::vector<T> result;
    detail::ExpandUnlessFinal<T, std::remove_reference_t<IsFinal>> expand{isFinal, start, startCanBeFinal};
    detail::HopBounded(links, expand, start, maxHops, detail::NoGoal{}, result);
    return result;
}

/// The cost-bounded form with final nodes as dead ends.
template <GraphNodeType T, LinkFunction<T> Links, CostFunction<T> Costs, NodePredicate<T> IsFinal>
[[nodiscard]] std::vector<T> ReachableNodes(Links&& links, Costs&& costs, const T& start, float maxCost,
                                            IsFinal&& isFinal, bool startCanBeFinal) {
    detail::RequireFunction(links, "links");
    detail::RequireFunction(costs, "costs");
    detail::RequireFunction(isFinal, "isFinal");
    std::vector<T> result;
    detail::ExpandUnlessFinal<T, std::remove_reference_t<IsFinal>> expand{isFinal, start, startCanBeFinal};
    detail::CostBounded(links, costs, expand, start, maxCost, detail::NoGoal{}, result);
    return result;
}

/// True when a breadth-first search from `fromNode` reaches `toNode`.
template <GraphNodeType T, LinkFunction<T> Links>
[[nodiscard]] bool CanReach(Links&& links, const T& fromNode, const std::type_identity_t<T>& toNode) {
    detail::RequireFunction(links, "links");
    detail::SearchTree<T> tree;
    return detail::BreadthFirst(links, detail::ExpandAll{}, fromNode, detail::EqualsNode<T>{toNode}, tree) >=
           0;
}

/// True when `toNode` is within `maxHops` link steps of `fromNode`.
template <GraphNodeType T, LinkFunction<T> Links>
[[nodiscard]] bool CanReach(Links&& links, const T& fromNode, const std::type_identity_t<T>& toNode,
                            int maxHops) {
    detail::RequireFunction(links, "links");
    std::vector<T> result;
    return detail::HopBounded(links, detail::ExpandAll{}, fromNode, maxHops, detail::EqualsNode<T>{toNode},
                              result);
}

/// True when `toNode` is among the nodes reached within `maxCost`; negative costs are rejected.
template <GraphNodeType T, LinkFunction<T> Links, CostFunction<T> Costs>
[[nodiscard]] bool CanReach(Links&& links, Costs&& costs, const T& fromNode,
                            const std::type_identity_t<T>& toNode, float maxCost) {
    detail::RequireFunction(links, "links");
    detail::RequireFunction(costs, "costs");
    std::vector<T> result;
    return detail::CostBounded(links, costs, detail::ExpandAll{}, fromNode, maxCost,
                               detail::EqualsNode<T>{toNode}, result);
}

// ---- Path finding --------------------------------------------------------------------------------

/// Fewest-steps path from `fromNode` to the first node, in breadth-first order, passing `validFinal`.
template <GraphNodeType T, LinkFunction<T> Links, NodePredicate<T> ValidFinal>
[[nodiscard]] std::optional<std::vector<T>> BFS_PathFinding(Links&& links, const T& fromNode,
                                                            ValidFinal&& validFinal) {
    detail::RequireFunction(links, "links");
    detail::RequireFunction(validFinal, "validFinal");
    detail::SearchTree<T> tree;
    auto goal = [&](const T& n) { return static_cast<bool>(std::invoke(validFinal, n)); };
    int found = detail::BreadthFirst(links, detail::ExpandAll{}, fromNode, goal, tree);
    if (found < 0) return std::nullopt;
    return detail::BuildPath(tree, found);
}

/// Fewest-steps path from `fromNode` to `toNode`.
template <GraphNodeType T, LinkFunction<T> Links>
[[nodiscard]] std::optional<std::vector<T>> BFS_PathFinding(Links&& links, const T& fromNode,
                                                            const std::type_identity_t<T>& toNode) {
    return BFS_PathFinding(links, fromNode, detail::EqualsNode<T>{toNode});
}

/// Cheapest path from `fromNode` to the first node chosen, cheapest first, that passes `validFinal`.
/// Costs must not be negative (std::invalid_argument otherwise).
template <GraphNodeType T, LinkFunction<T> Links, CostFunction<T> Costs, NodePredicate<T> ValidFinal>
[[nodiscard]] std::optional<std::vector<T>> Dijkstra_PathFinding(Links&& links, Costs&& costs,
                                                                 const T& fromNode, ValidFinal&& validFinal) {
    detail::RequireFunction(links, "links");
    detail::RequireFunction(costs, "costs");
    detail::RequireFunction(validFinal, "validFinal");
    detail::SearchTree<T> tree;
    detail::NoHeuristic none;
    auto goal = [&](const T& n) { return static_cast<bool>(std::invoke(validFinal, n)); };
    int found = detail::CostOrdered(links, costs, none, fromNode, goal, tree);
    if (found < 0) return std::nullopt;
    return detail::BuildPath(tree, found);
}

/// Cheapest path from `fromNode` to `toNode`.
template <GraphNodeType T, LinkFunction<T> Links, CostFunction<T> Costs>
[[nodiscard]] std::optional<std::vector<T>> Dijkstra_PathFinding(Links&& links, Costs&& costs,
                                                                 const T& fromNode,
                                                                 const std::type_identity_t<T>& toNode) {
    return Dijkstra_PathFinding(links, costs, fromNode, detail::EqualsNode<T>{toNode});
}

/// A*: as Dijkstra_PathFinding, choosing by cost plus `heuristics` of the node. The heuristic must
/// be pure: it is asked once per discovered node.
template <GraphNodeType T, LinkFunction<T> Links, CostFunction<T> Costs, NodeValueFunction<T> Heuristics,
          NodePredicate<T> ValidFinal>
[[nodiscard]] std::optional<std::vector<T>> AStar_PathFinding(Links&& links, Costs&& costs,
                                                              Heuristics&& heuristics, const T& fromNode,
                                                              ValidFinal&& validFinal) {
    detail::RequireFunction(links, "links");
    detail::RequireFunction(costs, "costs");
    detail::RequireFunction(heuristics, "heuristics");
    detail::RequireFunction(validFinal, "validFinal");
    detail::SearchTree<T> tree;
    auto goal = [&](const T& n) { return static_cast<bool>(std::invoke(validFinal, n)); };
    int found = detail::CostOrdered(links, costs, heuristics, fromNode, goal, tree);
    if (found < 0) return std::nullopt;
    return detail::BuildPath(tree, found);
}

/// A* path from `fromNode` to `toNode`.
template <GraphNodeType T, LinkFunction<T> Links, CostFunction<T> Costs, NodeValueFunction<T> Heuristics>
[[nodiscard]] std::optional<std::vector<T>> AStar_PathFinding(Links&& links, Costs&& costs,
                                                              Heuristics&& heuristics, const T& fromNode,
                                                              const std::type_identity_t<T>& toNode) {
    return AStar_PathFinding(links, costs, heuristics, fromNode, detail::EqualsNode<T>{toNode});
}

// ---- Path trees ----------------------------------------------------------------------------------

/// Every node reachable from `fromNode` in breadth-first order; `parentIDs` receives, per node, the
/// position of the node it was reached from (-1 for the start).
template <GraphNodeType T, LinkFunction<T> Links>
[[nodiscard]] std::vector<T> BFS_PathTree(Links&& links, const T& fromNode, std::vector<int>& parentIDs) {
    detail::RequireFunction(links, "links");
    detail::SearchTree<T> tree;
    detail::BreadthFirst(links, detail::ExpandAll{}, fromNode, detail::NoGoal{}, tree);
    parentIDs = std::move(tree.parents);
    return std::move(tree.nodes);
}

/// The cheapest-path tree from `fromNode`: every reachable node in order of discovery, with its
/// parent position and its cheapest accumulated cost at the same positions of the out-lists.
template <GraphNodeType T, LinkFunction<T> Links, CostFunction<T> Costs>
[[nodiscard]] std::vector<T> Dijkstra_PathTree(Links&& links, Costs&& costs, const T& fromNode,
                                               std::vector<int>& parentIDs, std::vector<float>& pathCosts) {
    detail::RequireFunction(links, "links");
    detail::RequireFunction(costs, "costs");
    detail::SearchTree<T> tree;
    detail::NoHeuristic none;
    detail::CostOrdered(links, costs, none, fromNode, detail::NoGoal{}, tree);
    parentIDs = std::move(tree.parents);
    pathCosts = std::move(tree.costs);
    return std::move(tree.nodes);
}

// ---- Local extremes ------------------------------------------------------------------------------

/// Greedy spread from `fromNode` through nodes whose value is at most the lowest seen so far; the
/// last accepted node of the lowest value, or T{} when the start's value is NaN or +infinity.
template <GraphNodeType T, LinkFunction<T> Links, NodeValueFunction<T> Values>
requires std::default_initializable<T>
[[nodiscard]] T LocalMinimumValueNode(Links&& links, Values&& values, const T& fromNode) {
    detail::RequireFunction(links, "links");
    detail::RequireFunction(values, "values");
    return detail::LocalExtreme(links, values, fromNode, detail::kMaxPriority,
                                [](float v, float best) { return v <= best; });
}

/// Greedy spread through nodes whose value is at least the highest seen so far; the last accepted
/// node of the highest value, or T{} when the start's value is NaN or -infinity.
template <GraphNodeType T, LinkFunction<T> Links, NodeValueFunction<T> Values>
requires std::default_initializable<T>
[[nodiscard]] T LocalMaximumValueNode(Links&& links, Values&& values, const T& fromNode) {
    detail::RequireFunction(links, "links");
    detail::RequireFunction(values, "values");
    return detail::LocalExtreme(links, values, fromNode, -detail::kMaxPriority,
                                [](float v, float best) { return v >= best; });
}

}  // namespace KorvelUtils::GraphSolver
