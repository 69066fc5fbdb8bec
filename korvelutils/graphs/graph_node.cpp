/*
 * Runs the generic GraphSolver searches on scene nodes. Each search method starts from a reference
 * to this node and passes on its links and, where cost matters, the straight-line distance between
 * positions. Caller-supplied functions take a GraphNode&, so they are checked and wrapped to
 * accept a NodeRef. Nodes enter the class-wide instanceList on creation and leave it on
 * destruction; the connectors, ClearNeighborsAll and GetIslands walk that list.
 */
#include "korvelutils/graphs/graph_node.hpp"

#include <algorithm>
#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/scene/transform.hpp"
#include "korvelutils/graphs/graph_search.hpp"

namespace KorvelUtils {

namespace {

using NodeRef = GraphNode::NodeRef;
static_assert(HashableNode<NodeRef>, "searches over scene nodes find visited nodes by hash");

// The links of a node are its neighbours that still exist. A plain list rather than a filtered
// view: clang 14 cannot build the range adaptors of GCC 12's standard library.
auto Links() {
    // Returns a fresh list in the original order: neighbours {a, missing, b} give {a, b}. The
    // search therefore never calls Position() on a missing neighbour, and iterates over a copy
    // rather than `neighbors` itself.
    return [](const NodeRef& n) {
        std::vector<NodeRef> live;
        live.reserve(n->neighbors.size());
        for (const NodeRef& r : n->neighbors)
            if (r) live.push_back(r);
        return live;
    };
}

float Distance(const NodeRef& a, const NodeRef& b) { return Vector3::Distance(a->Position(), b->Position()); }

auto Costs() {
    return [](const NodeRef& a, const NodeRef& b) { return Distance(a, b); };
}

// GraphSolver's own check recognises an empty std::function but not one hidden inside a lambda, so
// emptiness is tested here, before wrapping.
template <typename F>
const F& Required(const F& f, const char* name) {
    if (!f)
        throw std::invalid_argument(std::string("GraphNode: the function argument '") + name +
                                    "' is missing");
    return f;
}

// The lambda refers to the caller's function instead of copying it, so it must not outlive `test`;
// the callers below use it only within a single search call.
auto AsTest(const GraphNode::NodeTest& test, const char* name) {
    return [&test = Required(test, name)](const NodeRef& n) { return test(*n); };
}

auto AsValue(const GraphNode::NodeValue& values) {
    return [&values = Required(values, "values")](const NodeRef& n) { return values(*n); };
}

}  // namespace

void GraphNode::OnCreate() {
    ClassWide::Keep<&instanceList>();
    instanceList.push_back(this);
}

// instanceList holds raw pointers, so a destroyed node has to leave it before the next scan
// dereferences the entry.
void GraphNode::OnDestroy() { std::erase(instanceList, this); }

Vector3 GraphNode::Position() const { return GetTransform().Position(); }

Vector3 GraphNode::DirectionTo(const NodeRef& neighbor) const { return neighbor->Position() - Position(); }

GraphNode::NodeRef GraphNode::ClosestNeighborToDirection(Vector3 direction) const {
    NodeRef best;
    float bestKey = std::numeric_limits<float>::max();
    for (const NodeRef& e : neighbors) {
        if (!e) continue;
        float key = Vector3::Angle(DirectionTo(e), direction);
        // Strictly less keeps the earlier of two equal angles, and a NaN angle is never chosen.
        // Angles 30, 10, 10 select the second neighbour.
        if (key < bestKey) {
            best = e;
            bestKey = key;
        }
    }
    return best;
}

float GraphNode::PathDistanceTo(const NodeRef& other) {
    Path path = AStar_PathFinding(other);
    if (!path) return std::numeric_limits<float>::infinity();
    float total = 0.0f;
    // Adds up consecutive pairs: nodes at x = 0, 3 and 7 give 3 + 4 = 7. A path of one node skips
    // the loop and gives 0.
    for (std::size_t i = 1; i < path->size(); ++i) total += Distance((*path)[i - 1], (*path)[i]);
    return total;
}

bool GraphNode::CanReach(const NodeRef& toNode) {
    return GraphSolver::CanReach(Links(), NodeRef(this), toNode);
}

bool GraphNode::CanReach(const NodeRef& toNode, int maxHops) {
    return GraphSolver::CanReach(Links(), NodeRef(this), toNode, maxHops);
}

// The argument type picks the meaning of the limit: CanReach(n, 3) counts link steps, while
// CanReach(n, 3.0f) bounds the summed distance. A double is ambiguous between the two and does not
// compile. ReachableNodes follows the same split.
bool GraphNode::CanReach(const NodeRef& toNode, float maxCost) {
    return GraphSolver::CanReach(Links(), Costs(), NodeRef(this), toNode, maxCost);
}

GraphNode::NodeList GraphNode::ReachableNodes() {
    return GraphSolver::ReachableNodes(Links(), NodeRef(this));
}

GraphNode::NodeList GraphNode::ReachableNodes(int maxHops) {
    return GraphSolver::ReachableNodes(Links(), NodeRef(this), maxHops);
}

GraphNode::NodeList GraphNode::ReachableNodes(float maxCost) {
    return GraphSolver::ReachableNodes(Links(), Costs(), NodeRef(this), maxCost);
}

GraphNode::NodeList GraphNode::ReachableNodes(const NodeTest& isFinal, bool startCanBeFinal) {
    return GraphSolver::ReachableNodes(Links(), NodeRef(this), AsTest(isFinal, "isFinal"), startCanBeFinal);
}

GraphNode::NodeList GraphNode::ReachableNodes(int maxHops, const NodeTest& isFinal, bool startCanBeFinal) {
    return GraphSolver::ReachableNodes(Links(), NodeRef(this), maxHops, AsTest(isFinal, "isFinal"),
                                       startCanBeFinal);
}

GraphNode::NodeList GraphNode::ReachableNodes(float maxCost, const NodeTest& isFinal, bool startCanBeFinal) {
    return GraphSolver::ReachableNodes(Links(), Costs(), NodeRef(this), maxCost, AsTest(isFinal, "isFinal"),
                                       startCanBeFinal);
}

GraphNode::Path GraphNode::BFS_PathFinding(const NodeTest& validFinal) {
    return GraphSolver::BFS_PathFinding(Links(), NodeRef(this), AsTest(validFinal, "validFinal"));
}

GraphNode::Path GraphNode::BFS_PathFinding(const NodeRef& toNode) {
    return GraphSolver::BFS_PathFinding(Links(), NodeRef(this), toNode);
}

GraphNode::Path GraphNode::Dijkstra_PathFinding(const NodeTest& validFinal) {
    return GraphSolver::Dijkstra_PathFinding(Links(), Costs(), NodeRef(this),
                                             AsTest(validFinal, "validFinal"));
}

GraphNode::Path GraphNode::Dijkstra_PathFinding(const NodeRef& toNode) {
    return GraphSolver::Dijkstra_PathFinding(Links(), Costs(), NodeRef(this), toNode);
}

GraphNode::Path GraphNode::AStar_PathFinding(const NodeRef& toNode) {
    // The estimate reads the target's position, so `toNode` must refer to an existing node. As
    // steps cost straight-line distance too, the estimate cannot exceed the remaining path length,
    // rounding aside, which A* needs to find a shortest path.
    auto heuristics = [&toNode](const NodeRef& n) { return Distance(n, toNode); };
    return GraphSolver::AStar_PathFinding(Links(), Costs(), heuristics, NodeRef(this), toNode);
}

// Equal values are accepted as well as lower ones: along a chain valued 5, 3, 3, 4 the spread
// stops before the 4 and returns the second 3.
GraphNode::NodeRef GraphNode::LocalMinimumValueNode(const NodeValue& values) {
    return GraphSolver::LocalMinimumValueNode(Links(), AsValue(values), NodeRef(this));
}

GraphNode::NodeRef GraphNode::LocalMaximumValueNode(const NodeValue& values) {
    return GraphSolver::LocalMaximumValueNode(Links(), AsValue(values), NodeRef(this));
}

void GraphNode::ClearNeighborsAll() {
    for (GraphNode* n : instanceList) n->ClearNeighbors();
}

std::vector<GraphNode::NodeList> GraphNode::GetIslands() {
    std::vector<NodeList> groups;
    for (GraphNode* x : instanceList) {
        // Links are one-way, so reachability is tried in both directions, and only against the
        // group's first member. With a linking to b and c linking to b, created in the order b, a,
        // c, both a and c join b's group.
        auto home = std::ranges::find_if(groups, [x](const NodeList& group) {
            const NodeRef& first = group.front();
            return first->CanReach(x) || x->CanReach(first);
        });
        // A new group starts with one member and none is ever emptied, which keeps front() above
        // valid.
        if (home != groups.end())
            home->emplace_back(x);
        else
            groups.push_back({NodeRef(x)});
    }
    return groups;
}

}  // namespace KorvelUtils
