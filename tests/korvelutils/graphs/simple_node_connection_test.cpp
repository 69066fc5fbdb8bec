/*
 * Checks that connection objects placed in a scene turn into neighbour links between the graph
 * nodes lying near their two ends. The fixture builds each connection with its ends as child
 * objects; one static call then runs over the connections, after which the tests read the nodes'
 * neighbour lists and the end nodes that were found.
 */
#include "korvelutils/graphs/simple_node_connection.hpp"

#include <gtest/gtest.h>

#include "graph_scene_fixture.hpp"

using KorvelUtils::GraphNode;
using KorvelUtils::SimpleNodeConnection;

namespace {

class SimpleNodeConnectionTest : public GraphSceneFixture {
  protected:
    /// A connection object with its two ends as children, at world positions e1 and e2.
    SimpleNodeConnection& Connect(Vector3 e1, Vector3 e2, bool both) {
        // The ends are placed in world space after being parented, so e1 and e2 hold wherever the
        // parent stands.
        GameObject& go = GameObject::Create("Connection");
        auto& c = go.AddComponent<SimpleNodeConnection>();
        Transform& t1 = GameObject::Create("End1", &go.GetTransform()).GetTransform();
        Transform& t2 = GameObject::Create("End2", &go.GetTransform()).GetTransform();
        t1.SetPosition(e1);
        t2.SetPosition(e2);
        c.end1 = &t1;
        c.end2 = &t2;
        c.bothDirections = both;
        return c;
    }
};

TEST_F(SimpleNodeConnectionTest, LinksTheNodesNearItsEnds) {
    GraphNode& a = AddNode("A", {0, 0, 0});
    GraphNode& b = AddNode("B", {4, 0, 0});
    Connect({0.05f, 0, 0}, {3.95f, 0, 0}, false);
    Connect({0.05f, 0, 0}, {3.95f, 0, 0}, true);
    SimpleNodeConnection& away = Connect({0, 0.1f, 0}, {3.95f, 0, 0}, true);  // 0.1 is not near
    SimpleNodeConnection::AddConnectionsAll();
    // One B comes from the one-way connection and one from the two-way; only the latter gives B
    // its A.
    EXPECT_EQ(Names(a.neighbors), "B B");
    EXPECT_EQ(Names(b.neighbors), "A");
    // The end that found no node stays empty while the other is still resolved, and such a
    // half-found connection adds no link.
    EXPECT_FALSE(away.node1);
    EXPECT_EQ(away.node2, &b);

    // No reset: calling again appends the same links.
    SimpleNodeConnection::instanceList[0]->AddConnections();
    EXPECT_EQ(Names(a.neighbors), "B B B");

    // An end that is not set is an error, unlike an end with no node nearby.
    away.end1 = nullptr;
    EXPECT_THROW(away.FindEndNodes(), MissingReferenceError);
}

}  // namespace
