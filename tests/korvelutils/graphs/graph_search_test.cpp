#include "korvelutils/graphs/graph_search.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <stdexcept>

#include "graph_fixtures.hpp"

using namespace KorvelUtils;

namespace {

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInf = std::numeric_limits<float>::infinity();

template <typename Node>
class GraphSearchTest : public ::testing::Test {
  protected:
    TestGraph<Node> g;
    static auto Zero() {
        return [](const Node&) { return 0.0f; };
    }
};

// Every case runs over a hashed node type and one that offers only equality.
using NodeTypes = ::testing::Types<char, PlainNode>;
TYPED_TEST_SUITE(GraphSearchTest, NodeTypes);

TYPED_TEST(GraphSearchTest, ShortestPathsFollowCostsAndListOrder) {
    using Node = TypeParam;
    struct Case {
        const char* name;
        std::vector<std::tuple<char, char, float>> links;
        char target;
        const char* bfs;
        const char* dijkstra;
    };
    const std::vector<Case> cases = {
        {"B listed first", {{'A', 'B', 1}, {'A', 'C', 5}, {'B', 'D', 1}, {'C', 'D', 1}}, 'D', "ABD", "ABD"},
        {"C listed first", {{'A', 'C', 5}, {'A', 'B', 1}, {'B', 'D', 1}, {'C', 'D', 1}}, 'D', "ACD", "ABD"},
        // B's parent is replaced while B still waits, because the route through C is cheaper.
        {"parent replaced", {{'A', 'B', 5}, {'A', 'C', 1}, {'C', 'B', 1}, {'B', 'G', 1}}, 'G', "ABG", "ACBG"},
        {"dead end", {{'A', 'B', 5}, {'A', 'C', 1}, {'B', 'G', 1}}, 'G', "ABG", "ABG"},
        // Equal totals: the node discovered first is expanded first, and an equal cost keeps the parent.
        {"tie B first", {{'A', 'B', 1}, {'A', 'C', 1}, {'B', 'G', 1}, {'C', 'G', 1}}, 'G', "ABG", "ABG"},
        {"tie C first", {{'A', 'C', 1}, {'A', 'B', 1}, {'B', 'G', 1}, {'C', 'G', 1}}, 'G', "ACG", "ACG"},
        {"unreachable", {{'A', 'B', 1}, {'C', 'G', 1}}, 'G', "none", "none"},
        {"start is target", {{'A', 'B', 1}}, 'A', "A", "A"},
    };
    for (const Case& c : cases) {
        TestGraph<Node> g;
        for (auto [a, b, cost] : c.links) g.Link(a, b, cost);
        const Node from('A'), to(c.target);
        // Each search asks for a node's links at most once.
        auto once = [&](auto result) {
            EXPECT_TRUE(g.EachExpandedOnce()) << c.name;
            g.linkCalls.clear();
            return result;
        };
        EXPECT_EQ(Ids(once(GraphSolver::BFS_PathFinding(g.Links(), from, to))), c.bfs) << c.name;
        EXPECT_EQ(Ids(once(GraphSolver::Dijkstra_PathFinding(g.Links(), g.Costs(), from, to))), c.dijkstra)
            << c.name;
        EXPECT_EQ(Ids(once(GraphSolver::AStar_PathFinding(g.Links(), g.Costs(), this->Zero(), from, to))),
                  c.dijkstra)
            << c.name;
        EXPECT_EQ(once(GraphSolver::CanReach(g.Links(), from, to)), std::string(c.bfs) != "none") << c.name;
    }
}

TYPED_TEST(GraphSearchTest, GoalTestsTakeTheFirstPassingNodeInSearchOrder) {
    using Node = TypeParam;
    // C and D both pass; BFS meets C first, Dijkstra chooses D first (cost 2 against 3).
    this->g.Link('A', 'B', 1).Link('A', 'C', 3).Link('B', 'D', 1);
    auto isCorD = [](const Node& n) { return Id(n) == 'C' || Id(n) == 'D'; };
    EXPECT_EQ(Ids(GraphSolver::BFS_PathFinding(this->g.Links(), Node('A'), isCorD)), "AC");
    EXPECT_EQ(Ids(GraphSolver::Dijkstra_PathFinding(this->g.Links(), this->g.Costs(), Node('A'), isCorD)),
              "ABD");
    // The start is tested like any other node.
    auto any = [](const Node&) { return true; };
    EXPECT_EQ(
        Ids(GraphSolver::AStar_PathFinding(this->g.Links(), this->g.Costs(), this->Zero(), Node('A'), any)),
        "A");
}

TYPED_TEST(GraphSearchTest, AStarHeuristicSteersWhichGoalIsChosenFirst) {
    using Node = TypeParam;
    this->g.Link('A', 'B', 1).Link('A', 'C', 1);
    auto goal = [](const Node& n) { return Id(n) != 'A'; };
    // Without a heuristic B wins the tie; an estimate that favours C turns the choice.
    EXPECT_EQ(
        Ids(GraphSolver::AStar_PathFinding(this->g.Links(), this->g.Costs(), this->Zero(), Node('A'), goal)),
        "AB");
    int calls = 0;
    auto favourC = [&](const Node& n) {
        ++calls;
        return Id(n) == 'B' ? 2.0f : 0.0f;
    };
    EXPECT_EQ(Ids(GraphSolver::AStar_PathFinding(this->g.Links(), this->g.Costs(), favourC, Node('A'), goal)),
              "AC");
    EXPECT_EQ(calls, 3);  // once per discovered node
}

TYPED_TEST(GraphSearchTest, UnchoosablePrioritiesEndTheSearch) {
    using Node = TypeParam;
    // B is reached only at a NaN or infinite cost, so it is never chosen.
    for (float bad : {kNaN, kInf, std::numeric_limits<float>::max()}) {
        TestGraph<Node> g;
        g.Link('A', 'B', bad).Link('B', 'C', 1);
        EXPECT_EQ(Ids(GraphSolver::Dijkstra_PathFinding(g.Links(), g.Costs(), Node('A'), Node('C'))), "none")
            << bad;
        std::vector<int> parents;
        std::vector<float> costs;
        EXPECT_EQ(Ids(GraphSolver::Dijkstra_PathTree(g.Links(), g.Costs(), Node('A'), parents, costs)), "AB")
            << bad;
    }
    // A later, finite route makes the infinite node choosable.
    this->g.Link('A', 'B', kInf).Link('A', 'C', 1).Link('C', 'B', 1).Link('B', 'D', 1);
    EXPECT_EQ(Ids(GraphSolver::Dijkstra_PathFinding(this->g.Links(), this->g.Costs(), Node('A'), Node('D'))),
              "ACBD");
    // A heuristic that is NaN at the start leaves nothing to choose.
    auto nanAtStart = [](const Node& n) { return Id(n) == 'A' ? kNaN : 0.0f; };
    EXPECT_EQ(Ids(GraphSolver::AStar_PathFinding(this->g.Links(), this->g.Costs(), nanAtStart, Node('A'),
                                                 Node('A'))),
              "none");
}

TYPED_TEST(GraphSearchTest, PathTreesListEveryReachableNodeOnce) {
    using Node = TypeParam;
    // A back link, a self link and a duplicate neighbour add no second copy.
    this->g.Link('A', 'B', 2)
        .Link('A', 'C', 5)
        .Link('B', 'A', 1)
        .Link('B', 'B', 1)
        .Link('B', 'C', 1)
        .Link('C', 'D', 1);
    this->g.Link('A', 'C', 5);
    std::vector<int> parents;
    EXPECT_EQ(Ids(GraphSolver::BFS_PathTree(this->g.Links(), Node('A'), parents)), "ABCD");
    EXPECT_EQ(parents, (std::vector<int>{-1, 0, 0, 2}));
    std::vector<float> costs;
    EXPECT_EQ(
        Ids(GraphSolver::Dijkstra_PathTree(this->g.Links(), this->g.Costs(), Node('A'), parents, costs)),
        "ABCD");
    EXPECT_EQ(parents, (std::vector<int>{-1, 0, 1, 2}));
    EXPECT_EQ(costs, (std::vector<float>{0, 2, 3, 4}));
    EXPECT_EQ(Ids(GraphSolver::ReachableNodes(this->g.Links(), Node('A'))), "ABCD");

    // A lone start.
    EXPECT_EQ(Ids(GraphSolver::BFS_PathTree(this->g.Links(), Node('Z'), parents)), "Z");
    EXPECT_EQ(parents, std::vector<int>{-1});
    EXPECT_EQ(
        Ids(GraphSolver::Dijkstra_PathTree(this->g.Links(), this->g.Costs(), Node('Z'), parents, costs)),
        "Z");
    EXPECT_EQ(costs, std::vector<float>{0});
    EXPECT_EQ(Ids(GraphSolver::BFS_PathFinding(this->g.Links(), Node('Z'), Node('A'))), "none");
}

TYPED_TEST(GraphSearchTest, HopBoundedReachability) {
    using Node = TypeParam;
    // Rounds: A; then B, E (A's links); then C (from B) and F (from E), in the order found.
    this->g.Link('A', 'B').Link('B', 'C').Link('C', 'D').Link('A', 'E').Link('E', 'F').Link('B', 'A');
    const struct {
        int hops;
        const char* nodes;
    } cases[] = {{-1, "A"}, {0, "A"}, {1, "ABE"}, {2, "ABECF"}, {3, "ABECFD"}, {1000000, "ABECFD"}};
    for (auto c : cases) {
        EXPECT_EQ(Ids(GraphSolver::ReachableNodes(this->g.Links(), Node('A'), c.hops)), c.nodes) << c.hops;
        EXPECT_TRUE(this->g.EachExpandedOnce()) << c.hops;
        this->g.linkCalls.clear();
    }
    EXPECT_TRUE(GraphSolver::CanReach(this->g.Links(), Node('A'), Node('A'), 0));
    EXPECT_TRUE(GraphSolver::CanReach(this->g.Links(), Node('A'), Node('C'), 2));
    EXPECT_FALSE(GraphSolver::CanReach(this->g.Links(), Node('A'), Node('D'), 2));
}

TYPED_TEST(GraphSearchTest, CostBoundedReachability) {
    using Node = TypeParam;
    this->g.Link('A', 'B', 3).Link('B', 'C', 3);
    EXPECT_EQ(Ids(GraphSolver::ReachableNodes(this->g.Links(), this->g.Costs(), Node('A'), 6.0f)), "ABC");
    EXPECT_EQ(Ids(GraphSolver::ReachableNodes(this->g.Links(), this->g.Costs(), Node('A'), 5.9f)), "AB");
    EXPECT_TRUE(GraphSolver::CanReach(this->g.Links(), this->g.Costs(), Node('A'), Node('C'), 6.0f));
    EXPECT_FALSE(GraphSolver::CanReach(this->g.Links(), this->g.Costs(), Node('A'), Node('C'), 5.9f));
    EXPECT_EQ(Ids(GraphSolver::ReachableNodes(this->g.Links(), this->g.Costs(), Node('A'), kNaN)), "A");

    // First in, first out: B is expanded at cost 5 before C finds the cheaper route to it (cost 2),
    // and B is not queued again, so D (5 + 3 > 5) stays out although 2 + 3 would fit.
    TestGraph<Node> h;
    h.Link('A', 'B', 5).Link('A', 'C', 1).Link('C', 'B', 1).Link('B', 'D', 3).Link('C', 'E', kNaN);
    EXPECT_EQ(Ids(GraphSolver::ReachableNodes(h.Links(), h.Costs(), Node('A'), 5.0f)), "ABC");
    EXPECT_TRUE(h.EachExpandedOnce());
}

TYPED_TEST(GraphSearchTest, FinalNodesAreDeadEnds) {
    using Node = TypeParam;
    this->g.Link('A', 'B', 1).Link('B', 'C', 1);
    auto bFinal = [](const Node& n) { return Id(n) == 'B'; };
    auto aAndBFinal = [](const Node& n) { return Id(n) == 'A' || Id(n) == 'B'; };
    auto& g = this->g;
    const Node a('A');
    EXPECT_EQ(Ids(GraphSolver::ReachableNodes(g.Links(), a, bFinal, false)), "AB");
    EXPECT_EQ(Ids(GraphSolver::ReachableNodes(g.Links(), a, aAndBFinal, false)), "AB");
    EXPECT_EQ(Ids(GraphSolver::ReachableNodes(g.Links(), a, aAndBFinal, true)), "A");
    EXPECT_EQ(Ids(GraphSolver::ReachableNodes(g.Links(), a, 5, bFinal, false)), "AB");
    EXPECT_EQ(Ids(GraphSolver::ReachableNodes(g.Links(), a, 5, aAndBFinal, true)), "A");
    EXPECT_EQ(Ids(GraphSolver::ReachableNodes(g.Links(), g.Costs(), a, 10.0f, bFinal, false)), "AB");
    EXPECT_EQ(Ids(GraphSolver::ReachableNodes(g.Links(), g.Costs(), a, 10.0f, aAndBFinal, true)), "A");
    // Final nodes never have their links asked for.
    EXPECT_EQ(g.linkCalls.count('B'), 0u);
}

TYPED_TEST(GraphSearchTest, LocalExtremesSpreadOnlyThroughAcceptedNodes) {
    using Node = TypeParam;
    std::map<char, float> value;
    auto values = [&](const Node& n) { return value.at(Id(n)); };
    auto& g = this->g;
    // Chain 5, 3, 4, 1: 4 is rejected, so 1 is never reached.
    g.Link('A', 'B').Link('B', 'C').Link('C', 'D');
    value = {{'A', 5}, {'B', 3}, {'C', 4}, {'D', 1}};
    EXPECT_EQ(Id(GraphSolver::LocalMinimumValueNode(g.Links(), values, Node('A'))), 'B');
    // 2, 7, 7 in breadth-first order: the later 7 wins.
    TestGraph<Node> h;
    h.Link('A', 'B').Link('A', 'C');
    value = {{'A', 2}, {'B', 7}, {'C', 7}};
    EXPECT_EQ(Id(GraphSolver::LocalMaximumValueNode(h.Links(), values, Node('A'))), 'C');
    // A start of NaN or of infinity on the wrong side is rejected: the result is absent.
    const struct {
        float start;
        bool minimumFound;
        bool maximumFound;
    } starts[] = {{kNaN, false, false}, {kInf, false, true}, {-kInf, true, false}};
    for (auto s : starts) {
        value = {{'A', s.start}, {'B', 0}, {'C', 0}};
        EXPECT_EQ(GraphSolver::LocalMinimumValueNode(h.Links(), values, Node('A')) == Node{},
                  !s.minimumFound);
        EXPECT_EQ(GraphSolver::LocalMaximumValueNode(h.Links(), values, Node('A')) == Node{},
                  !s.maximumFound);
    }
}

TYPED_TEST(GraphSearchTest, MisuseAndErrorsReachTheCaller) {
    using Node = TypeParam;
    using LinkFn = std::function<std::vector<Node>(const Node&)>;
    const Node a('A');
    EXPECT_THROW((void)GraphSolver::ReachableNodes(LinkFn{}, a), std::invalid_argument);
    std::vector<Node> (*noLinks)(const Node&) = nullptr;
    EXPECT_THROW((void)GraphSolver::CanReach(noLinks, a, a), std::invalid_argument);
    std::function<float(const Node&, const Node&)> noCosts;
    EXPECT_THROW((void)GraphSolver::Dijkstra_PathFinding(this->g.Links(), noCosts, a, a),
                 std::invalid_argument);

    // A neighbour function that returns no list.
    auto nullList = [](const Node&) -> const std::vector<Node>* { return nullptr; };
    EXPECT_THROW((void)GraphSolver::ReachableNodes(nullList, a), std::invalid_argument);
    // Lists returned by pointer are followed.
    std::vector<Node> bOnly{Node('B')}, none;
    auto byPointer = [&](const Node& n) { return Id(n) == 'A' ? &bOnly : &none; };
    EXPECT_EQ(Ids(GraphSolver::ReachableNodes(byPointer, a)), "AB");

    // Negative costs could make a parent chain loop: rejected, by the cost-bounded searches alike.
    this->g.Link('A', 'B', -1);
    EXPECT_THROW((void)GraphSolver::Dijkstra_PathFinding(this->g.Links(), this->g.Costs(), a, Node('B')),
                 std::invalid_argument);
    EXPECT_THROW((void)GraphSolver::ReachableNodes(this->g.Links(), this->g.Costs(), a, 10.0f),
                 std::invalid_argument);
    EXPECT_THROW((void)GraphSolver::CanReach(this->g.Links(), this->g.Costs(), a, Node('B'), 10.0f),
                 std::invalid_argument);
    auto never = [](const Node&) { return false; };
    EXPECT_THROW((void)GraphSolver::ReachableNodes(this->g.Links(), this->g.Costs(), a, 10.0f, never, false),
                 std::invalid_argument);
    // An error of a supplied function passes through unchanged.
    auto failing = [](const Node&) -> float { throw std::runtime_error("values failed"); };
    EXPECT_THROW((void)GraphSolver::LocalMinimumValueNode(this->g.Links(), failing, a), std::runtime_error);
}

}  // namespace
