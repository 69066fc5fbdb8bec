/*
 * Turns the connector's forward axis by each configured rotation and links the controlled node to
 * the closest other node inside a cone around the result.
 */
#include "korvelutils/graphs/direction_node_connector.hpp"

#include <limits>

#include "engine/core/quaternion.hpp"
#include "engine/scene/transform.hpp"

namespace KorvelUtils {

void DirectionNodeConnector::AddConnections() {
    GraphNode& node = *controlledNode;
    const Vector3 from = node.Position();
    const Vector3 forward = GetTransform().Forward();
    for (Vector3 euler : eulerRotationsForDirections) {
        const Vector3 direction = Quaternion::Euler(euler) * forward;
        GraphNode* nearest = nullptr;
        float nearestDist = std::numeric_limits<float>::infinity();
        for (GraphNode* other : GraphNode::instanceList) {
            if (other == &node) continue;
            float dist = Vector3::Distance(other->Position(), from);
            // Both tests are negated comparisons, so a NaN distance or angle rejects the node.
            if (!(dist <= maxDist) || !(Vector3::Angle(node.DirectionTo(other), direction) < angleTreshold))
                continue;
            // Without the `!nearest` test, a node at infinite distance could not be taken even
            // under an infinite `maxDist`.
            if (!nearest || dist < nearestDist) {
                nearest = other;
                nearestDist = dist;
            }
        }
        if (nearest) node.neighbors.emplace_back(nearest);
    }
}

}  // namespace KorvelUtils
