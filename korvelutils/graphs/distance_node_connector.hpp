#pragma once
// DistanceNodeConnector: links its node to every other node within a radius.
#include "korvelutils/graphs/node_connector.hpp"

namespace KorvelUtils {

/// Links its node to every other node within a radius.
class DistanceNodeConnector : public NodeConnector<DistanceNodeConnector> {
  public:
    /// Appends, in GraphNode::instanceList order, every other node within `maxDist` of the
    /// controlled node to its neighbours (one-way links; nothing is removed).
    void AddConnections();
};

}  // namespace KorvelUtils
