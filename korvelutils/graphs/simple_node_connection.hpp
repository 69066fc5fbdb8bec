#pragma once
// SimpleNodeConnection: links the two nodes found at the two ends of a connection object (for
// example two child objects at the ends of a drawn segment).
#include <vector>

#include "engine/scene/component.hpp"
#include "engine/scene/object.hpp"
#include "engine/scene/transform.hpp"
#include "korvelutils/graphs/graph_node.hpp"

namespace KorvelUtils {

/// Links the two nodes found at the two ends of a connection object (for example two child objects at the
/// ends of a drawn segment).
class SimpleNodeConnection : public Component {
  public:
    /// The two ends of the connection (scene-configured).
    Ref<Transform> end1, end2;
    /// The nodes found at the ends by FindEndNodes; missing when no node is near that end.
    Ref<GraphNode> node1, node2;
    /// A node is at an end when its distance to it is strictly below this, in world units.
    float endDistTreshold = 0.1f;
    /// When true the connection links both ways (scene-configured).
    bool bothDirections = false;

    /// Every connection created and not yet destroyed, in order of creation.
    static inline std::vector<SimpleNodeConnection*> instanceList;

    void OnCreate() override;
    void OnDestroy() override;

    /// Sets node1 and node2 to the first node of GraphNode::instanceList near each end.
    void FindEndNodes();
    /// FindEndNodes, then links node1 to node2 (and back when `bothDirections`) if both were found.
    /// Repeated calls append the links again.
    void AddConnections();
    /// AddConnections on every connection, in order.
    static void AddConnectionsAll();
};

}  // namespace KorvelUtils
