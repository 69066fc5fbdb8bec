/*
 * Checks which neighbours a distance connector gives its controlled node, using a row of nodes one
 * unit apart. MakeRow builds the row and remembers its nodes, the connector calls fill the
 * neighbour lists, and the tests compare those lists by name. Connectors are reached through a
 * shared instance list, so one row must be gone before the next is built.
 */
#include "korvelutils/graphs/distance_node_connector.hpp"

#include <gtest/gtest.h>

#include "graph_scene_fixture.hpp"

using KorvelUtils::DistanceNodeConnector;
using KorvelUtils::GraphNode;

namespace {

class DistanceNodeConnectorTest : public GraphSceneFixture {
  protected:
    /// Nodes at x = 0, 1, 2, each with its own connector of radius `maxDist`.
    void MakeRow(float maxDist) {
        for (int i = 0; i < 3; ++i) {
            GraphNode& n = AddNode(std::string(1, static_cast<char>('A' + i)), {static_cast<float>(i), 0, 0});
            auto& c = n.GetGameObject().AddComponent<DistanceNodeConnector>();
            c.controlledNode = &n;
            c.maxDist = maxDist;
            nodes.push_back(&n);
        }
    }
    std::vector<GraphNode*> nodes;
};

TEST_F(DistanceNodeConnectorTest, LinksEveryOtherNodeWithinTheRadius) {
    // The radius is inclusive: at 1.0 A links to B exactly one unit away, at 0.99 no node links.
    const struct {
        float maxDist;
        const char* a;
        const char* b;
        const char* c;
    } cases[] = {{1.0f, "B", "A C", "B"}, {0.99f, "", "", ""}, {2.0f, "B C", "A C", "A B"}};
    for (auto c : cases) {
        MakeRow(c.maxDist);
        DistanceNodeConnector::ResetConnectionsAll();
        EXPECT_EQ(Names(nodes[0]->neighbors), c.a) << c.maxDist;
        EXPECT_EQ(Names(nodes[1]->neighbors), c.b) << c.maxDist;
        EXPECT_EQ(Names(nodes[2]->neighbors), c.c) << c.maxDist;
        for (GraphNode* n : nodes) Destroy(&n->GetGameObject());
        // MakeRow appends, so without this nodes[0] would still point to a destroyed node of the
        // previous case.
        nodes.clear();
        Step();
    }
    EXPECT_TRUE(DistanceNodeConnector::instanceList.empty());
}

TEST_F(DistanceNodeConnectorTest, ResetReplacesWhileAddAppends) {
    MakeRow(1.0f);
    // Index 1 is B's connector, as MakeRow adds them in the order A, B, C.
    auto& middle = *DistanceNodeConnector::instanceList[1];
    middle.ResetConnections();
    middle.ResetConnections();
    EXPECT_EQ(Names(nodes[1]->neighbors), "A C");
    middle.AddConnections();
    EXPECT_EQ(Names(nodes[1]->neighbors), "A C A C");
    EXPECT_TRUE(nodes[0]->neighbors.empty());  // one-way: other nodes are not touched

    middle.controlledNode = nullptr;
    EXPECT_THROW(middle.AddConnections(), MissingReferenceError);
}

}  // namespace
