/*
 * Links graph nodes by position: each connection looks up a node near each of its two ends, then
 * appends the second to the first's neighbours, and the reverse when it runs both ways.
 */
#include "korvelutils/graphs/simple_node_connection.hpp"

#include <algorithm>

namespace KorvelUtils {

namespace {

// Takes the first match in instanceList order, not the nearest; a distance equal to the threshold
// misses.
GraphNode* NodeAt(const Transform& end, float treshold) {
    const Vector3 at = end.Position();
    for (GraphNode* n : GraphNode::instanceList)
        if (Vector3::Distance(n->Position(), at) < treshold) return n;
    return nullptr;
}

}  // namespace

void SimpleNodeConnection::OnCreate() {
    ClassWide::Keep<&instanceList>();
    instanceList.push_back(this);
}

void SimpleNodeConnection::OnDestroy() { std::erase(instanceList, this); }

void SimpleNodeConnection::FindEndNodes() {
    node1 = NodeAt(*end1, endDistTreshold);
    node2 = NodeAt(*end2, endDistTreshold);
}

void SimpleNodeConnection::AddConnections() {
    FindEndNodes();
    // An end with no node leaves both neighbour lists untouched.
    if (!node1 || !node2) return;
    node1->neighbors.push_back(node2);
    if (bothDirections) node2->neighbors.push_back(node1);
}

void SimpleNodeConnection::AddConnectionsAll() {
    for (SimpleNodeConnection* c : instanceList) c->AddConnections();
}

}  // namespace KorvelUtils
