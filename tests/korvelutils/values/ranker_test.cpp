// Rankers: the score of points and transforms against a distance, a direction and a facing, and
// picking or ordering candidates by it.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <stdexcept>
#include <vector>

#include "korvelutils/values/transform_ranker.hpp"
#include "korvelutils/values/vector3_ranker.hpp"
#include "support/scene_fixture.hpp"

namespace KorvelUtils {
namespace {

using RT = Vector3Ranker::RankingType;

// Checks scores that are 0 for a perfect match and fall below it as a candidate strays from the
// wanted distance, direction or facing. Point and transform rankers are configured through their
// fields, and rankingType selects which penalties are added up. Picking, comparing and sorting
// build on Rank, so a small table-driven ranker can feed them extreme scores directly.
TEST(Vector3RankerTest, RankFallsLinearlyWithEachMismatch) {
    struct Case {
        RT type;
        Vector3 p;
        float expected;
    };
    Vector3Ranker r;
    r.origin = {1, 0, 0};
    r.baseDistance = 2;
    r.distanceFallSpeed = 1;
    r.baseDirection = {1, 0, 0};
    r.directionFallSpeed = 0.5f;
    // Distance costs |distance - 2| * 1 and direction costs the degrees away from +x times 0.5,
    // both seen from (1, 0, 0). For (6, 0, 0) that is |5 - 2| = 3, giving -3; for (1, 3, 0) it is
    // |3 - 2| = 1 plus 90 * 0.5 = 45, giving -46.
    const Case cases[] = {
        {RT::None, {9, 9, 9}, 0},
        {RT::Distance, {6, 0, 0}, -3},    // distance 5
        {RT::Distance, {3, 0, 0}, 0},     // distance 2
        {RT::Distance, {1, 0, 0}, -2},    // at the origin
        {RT::Direction, {1, 4, 0}, -45},  // 90 degrees off
        {RT::Direction, {-3, 0, 0}, -90},
        {RT::Direction, {1, 0, 0}, 0},  // at the origin the direction does not count
        {RT::DistanceAndDirection, {1, 3, 0}, -1 - 45},
    };
    for (const Case& c : cases) {
        r.rankingType = c.type;
        EXPECT_NEAR(r.Rank(c.p), c.expected, 1e-4f)
            << "type " << static_cast<int>(c.type) << " at (" << c.p.x << ", " << c.p.y << ")";
    }
}

TEST(Vector3RankerTest, BestWorstCompareAndSorted) {
    Vector3Ranker r;
    r.rankingType = RT::Distance;
    r.baseDistance = 2;
    r.distanceFallSpeed = 1;
    // The distances 5, 2, 3, 2 and 9 give ranks -3, 0, -1, 0 and -7, so the second and fourth
    // points tie for best.
    const std::vector<Vector3> points{{5, 0, 0}, {2, 0, 0}, {0, 3, 0}, {0, 0, -2}, {0, 0, 9}};
    EXPECT_EQ(r.BestFrom(points), (Vector3{2, 0, 0})) << "the first of the equally best";
    EXPECT_EQ(r.WorstFrom(points), (Vector3{0, 0, 9}));
    EXPECT_EQ(r.BestFrom(std::vector<Vector3>{}), Vector3{});
    // The sign follows the ranks: -3 against 0 gives -1, and equal ranks give 0 even for different
    // points.
    EXPECT_EQ(r.Compare({5, 0, 0}, {2, 0, 0}), -1);
    EXPECT_EQ(r.Compare({2, 0, 0}, {0, -2, 0}), 0);
    EXPECT_EQ(r.Compare({2, 0, 0}, {5, 0, 0}), 1);

    const std::vector<Vector3> sorted = r.Sorted(points);
    ASSERT_EQ(sorted.size(), points.size());
    // Sorting is ascending, worst first, so the best candidate is at the back.
    for (std::size_t i = 1; i < sorted.size(); ++i) EXPECT_LE(r.Rank(sorted[i - 1]), r.Rank(sorted[i]));
    EXPECT_EQ(sorted.front(), (Vector3{0, 0, 9}));
}

TEST(Vector3RankerTest, RanksAtTheLowestFloatOrNaNNeverWin) {
    // A ranker whose scores are chosen by the test, to reach the corners of the rank range.
    struct Table : ValueRanker<int> {
        std::vector<float> ranks;
        // Each candidate is an index into `ranks`, so the lists passed in may hold only valid
        // positions.
        [[nodiscard]] float Rank(const int& i) const override { return ranks[static_cast<std::size_t>(i)]; }
    };
    Table t;
    const float lowest = std::numeric_limits<float>::lowest();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // A winner must score strictly above the lowest float. Neither an equal score, a NaN nor minus
    // infinity does, so BestFrom falls back to a default int.
    t.ranks = {lowest, nan, -std::numeric_limits<float>::infinity()};
    EXPECT_EQ(t.BestFrom(std::vector<int>{0, 1, 2}), 0) << "no winner gives the default";
    t.ranks = {lowest, nan, -1.0f, 3.0f, 3.0f};
    EXPECT_EQ(t.BestFrom(std::vector<int>{0, 1, 2, 3, 4}), 3);
    // NaN counts as the lowest when sorting, so the order is well defined.
    EXPECT_EQ(t.Sorted(std::vector<int>{3, 1, 2, 0, 4}), (std::vector<int>{1, 0, 2, 3, 4}));
}

class TransformRankerTest : public SceneFixture {};

TEST_F(TransformRankerTest, RotationScoresTheForwardDirection) {
    using T = TransformRanker::RankingType;
    auto& go = GameObject::Create("Target");
    Transform& t = go.GetTransform();
    t.SetPosition({0, 0, 4});
    t.SetEulerAngles({0, 90, 0});  // forward turns to +x
    TransformRanker r;
    r.baseDistance = 1;
    r.distanceFallSpeed = 1;
    r.baseDirection = {0, 0, 1};
    r.directionFallSpeed = 2;
    r.rotationFallSpeed = 0.1f;
    struct Case {
        T type;
        float expected;
    };
    // The distance part is -|4 - 1| * 1 = -3. The target lies straight along +z, so direction adds
    // 0, and its forward is 90 degrees off +z, so rotation adds -90 * 0.1 = -9.
    const Case cases[] = {
        {T::None, 0},
        {T::Distance, -3},
        {T::Direction, 0},
        {T::Rotation, -9},
        {T::DistanceAndRotation, -12},
        {T::DistanceDirectionAndRotation, -12},
        {T::DirectionAndRotation, -9},
        {T::DistanceAndDirection, -3},
    };
    for (const Case& c : cases) {
        r.rankingType = c.type;
        EXPECT_NEAR(r.Rank(&t), c.expected, 1e-3f) << "type " << static_cast<int>(c.type);
    }
    EXPECT_THROW((void)r.Rank(nullptr), std::invalid_argument);

    auto& near = GameObject::Create("Near").GetTransform();
    near.SetPosition({0, 0, 1});
    // `near` sits at the wanted distance 1 with its rotation untouched and beats the -12 of the
    // first target.
    r.rankingType = T::DistanceAndRotation;
    EXPECT_EQ(r.BestFrom(std::vector<Transform*>{&t, &near}), &near);
}

}  // namespace
}  // namespace KorvelUtils
