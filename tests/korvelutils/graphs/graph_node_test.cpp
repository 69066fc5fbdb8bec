/*
 * Exercises graph nodes placed in a scene, where a step costs the distance between two node
 * positions and neighbour lists give one-way links. A test creates its nodes, fills their
 * neighbour lists by hand, runs searches and compares the resulting names in order. The registry
 * of nodes is shared static state, so the registry and island tests rely on starting with no nodes
 * left from another test.
 */
#include "korvelutils/graphs/graph_node.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>

#include "graph_scene_fixture.hpp"

using KorvelUtils::GraphNode;

namespace {

class GraphNodeTest : public GraphSceneFixture {};

TEST_F(GraphNodeTest, SearchesUseDistancesBetweenNodePositions) {
    // A lists the far node D first: fewest steps go through D, the shortest distance through B.
    GraphNode& a = AddNode("A", {0, 0, 0});
    GraphNode& b = AddNode("B", {1, 0, 0});
    GraphNode& c = AddNode("C", {2, 0, 0});
    GraphNode& d = AddNode("D", {0, 10, 0});
    a.neighbors = {&d, &b};
    b.neighbors = {&c};
    d.neighbors = {&c};
    // Both routes take two steps, but D costs 10 + about 10.2 and B costs 1 + 1. The breadth-first
    // search meets C from D, which A lists ahead of B.
    EXPECT_EQ(Names(a.BFS_PathFinding(&c)), "A D C");
    EXPECT_EQ(Names(a.Dijkstra_PathFinding(&c)), "A B C");
    EXPECT_EQ(Names(a.AStar_PathFinding(&c)), "A B C");
    EXPECT_EQ(Names(a.Dijkstra_PathFinding([](GraphNode& n) { return n.Position().x > 1.5f; })), "A B C");
    EXPECT_EQ(Names(a.BFS_PathFinding([&](GraphNode& n) { return &n == &c; })), "A D C");
    EXPECT_EQ(Names(c.AStar_PathFinding(&a)), "none");

    EXPECT_EQ(Names(a.ReachableNodes()), "A D B C");
    // An int bounds the steps and a float bounds the distance, so the literal's type picks the
    // overload.
    EXPECT_EQ(Names(a.ReachableNodes(1)), "A D B");
    EXPECT_EQ(Names(a.ReachableNodes(2.0f)), "A B C");  // C at 1 + 1; D is 10 away
    EXPECT_TRUE(a.CanReach(&c));
    EXPECT_FALSE(c.CanReach(&a));
    EXPECT_FALSE(a.CanReach(&c, 1));
    EXPECT_TRUE(a.CanReach(&c, 2));
    // The distance bound is inclusive: D lies exactly 10 away.
    EXPECT_FALSE(a.CanReach(&d, 9.5f));
    EXPECT_TRUE(a.CanReach(&d, 10.0f));

    auto isB = [&](GraphNode& n) { return &n == &b; };
    auto isA = [&](GraphNode& n) { return &n == &a; };
    EXPECT_EQ(Names(a.ReachableNodes(isB)), "A D B C");  // C is still reached through D
    EXPECT_EQ(Names(a.ReachableNodes(isA)), "A D B C");
    // The last argument lets the start itself count as final. Without it, as in the line above,
    // A's links are followed even though A passes the test.
    EXPECT_EQ(Names(a.ReachableNodes(isA, true)), "A");
    EXPECT_EQ(Names(a.ReachableNodes(5, isA, true)), "A");
    // D is out of range at 10, and B is final, so its link to C is not followed.
    EXPECT_EQ(Names(a.ReachableNodes(2.0f, isB)), "A B");

    auto x = [](GraphNode& n) { return n.Position().x; };
    EXPECT_EQ(a.LocalMaximumValueNode(x), &c);
    EXPECT_EQ(a.LocalMinimumValueNode(x), &d);  // A (0), then D (0) accepted last among the zeros
    EXPECT_THROW((void)a.ReachableNodes(GraphNode::NodeTest{}), std::invalid_argument);
}

TEST_F(GraphNodeTest, PathDistanceSumsTheStepsOfTheAStarPath) {
    GraphNode& a = AddNode("A", {0, 0, 0});
    GraphNode& b = AddNode("B", {3, 4, 0});
    GraphNode& c = AddNode("C", {3, 4, 12});
    a.neighbors = {&b};
    b.neighbors = {&c};
    // The steps are 5 (a 3-4-5 triangle) and 12; the straight line from A to C would be 13.
    EXPECT_FLOAT_EQ(a.PathDistanceTo(&c), 17.0f);
    EXPECT_EQ(a.PathDistanceTo(&a), 0.0f);
    EXPECT_TRUE(std::isinf(c.PathDistanceTo(&a)));  // no path
    EXPECT_THROW((void)a.PathDistanceTo(nullptr), MissingReferenceError);
}

TEST_F(GraphNodeTest, ClosestNeighborToDirectionTakesTheSmallestAngle) {
    GraphNode& a = AddNode("A", {0, 0, 0});
    GraphNode& up = AddNode("Up", {0, 1, 0});
    GraphNode& right = AddNode("Right", {1, 0, 0});
    GraphNode& alsoRight = AddNode("AlsoRight", {1, 0, 0});
    GraphNode& farRight = AddNode("FarRight", {5, 0.5f, 0});
    EXPECT_FALSE(a.ClosestNeighborToDirection({1, 0, 0}));
    a.neighbors = {&up, &right, &alsoRight, &farRight};
    // FarRight points exactly along (1, 0.1, 0); Right is nearer but about 5.7 degrees off.
    EXPECT_EQ(a.ClosestNeighborToDirection({1, 0.1f, 0}), &farRight);  // angle, not distance
    EXPECT_EQ(a.ClosestNeighborToDirection({1, 0, 0}), &right);        // equal angles: the earlier
    EXPECT_EQ(a.ClosestNeighborToDirection({0, 1, 0}), &up);
    EXPECT_EQ(a.DirectionTo(&farRight), Vector3(5, 0.5f, 0));
}

TEST_F(GraphNodeTest, DestroyedNodesLeaveTheRegistryAndArePassedOver) {
    GraphNode& a = AddNode("A", {0, 0, 0});
    GraphNode& b = AddNode("B", {1, 0, 0});
    GraphNode& c = AddNode("C", {2, 0, 0});
    EXPECT_EQ(GraphNode::instanceList, (std::vector<GraphNode*>{&a, &b, &c}));
    a.neighbors = {&b, &c};
    b.neighbors = {&a};
    Destroy(&b.GetGameObject());
    Step();
    EXPECT_EQ(GraphNode::instanceList, (std::vector<GraphNode*>{&a, &c}));
    // The destroyed node's entry stays in the list as an empty reference, which the searches below
    // must skip.
    EXPECT_EQ(Names(a.neighbors), "- C");
    EXPECT_EQ(Names(a.ReachableNodes()), "A C");
    EXPECT_EQ(Names(a.Dijkstra_PathFinding(&c)), "A C");
    EXPECT_EQ(a.ClosestNeighborToDirection({1, 0, 0}), &c);
}

TEST_F(GraphNodeTest, IslandsGroupByReachOfEachGroupsFirstMember) {
    GraphNode& a = AddNode("A", {0, 0, 0});
    GraphNode& b = AddNode("B", {1, 0, 0});
    GraphNode& c = AddNode("C", {2, 0, 0});
    a.neighbors = {&b};
    b.neighbors = {&a};
    auto islands = GraphNode::GetIslands();
    ASSERT_EQ(islands.size(), 2u);
    EXPECT_EQ(Names(islands[0]), "A B");
    EXPECT_EQ(Names(islands[1]), "C");
    // One-way: C reaches B but not the group's first member A, so C starts its own group.
    b.neighbors.clear();
    c.neighbors = {&b};
    islands = GraphNode::GetIslands();
    ASSERT_EQ(islands.size(), 2u);
    // B no longer links back to A, but A's link to B is enough to keep them together.
    EXPECT_EQ(Names(islands[0]), "A B");
    EXPECT_EQ(Names(islands[1]), "C");

    GraphNode::ClearNeighborsAll();
    EXPECT_TRUE(a.neighbors.empty() && c.neighbors.empty());
    EXPECT_EQ(GraphNode::GetIslands().size(), 3u);
}

}  // namespace
