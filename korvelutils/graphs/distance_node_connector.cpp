/*
 * Scans GraphNode::instanceList and links by distance from the controlled node; a node exactly
 * `maxDist` away is still linked.
 */
#include "korvelutils/graphs/distance_node_connector.hpp"

namespace KorvelUtils {

void DistanceNodeConnector::AddConnections() {
    GraphNode& node = *controlledNode;
    const Vector3 from = node.Position();
    for (GraphNode* other : GraphNode::instanceList)
        if (other != &node && Vector3::Distance(other->Position(), from) <= maxDist)
            node.neighbors.emplace_back(other);
}

}  // namespace KorvelUtils
