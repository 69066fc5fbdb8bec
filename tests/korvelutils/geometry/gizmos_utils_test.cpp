/*
 * Checks the line segments produced by the path, rectangle and arc drawing helpers. The helpers
 * draw through Gizmos, which records segments in a static list that the tests read back in drawing
 * order. Recording happens while Gizmos is enabled, and the list grows across calls, so a test
 * clears it before checking a second shape.
 */
#include "korvelutils/geometry/gizmos_utils.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

using namespace KorvelUtils;
namespace GU = KorvelUtils::GizmosUtils;

// The recorder is static and outlives a test, so the constructor both enables it and empties what
// an earlier test left. The destructor turns recording off again for whatever runs next.
class GizmosUtilsTest : public ::testing::Test {
  protected:
    GizmosUtilsTest() { Gizmos::SetEnabled(true), Gizmos::Clear(); }
    ~GizmosUtilsTest() override { Gizmos::SetEnabled(false); }
    static const std::vector<Gizmos::Line>& Lines() { return Gizmos::Lines(); }
};

void ExpectNear(Vector3 a, Vector3 b) {
    EXPECT_NEAR(a.x, b.x, 1e-5f);
    EXPECT_NEAR(a.y, b.y, 1e-5f);
    EXPECT_NEAR(a.z, b.z, 1e-5f);
}

TEST_F(GizmosUtilsTest, PathLinesAndTheClosingLine) {
    GU::DrawPath(std::vector<Vector3>{{1, 1, 1}}, false);
    // A lone point has nothing to connect to, so even a closed path draws no zero-length line.
    GU::DrawPath(std::vector<Vector3>{{1, 1, 1}}, true);
    GU::DrawPath(std::vector<Vector3>{}, true);
    EXPECT_TRUE(Lines().empty());

    const std::vector<Vector3> tri{{0, 0, 0}, {1, 0, 0}, {0, 1, 0}};
    GU::DrawPath(tri, false);
    ASSERT_EQ(Lines().size(), 2u);
    Gizmos::Clear();
    GU::DrawPath(tri, true);
    ASSERT_EQ(Lines().size(), 3u);
    EXPECT_EQ(Lines()[2].from, tri[2]);
    EXPECT_EQ(Lines()[2].to, tri[0]);
}

TEST_F(GizmosUtilsTest, RectCornersTurnedAndMoved) {
    // Half of the size, (2, 1), is added to and taken from the centre, starting at the upper right
    // corner and running counter-clockwise.
    GU::DrawRect({10, 0, 0}, {4, 2}, Quaternion::identity());
    ASSERT_EQ(Lines().size(), 4u);
    EXPECT_EQ(Lines()[0].from, (Vector3{12, 1, 0}));
    EXPECT_EQ(Lines()[1].from, (Vector3{8, 1, 0}));
    EXPECT_EQ(Lines()[2].from, (Vector3{8, -1, 0}));
    EXPECT_EQ(Lines()[3].from, (Vector3{12, -1, 0}));
    EXPECT_EQ(Lines()[3].to, (Vector3{12, 1, 0}));
    Gizmos::Clear();
    GU::DrawRect({0, 0, 0}, {4, 2}, Quaternion::AngleAxis(90, {0, 0, 1}));
    // The corner offset (2, 1) turned by 90 degrees about z becomes (-1, 2).
    ExpectNear(Lines()[0].from, {-1, 2, 0});
}

TEST_F(GizmosUtilsTest, ArcStepsAreEqualAndAtMostTheMaximum) {
    // Starts at rotation · (0, 0, radius) and turns about the axis.
    GU::DrawArc({1, 0, 0}, 2, Quaternion::identity(), {0, 1, 0}, 90, 30);
    ASSERT_EQ(Lines().size(), 3u);
    ExpectNear(Lines()[0].from, {1, 0, 2});
    // 0.5235988 is 30 degrees in radians, the end of the first of three steps.
    ExpectNear(Lines()[0].to, {1 + 2 * std::sin(0.5235988f), 0, 2 * std::cos(0.5235988f)});
    ExpectNear(Lines()[2].to, {3, 0, 0});
    Gizmos::Clear();
    GU::DrawArc({0, 0, 0}, 1, Quaternion::identity(), {0, 1, 0}, 90, 40);
    // 90 / 40 is 2.25, which is rounded up to 3 steps so that none exceeds the maximum.
    ASSERT_EQ(Lines().size(), 3u);  // 30 degrees each
    ExpectNear(Lines()[0].to, {std::sin(0.5235988f), 0, std::cos(0.5235988f)});
}

TEST_F(GizmosUtilsTest, DegenerateArcsDrawNothing) {
    // A zero sweep, a zero maximum step and a negative sweep are accepted quietly; none of them
    // yields a usable step count.
    GU::DrawArc({0, 0, 0}, 1, Quaternion::identity(), {0, 1, 0}, 0, 30);
    GU::DrawArc({0, 0, 0}, 1, Quaternion::identity(), {0, 1, 0}, 90, 0);
    GU::DrawArc({0, 0, 0}, 1, Quaternion::identity(), {0, 1, 0}, -90, 30);
    EXPECT_TRUE(Lines().empty());
}

TEST_F(GizmosUtilsTest, HiddenGizmosRecordNothing) {
    Gizmos::SetEnabled(false);
    GU::DrawRect({0, 0, 0}, {1, 1}, Quaternion::identity());
    EXPECT_TRUE(Lines().empty());
}

}  // namespace
