#pragma once
// GraphNode: a node of a navigation graph made of scene objects. Its `neighbors` are the nodes it
// links to (directed); the searches of GraphSolver run on these lists with the straight-line
// distance between node positions as the cost of a step and as the A* estimate.
#include <cstddef>
#include <functional>
#include <optional>
#include <vector>

#include "engine/core/vector.hpp"
#include "engine/scene/component.hpp"
#include "engine/scene/object.hpp"

namespace KorvelUtils {
class GraphNode;
}

// Nodes are identified by identity, so a reference hashes by its target.
template <>
struct std::hash<Ref<KorvelUtils::GraphNode>> {
    std::size_t operator()(const Ref<KorvelUtils::GraphNode>& r) const noexcept {
        return std::hash<const void*>{}(static_cast<const void*>(r.Get()));
    }
};

namespace KorvelUtils {

/// A node of a navigation graph made of scene objects.
class GraphNode : public Component {
  public:
    using NodeRef = Ref<GraphNode>;
    using NodeList = std::vector<NodeRef>;
    using Path = std::optional<NodeList>;
    /// A test on a node (`isFinal`, `validFinal`).
    using NodeTest = std::function<bool(GraphNode&)>;
    /// A quantity on a node (`values`).
    using NodeValue = std::function<float(GraphNode&)>;

    /// The nodes this node links to, in the order the searches visit them (scene-configured).
    /// References to destroyed nodes read as missing and are passed over.
    NodeList neighbors;

    /// Every node created and not yet destroyed, in order of creation.
    static inline std::vector<GraphNode*> instanceList;

    void OnCreate() override;
    void OnDestroy() override;

    /// World position of this node's scene object.
    [[nodiscard]] Vector3 Position() const;
    void ClearNeighbors() { neighbors.clear(); }
    /// Position of `neighbor` minus position of this node (not normalised).
    [[nodiscard]] Vector3 DirectionTo(const NodeRef& neighbor) const;
    /// The neighbour whose direction makes the smallest angle with `direction` (the earliest on
    /// ties); missing when there is none.
    [[nodiscard]] NodeRef ClosestNeighborToDirection(Vector3 direction) const;
    /// Length of the A* path to `other`: 0 to itself, +infinity when `other` cannot be reached.
    [[nodiscard]] float PathDistanceTo(const NodeRef& other);

    // ---- Searches from this node -----------------------------------------------------------------
    [[nodiscard]] bool CanReach(const NodeRef& toNode);
    [[nodiscard]] bool CanReach(const NodeRef& toNode, int maxHops);
    [[nodiscard]] bool CanReach(const NodeRef& toNode, float maxCost);
    [[nodiscard]] NodeList ReachableNodes();
    [[nodiscard]] NodeList ReachableNodes(int maxHops);
    [[nodiscard]] NodeList ReachableNodes(float maxCost);
    [[nodiscard]] NodeList ReachableNodes(const NodeTest& isFinal, bool startCanBeFinal = false);
    [[nodiscard]] NodeList ReachableNodes(int maxHops, const NodeTest& isFinal, bool startCanBeFinal = false);
    [[nodiscard]] NodeList ReachableNodes(float maxCost, const NodeTest& isFinal,
                                          bool startCanBeFinal = false);
    [[nodiscard]] Path BFS_PathFinding(const NodeTest& validFinal);
    [[nodiscard]] Path BFS_PathFinding(const NodeRef& toNode);
    [[nodiscard]] Path Dijkstra_PathFinding(const NodeTest& validFinal);
    [[nodiscard]] Path Dijkstra_PathFinding(const NodeRef& toNode);
    [[nodiscard]] Path AStar_PathFinding(const NodeRef& toNode);
    [[nodiscard]] NodeRef LocalMinimumValueNode(const NodeValue& values);
    [[nodiscard]] NodeRef LocalMaximumValueNode(const NodeValue& values);

    // ---- Class-wide ------------------------------------------------------------------------------
    /// ClearNeighbors on every node of instanceList, in order.
    static void ClearNeighborsAll();
    /// Groups instanceList: each node joins the first group whose first member reaches it or is
    /// reached by it; otherwise it starts a group.
    [[nodiscard]] static std::vector<NodeList> GetIslands();
};

}  // namespace KorvelUtils
