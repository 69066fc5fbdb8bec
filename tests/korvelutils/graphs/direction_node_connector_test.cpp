#include "korvelutils/graphs/direction_node_connector.hpp"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/mathf.hpp"
#include "graph_scene_fixture.hpp"

using KorvelUtils::DirectionNodeConnector;
using KorvelUtils::GraphNode;

namespace {

class DirectionNodeConnectorTest : public GraphSceneFixture {
  protected:
    DirectionNodeConnectorTest() : origin(AddNode("O", {0, 0, 0})) {
        connector = &GameObject::Create("Connector").AddComponent<DirectionNodeConnector>();
        connector->controlledNode = &origin;
        connector->maxDist = 5;
    }
    /// A point `dist` away from the origin, `degrees` off +z towards +x.
    static Vector3 Off(float degrees, float dist) {
        float r = degrees * Mathf::Deg2Rad;
        return {std::sin(r) * dist, 0, std::cos(r) * dist};
    }
    GraphNode& origin;
    DirectionNodeConnector* connector;
};

TEST_F(DirectionNodeConnectorTest, LinksTheNearestNodeInEachDirection) {
    AddNode("Z2", {0, 0, 2});
    AddNode("Z1", {0, 0, 1});
    AddNode("Z9", {0, 0, 9});  // beyond maxDist
    connector->eulerRotationsForDirections = {{0, 0, 0}, {0, 90, 0}};
    connector->AddConnections();
    EXPECT_EQ(Names(origin.neighbors), "Z1");  // nothing along +x

    // The directions turn with the connector's own object, not with the controlled node.
    AddNode("X1", {1, 0, 0});
    connector->GetTransform().SetEulerAngles({0, 90, 0});
    connector->ResetConnections();
    EXPECT_EQ(Names(origin.neighbors), "X1");
}

TEST_F(DirectionNodeConnectorTest, AngleMustBeStrictlyBelowTheTreshold) {
    AddNode("Half", Off(0.5f, 2));
    Vector3 edge = Off(0.8f, 1);
    AddNode("Edge", edge);
    connector->eulerRotationsForDirections = {{0, 0, 0}};
    connector->AddConnections();
    EXPECT_EQ(Names(origin.neighbors), "Edge");  // nearer, 0.8 degrees off
    // With the treshold at the node's exact angle it no longer counts; the 0.5-degree node does.
    connector->angleTreshold = Vector3::Angle(edge, {0, 0, 1});
    connector->ResetConnections();
    EXPECT_EQ(Names(origin.neighbors), "Half");
}

TEST_F(DirectionNodeConnectorTest, TiesGoToTheEarlierNodeAndDirectionsMayRepeatANode) {
    AddNode("L", {-0.001f, 0, 1});
    AddNode("R", {0.001f, 0, 1});
    connector->eulerRotationsForDirections = {{0, 0, 0}, {0, 0, 0}};
    connector->AddConnections();
    EXPECT_EQ(Names(origin.neighbors), "L L");
}

}  // namespace
