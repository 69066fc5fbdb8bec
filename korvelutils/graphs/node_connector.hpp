#pragma once
// NodeConnector: what the connectors that write one node's links share: the controlled node, the
// link radius, a class-wide registry and the reset operations. `Derived` provides AddConnections.
#include <algorithm>
#include <vector>

#include "engine/scene/component.hpp"
#include "engine/scene/object.hpp"
#include "korvelutils/graphs/graph_node.hpp"

namespace KorvelUtils {

/// What the connectors that write one node's links share: the controlled node, the link radius, a class-wide
/// registry and the reset operations.
template <typename Derived>
class NodeConnector : public Component {
  public:
    /// The node whose links this connector writes (scene-configured).
    Ref<GraphNode> controlledNode;
    /// The largest distance, in world units, at which a node is linked (inclusive).
    float maxDist = 1.0f;

    /// Every connector of this kind created and not yet destroyed, in order of creation.
    static inline std::vector<Derived*> instanceList;

    void OnCreate() override {
        ClassWide::Keep<&instanceList>();
        instanceList.push_back(Self());
    }
    void OnDestroy() override { std::erase(instanceList, Self()); }

    /// Clears the controlled node's neighbours, then adds the connections again.
    void ResetConnections() {
        controlledNode->ClearNeighbors();
        Self()->AddConnections();
    }
    /// ResetConnections on every connector of this kind, in order.
    static void ResetConnectionsAll() {
        for (Derived* c : instanceList) c->ResetConnections();
    }

  private:
    Derived* Self() { return static_cast<Derived*>(this); }
};

}  // namespace KorvelUtils
