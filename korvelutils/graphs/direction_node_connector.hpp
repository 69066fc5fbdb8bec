#pragma once
// DirectionNodeConnector: links its node, for each of a list of directions, to the nearest node
// lying in that direction.
#include <vector>

#include "engine/core/vector.hpp"
#include "korvelutils/graphs/node_connector.hpp"

namespace KorvelUtils {

/// Links its node, for each of a list of directions, to the nearest node lying in that direction.
class DirectionNodeConnector : public NodeConnector<DirectionNodeConnector> {
  public:
    /// One direction each: the connector's own forward axis turned by these Euler angles, in degrees.
    std::vector<Vector3> eulerRotationsForDirections;
    /// In degrees: a node lies in a direction when its angle from it is strictly below this.
    float angleTreshold = 1.0f;

    /// For each direction, appends the nearest node within `maxDist` that lies in it (the earliest
    /// in GraphNode::instanceList on ties); nothing for a direction without such a node.
    void AddConnections();
};

}  // namespace KorvelUtils
