#include "korvelutils/geometry/vector2_int_utils.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <limits>
#include <random>
#include <set>
#include <stdexcept>
#include <vector>

#include "korvelutils/geometry/vector_extension.hpp"

namespace {

using namespace KorvelUtils;
namespace G = KorvelUtils::Vector2IntUtils;
using Cells = std::vector<Vector2Int>;

std::set<Vector2Int> AsSet(const Cells& cells) { return {cells.begin(), cells.end()}; }

bool HasRepeats(const Cells& cells) { return AsSet(cells).size() != cells.size(); }

/// Angle of a cell clockwise from up, in [0, 360).
double ClockwiseFromUp(Vector2Int c) {
    double a =
        std::atan2(static_cast<double>(c.x), static_cast<double>(c.y)) * 180.0 / 3.14159265358979323846;
    return a < 0 ? a + 360.0 : a;
}

// ---- Neighbourhoods ----

TEST(Vector2IntUtils, NeighbourOffsetsInTheirFixedOrder) {
    EXPECT_TRUE(G::Neighbors(Neighboring2Type::SharesNone).empty());
    EXPECT_EQ(G::Neighbors(Neighboring2Type::SharesBoth),
              (Cells{{-1, -1}, {-1, 0}, {-1, 1}, {0, -1}, {0, 1}, {1, -1}, {1, 0}, {1, 1}}));
    EXPECT_EQ(G::Neighbors(), (Cells{{-1, 0}, {0, -1}, {0, 1}, {1, 0}}));
    EXPECT_EQ(G::Neighbors(Neighboring2Type::SharesVertex), (Cells{{-1, -1}, {-1, 1}, {1, -1}, {1, 1}}));
    // A flag test, not a comparison: unknown extra bits do not hide the known ones.
    EXPECT_EQ(G::Neighbors(static_cast<Neighboring2Type>(5)), G::Neighbors(Neighboring2Type::SharesEdge));
    EXPECT_EQ(VectorExtension::Neighbors(Vector2Int{10, 20}), (Cells{{9, 20}, {10, 19}, {10, 21}, {11, 20}}));
}

TEST(Vector2IntUtils, AreNeighbors) {
    EXPECT_FALSE(G::AreNeighbors({0, 0}, {1, 1}, Neighboring2Type::SharesEdge));
    EXPECT_TRUE(G::AreNeighbors({0, 0}, {1, 1}, Neighboring2Type::SharesVertex));
    EXPECT_TRUE(G::AreNeighbors({5, 5}, {5, 6}));
    EXPECT_FALSE(G::AreNeighbors({5, 5}, {5, 5}, Neighboring2Type::SharesBoth));
    EXPECT_FALSE(G::AreNeighbors({5, 5}, {5, 7}, Neighboring2Type::SharesBoth));
    EXPECT_TRUE(
        VectorExtension::IsNeighborsWith(Vector2Int{3, 3}, Vector2Int{2, 4}, Neighboring2Type::SharesBoth));
    EXPECT_FALSE(VectorExtension::IsNeighborsWith(Vector2Int{3, 3}, Vector2Int{2, 4}));
}

// ---- Lines ----

TEST(Vector2IntUtils, LineExamples) {
    EXPECT_EQ(G::RasterizeLine({0, 0}, {3, 1}), (Cells{{0, 0}, {1, 0}, {2, 1}, {3, 1}}));
    // Half steps at k = 1 and k = 3 go to the even neighbours 0 and 2.
    EXPECT_EQ(G::RasterizeLine({0, 0}, {4, 2}), (Cells{{0, 0}, {1, 0}, {2, 1}, {3, 2}, {4, 2}}));
    EXPECT_EQ(G::RasterizeLine({0, 0}, {1, 4}), (Cells{{0, 0}, {0, 1}, {0, 2}, {1, 3}, {1, 4}}));
    EXPECT_EQ(G::RasterizeLine({3, 0}, {0, 0}), (Cells{{0, 0}, {1, 0}, {2, 0}, {3, 0}}));
    EXPECT_EQ(G::RasterizeLine({2, 5}, {2, 1}), (Cells{{2, 1}, {2, 2}, {2, 3}, {2, 4}, {2, 5}}));
    EXPECT_EQ(G::RasterizeLine({0, 0}, {-2, -2}), (Cells{{0, 0}, {-1, -1}, {-2, -2}}));
    EXPECT_EQ(G::RasterizeLine({7, -3}, {7, -3}), (Cells{{7, -3}}));
    EXPECT_EQ(G::RasterizeLine({4, 2}, {0, 0}), (Cells{{4, 2}, {3, 2}, {2, 1}, {1, 0}, {0, 0}}));
}

TEST(Vector2IntUtils, LinesAreUnbrokenAndHaveOneCellPerMajorStep) {
    std::mt19937 rng(7);
    std::uniform_int_distribution<int> coord(-40, 40);
    for (int n = 0; n < 300; ++n) {
        Vector2Int from{coord(rng), coord(rng)}, to{coord(rng), coord(rng)};
        SCOPED_TRACE(testing::Message() << from.x << "," << from.y << " -> " << to.x << "," << to.y);
        Cells line = G::RasterizeLine(from, to);
        ASSERT_EQ(line.size(),
                  static_cast<std::size_t>(std::max(std::abs(to.x - from.x), std::abs(to.y - from.y))) + 1);
        EXPECT_FALSE(HasRepeats(line));
        for (std::size_t i = 1; i < line.size(); ++i)
            EXPECT_TRUE(G::AreNeighbors(line[i - 1], line[i], Neighboring2Type::SharesBoth));
        EXPECT_TRUE(AsSet(line).contains(from));
        EXPECT_TRUE(AsSet(line).contains(to));
    }
}

TEST(Vector2IntUtils, ThickLines) {
    const Cells plain = G::RasterizeLine({0, 0}, {5, 2});
    const Cells zero = G::RasterizeLine({0, 0}, {5, 2}, 0);
    EXPECT_EQ(zero, plain);
    const Cells thick = G::RasterizeLine({0, 0}, {5, 2}, 2);
    EXPECT_FALSE(HasRepeats(thick));
    std::set<Vector2Int> expected;
    for (Vector2Int c : plain)
        for (Vector2Int d : G::RasterizeCircle(2, c)) expected.insert(d);
    EXPECT_EQ(AsSet(thick), expected);
    // The first cell's disc comes first, in its own order without repeats.
    Cells firstDisc;
    for (Vector2Int c : G::RasterizeCircle(2, {0, 0}))
        if (std::find(firstDisc.begin(), firstDisc.end(), c) == firstDisc.end()) firstDisc.push_back(c);
    EXPECT_TRUE(std::equal(firstDisc.begin(), firstDisc.end(), thick.begin()));
}

TEST(Vector2IntUtils, FloatingLinesRoundTheirEndsHalfToEven) {
    EXPECT_EQ(G::RasterizeFloatingLine({0.4f, 0.5f}, {-0.4f, -0.5f}), (Cells{{0, 0}}));
    EXPECT_EQ(G::RasterizeFloatingLine({2.5f, 0.2f}, {2.4f, 3.5f}),
              (Cells{{2, 0}, {2, 1}, {2, 2}, {2, 3}, {2, 4}}));
    EXPECT_EQ(G::RasterizeFloatingLine({3.5f, 1}, {0.6f, 1}), (Cells{{1, 1}, {2, 1}, {3, 1}, {4, 1}}));
    // A slanted line is drawn as the cell line between the rounded ends.
    EXPECT_EQ(G::RasterizeFloatingLine({0.1f, -0.2f}, {3.2f, 0.9f}), G::RasterizeLine({0, 0}, {3, 1}));
    // A non-finite end gives no cells (a NaN once asked for 2^31 of them); an end past the int
    // range is rejected.
    constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
    constexpr float kInf = std::numeric_limits<float>::infinity();
    for (Vector2 bad : {Vector2{kNaN, 0}, Vector2{0, kNaN}, Vector2{kInf, 0}, Vector2{0, -kInf}}) {
        EXPECT_TRUE(G::RasterizeFloatingLine(bad, {1, 0}).empty());
        EXPECT_TRUE(G::RasterizeFloatingLine({1, 0}, bad).empty());
    }
    EXPECT_THROW((void)G::RasterizeFloatingLine({0, 0}, {3e9f, 0}), std::out_of_range);
}

// ---- Outlines ----

TEST(Vector2IntUtils, OutlineExamples) {
    EXPECT_EQ(G::RasterizeCircumference(0), (Cells{{0, 0}}));
    EXPECT_EQ(G::RasterizeCircumference(1), (Cells{{0, 1}, {1, 0}, {0, -1}, {-1, 0}}));
    EXPECT_EQ(G::RasterizeCircumference(2), (Cells{{0, 2},
                                                   {1, 2},
                                                   {2, 0},
                                                   {2, 1},
                                                   {2, -1},
                                                   {0, -2},
                                                   {1, -2},
                                                   {-1, -2},
                                                   {-2, 0},
                                                   {-2, -1},
                                                   {-2, 1},
                                                   {-1, 2}}));
    EXPECT_EQ(G::RasterizeCircumference(-3), G::RasterizeCircumference(3));
    EXPECT_EQ(G::RasterizeCircumferenceQuadrant(2), (Cells{{0, 2}, {1, 2}, {2, 0}, {2, 1}}));
    EXPECT_EQ(G::RasterizeSemicircumference(1), (Cells{{0, 1}, {1, 0}, {0, -1}}));
}

TEST(Vector2IntUtils, Octants) {
    EXPECT_EQ(G::RasterizeCircumferenceOctant(3), (Cells{{0, 3}, {1, 3}, {2, 2}}));
    EXPECT_EQ(G::RasterizeCircumferenceOctant(3, 0), G::RasterizeCircumferenceOctant(3));
    EXPECT_EQ(G::RasterizeCircumferenceOctant(3, 1), (Cells{{3, 0}, {3, 1}, {2, 2}}));  // from 90 back to 45
    EXPECT_EQ(G::RasterizeCircumferenceOctant(3, 2), (Cells{{3, 0}, {3, -1}, {2, -2}}));
    EXPECT_EQ(G::RasterizeCircumferenceOctant(3, 7), (Cells{{0, 3}, {-1, 3}, {-2, 2}}));
    for (int k = 0; k < 8; ++k) {
        EXPECT_EQ(G::RasterizeCircumferenceOctant(5, k + 8), G::RasterizeCircumferenceOctant(5, k)) << k;
        EXPECT_EQ(G::RasterizeCircumferenceOctant(5, k - 8), G::RasterizeCircumferenceOctant(5, k)) << k;
    }
    EXPECT_TRUE(G::RasterizeCircumferenceOctants(3, 2, 1).empty());
    EXPECT_EQ(AsSet(G::RasterizeCircumferenceOctants(6, 0, 7)), AsSet(G::RasterizeCircumference(6)));
    EXPECT_EQ(G::RasterizeCircumferenceOctant(0, 3), (Cells{{0, 0}}));
}

TEST(Vector2IntUtils, DiagonalCellsSitAtExactlyFortyFiveDegrees) {
    // The octant walk includes (k, k) because its angle computes to 45 exactly.
    for (int k = 1; k <= 2000; ++k)
        ASSERT_EQ(Vector2::Angle(Vector2::up(), Vector2{float(k), float(k)}), 45.0f) << k;
}

TEST(Vector2IntUtils, LargeRadiiWalkTheCircleNotAStraightRun) {
    // From 46,341 on the squared length no longer fits 32 bits; the walk must not notice.
    for (int r : {46340, 46341, 100000}) {
        SCOPED_TRACE(r);
        const Cells octant = G::RasterizeCircumferenceOctant(r);
        ASSERT_EQ(octant.front(), (Vector2Int{0, r}));
        for (std::size_t i = 1; i < octant.size(); ++i) {
            ASSERT_EQ(octant[i].x, octant[i - 1].x + 1);
            ASSERT_LE(octant[i - 1].y - octant[i].y, 1);
        }
        for (Vector2Int c : octant) ASSERT_LT(std::fabs(std::hypot(double(c.x), double(c.y)) - r), 1.0);
        // It ends on the diagonal, about r / sqrt(2) cells in.
        EXPECT_LE(octant.back().x, octant.back().y);
        EXPECT_GE(octant.back().x + 1, octant.back().y);
        EXPECT_NEAR(double(octant.size()), r / std::sqrt(2.0), 2.0);
    }
}

TEST(Vector2IntUtils, ArcsOfAnyAngleEndAndWrapToOneTurn) {
    constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
    constexpr float kInf = std::numeric_limits<float>::infinity();
    struct Case {
        float start, finish;
    };
    // A non-finite angle has no arc.
    for (Case c : {Case{kNaN, 90}, Case{0, kNaN}, Case{0, kInf}, Case{-kInf, 10}, Case{kInf, kInf}})
        EXPECT_TRUE(G::RasterizeCircumference(5, c.start, c.finish).empty()) << c.start << " " << c.finish;
    // Whole turns off both angles give the same cells in the same order.
    struct Same {
        Case a, b;
    };
    const Same same[] = {
        {{370, 400}, {10, 40}},
        {{-30, 20}, {330, 380}},
        {{1e9f, 1e9f + 256}, {280, 536}},  // 1e9 is 2,777,777 turns and 280 degrees
        {{-720, 45}, {0, 765}},
        {{10, 1e9f}, {10, 10 + 720}},  // past eight whole octants nothing is added
        {{0, 3e38f}, {0, 720}},
    };
    for (const Same& c : same)
        EXPECT_EQ(G::RasterizeCircumference(7, c.a.start, c.a.finish),
                  G::RasterizeCircumference(7, c.b.start, c.b.finish))
            << c.a.start << " " << c.a.finish;
    // Whole-octant ranges: open ranges to the int limits end, and octant indices wrap.
    EXPECT_EQ(G::RasterizeCircumferenceOctants(4, 0, INT_MAX), G::RasterizeCircumferenceOctants(4, 0, 7));
    EXPECT_EQ(G::RasterizeCircumferenceOctants(4, INT_MAX - 3, INT_MAX),
              G::RasterizeCircumferenceOctants(4, 4, 7));
    EXPECT_EQ(G::RasterizeCircumferenceOctants(4, INT_MIN, INT_MIN + 1),
              G::RasterizeCircumferenceOctants(4, 0, 1));
    EXPECT_EQ(G::RasterizeCircumferenceOctant(4, INT_MAX), G::RasterizeCircumferenceOctant(4, 7));
    EXPECT_EQ(G::RasterizeCircumferencePartialOctant(6, 10, 400, 420),
              G::RasterizeCircumferencePartialOctant(6, 2, 40, 60));
    EXPECT_EQ(G::RasterizeCircumferencePartialOctant(6, 8002, 360100, 360130),
              G::RasterizeCircumferencePartialOctant(6, 2, 100, 130));
    EXPECT_EQ(G::RasterizeCircumferencePartialOctant(6, INT_MAX, 0, 1e30f),
              G::RasterizeCircumferenceOctant(6, 7));
    EXPECT_TRUE(G::RasterizeCircumferencePartialOctant(6, kNaN, 45).empty());
    EXPECT_TRUE(G::RasterizeCircumferencePartialOctant(6, 3, 0, kNaN).empty());
}

TEST(Vector2IntUtils, RadiiAndLinesAtTheIntLimits) {
    // |INT_MIN| has no int: the radius and the thickness are rejected, not walked for ever.
    EXPECT_THROW((void)G::RasterizeCircle(INT_MIN), std::out_of_range);
    EXPECT_THROW((void)G::RasterizeCircumference(INT_MIN), std::out_of_range);
    EXPECT_THROW((void)G::RasterizeLine({0, 0}, {3, 1}, INT_MIN), std::out_of_range);
    // A shape moved past the int range is rejected rather than wrapped to the far side.
    EXPECT_THROW((void)G::RasterizeCircle(2, {INT_MAX - 1, 0}), std::out_of_range);
    EXPECT_EQ(G::RasterizeCircumference(1, {INT_MAX - 1, INT_MIN + 1}).size(), 4u);
    // Lines whose spans overflow 32 bits still draw their cells.
    EXPECT_EQ(G::RasterizeLine({INT_MAX - 2, INT_MIN}, {INT_MAX, INT_MIN + 1}),
              (Cells{{INT_MAX - 2, INT_MIN}, {INT_MAX - 1, INT_MIN}, {INT_MAX, INT_MIN + 1}}));
    EXPECT_EQ(G::RasterizeLine({INT_MIN, INT_MIN}, {INT_MIN + 1, INT_MIN + 4}).size(), 5u);
    EXPECT_EQ(G::RasterizeLine({5, INT_MAX}, {5, INT_MAX - 2}).size(), 3u);
}

TEST(Vector2IntUtils, LineWalkKeepsTheSinglePrecisionCells) {
    // Each minor step is k·minor/major rounded half to even in single precision: the walk must
    // give exactly those cells, in that order, for short and long lines alike.
    auto reference = [](Vector2Int from, Vector2Int to) {
        const long long dx = std::llabs(0LL + to.x - from.x), dy = std::llabs(0LL + to.y - from.y);
        const int sx = from.x < to.x ? 1 : -1, sy = from.y < to.y ? 1 : -1;
        const long long major = std::max(dx, dy), minor = std::min(dx, dy);
        Cells out;
        for (long long k = 0; k <= major; ++k) {
            const int n = static_cast<int>(std::nearbyint(float(k * minor) / float(major)));
            out.push_back(dx >= dy ? Vector2Int{int(from.x + k * sx), from.y + n * sy}
                                   : Vector2Int{from.x + n * sx, int(from.y + k * sy)});
        }
        return out;
    };
    std::mt19937 rng(5);
    for (int span : {9, 60, 700, 2895, 2896, 5000, 20000}) {
        std::uniform_int_distribution<int> coord(-span, span);
        for (int n = 0; n < (span > 3000 ? 20 : 300); ++n) {
            const Vector2Int from{coord(rng), coord(rng)}, to{coord(rng), coord(rng)};
            if (from.x == to.x || from.y == to.y) continue;
            ASSERT_EQ(G::RasterizeLine(from, to), reference(from, to))
                << from.x << "," << from.y << " -> " << to.x << "," << to.y;
        }
    }
    // Long diagonals step both axes every time.
    const Cells diagonal = G::RasterizeLine({0, 0}, {-9000, 9000});
    ASSERT_EQ(diagonal.size(), 9001u);
    for (int k = 0; k <= 9000; ++k) ASSERT_EQ(diagonal[static_cast<std::size_t>(k)], (Vector2Int{-k, k}));
}

TEST(Vector2IntUtils, PartialOctants) {
    EXPECT_EQ(G::RasterizeCircumferencePartialOctant(3, 0, 20), (Cells{{0, 3}, {1, 3}}));
    EXPECT_EQ(G::RasterizeCircumferencePartialOctant(3, -10, 90), G::RasterizeCircumferenceOctant(3));
    EXPECT_EQ(G::RasterizeCircumferencePartialOctant(0, 5, 10), (Cells{{0, 0}}));
    // A start past 0 keeps only the cells from the start angle on.
    EXPECT_EQ(G::RasterizeCircumferencePartialOctant(3, 10, 45), (Cells{{1, 3}, {2, 2}}));
    // Odd octants map the asked angles back onto octant 0 through the mirror.
    EXPECT_EQ(G::RasterizeCircumferencePartialOctant(3, 1, 50, 90), (Cells{{3, 0}, {3, 1}}));
    EXPECT_EQ(G::RasterizeCircumferencePartialOctant(3, 1, 45, 60), (Cells{{2, 2}}));
    EXPECT_EQ(G::RasterizeCircumferencePartialOctant(3, 2, 90, 110), (Cells{{3, 0}, {3, -1}}));
}

TEST(Vector2IntUtils, ArcsHoldExactlyTheOutlineCellsBetweenTheirAngles) {
    for (int r : {1, 2, 3, 7, 12}) {
        EXPECT_EQ(AsSet(G::RasterizeCircumference(r, 0, 360)), AsSet(G::RasterizeCircumference(r))) << r;
    }
    std::mt19937 rng(11);
    std::uniform_real_distribution<float> angle(0, 360);
    const double eps = 1e-3;
    for (int n = 0; n < 400; ++n) {
        const int r = 1 + n % 15;
        float a = angle(rng), b = angle(rng);
        if (a > b) std::swap(a, b);
        SCOPED_TRACE(testing::Message() << "r " << r << " from " << a << " to " << b);
        const Cells arc = G::RasterizeCircumference(r, a, b);
        EXPECT_FALSE(HasRepeats(arc));
        const std::set<Vector2Int> got = AsSet(arc);
        for (Vector2Int c : G::RasterizeCircumference(r)) {
            const double t = ClockwiseFromUp(c);
            if (t > a + eps && t < b - eps) {
                EXPECT_TRUE(got.contains(c)) << "missing " << c.x << "," << c.y;
            }
            if (t < a - eps || t > b + eps) {
                EXPECT_FALSE(got.contains(c)) << "stray " << c.x << "," << c.y;
            }
        }
    }
}

// ---- Discs and islands ----

TEST(Vector2IntUtils, DiscsAreTheOutlineThenTheIsland) {
    EXPECT_EQ(G::RasterizeCircle(0), (Cells{{0, 0}, {0, 0}}));
    EXPECT_EQ(G::RasterizeCircle(1),
              (Cells{{0, 1}, {1, 0}, {0, -1}, {-1, 0}, {0, 0}, {-1, 0}, {0, -1}, {0, 1}, {1, 0}}));
    const Cells disc2 = G::RasterizeCircle(2);
    ASSERT_EQ(disc2.size(), 33u);
    EXPECT_TRUE(std::equal(disc2.begin(), disc2.begin() + 12, G::RasterizeCircumference(2).begin()));
    EXPECT_EQ(AsSet(disc2).size(), 21u);  // 9 inside, 12 on the outline
}

TEST(Vector2IntUtils, OutlinesEncloseTheirCentre) {
    for (int r = 0; r <= 40; ++r) {
        const std::set<Vector2Int> outline = AsSet(G::RasterizeCircumference(r));
        // Cells beyond a box around the circle also count as border, so a leak ends instead of
        // running forever; any island cell out there would be the leak.
        const int box = r + 2;
        Cells island = G::GetPointIsland({0, 0}, [&](Vector2Int c) {
            return outline.contains(c) || std::abs(c.x) > box || std::abs(c.y) > box;
        });
        for (Vector2Int c : island) ASSERT_LE(std::max(std::abs(c.x), std::abs(c.y)), r) << "radius " << r;
    }
}

TEST(Vector2IntUtils, Islands) {
    EXPECT_EQ(G::GetPointIsland({3, 4}, Cells{{3, 4}}), (Cells{{3, 4}}));
    const Vector2Int c{5, -2};
    const Cells ring = VectorExtension::Neighbors(c);
    EXPECT_EQ(G::GetPointIsland(c, ring), (Cells{c, {4, -2}, {5, -3}, {5, -1}, {6, -2}}));
    // A 3x2 room inside walls: discovery order is breadth-first over (-1,0), (0,-1), (0,1), (1,0).
    auto wall = [](Vector2Int p) { return p.x < 0 || p.x > 2 || p.y < 0 || p.y > 1; };
    const Cells room = G::GetPointIsland({0, 0}, wall);
    EXPECT_EQ(room, (Cells{{0, 0},
                           {-1, 0},
                           {0, -1},
                           {0, 1},
                           {1, 0},
                           {-1, 1},
                           {0, 2},
                           {1, 1},
                           {1, -1},
                           {2, 0},
                           {1, 2},
                           {2, 1},
                           {2, -1},
                           {3, 0},
                           {2, 2},
                           {3, 1}}));
    EXPECT_THROW((void)G::GetPointIsland({0, 0}, std::function<bool(Vector2Int)>{}), std::invalid_argument);
    // Any callable will do, and each gives the same cells.
    bool (*wallFunction)(Vector2Int) = [](Vector2Int p) { return p.x < 0 || p.x > 2 || p.y < 0 || p.y > 1; };
    EXPECT_EQ(G::GetPointIsland({0, 0}, wallFunction), room);
    EXPECT_EQ(G::GetPointIsland({0, 0}, std::function<bool(Vector2Int)>(wall)), room);
    wallFunction = nullptr;
    EXPECT_THROW((void)G::GetPointIsland({0, 0}, wallFunction), std::invalid_argument);
}

// A cell on the int limits has a neighbour beyond them: expanding it is rejected rather than
// wrapped to the far side, while reaching it as border is fine.
TEST(Vector2IntUtils, IslandsAtTheIntLimits) {
    struct Case {
        Vector2Int origin;
        bool originIsBorder;
        std::size_t cells;  // 0: rejected
    };
    const Case cases[] = {
        {{INT_MAX - 1, 0}, false, 5},  // reaches (INT_MAX, 0) as border
        {{INT_MIN + 1, INT_MAX - 1}, false, 5},
        {{INT_MAX, 0}, true, 1},
        {{0, INT_MIN}, true, 1},
        {{INT_MAX, 0}, false, 0},
        {{5, INT_MIN}, false, 0},
    };
    for (const Case& c : cases) {
        auto onlyOrigin = [&](Vector2Int p) { return p != c.origin || c.originIsBorder; };
        if (c.cells == 0) {
            EXPECT_THROW((void)G::GetPointIsland(c.origin, onlyOrigin), std::out_of_range) << c.origin.x;
        } else {
            EXPECT_EQ(G::GetPointIsland(c.origin, onlyOrigin).size(), c.cells)
                << c.origin.x << "," << c.origin.y;
        }
    }
}

/// The fill done the plain way: a queue, a std::set of cells found, neighbours in the fixed order.
template <typename IsBorder>
Cells PlainIsland(Vector2Int origin, IsBorder&& isBorder) {
    Cells order{origin};
    std::set<Vector2Int> found{origin};
    for (std::size_t head = 0; head < order.size(); ++head) {
        const Vector2Int c = order[head];
        if (isBorder(c)) continue;
        for (Vector2Int n : {Vector2Int{c.x - 1, c.y}, {c.x, c.y - 1}, {c.x, c.y + 1}, {c.x + 1, c.y}})
            if (found.insert(n).second) order.push_back(n);
    }
    return order;
}

// Random walls over a region that spans several bitmap blocks and negative coordinates, filled
// from many origins in a row: each fill starts from the cells the previous one left behind, so a
// bit left set would drop a cell from a later island.
TEST(Vector2IntUtils, IslandsKeepTheirOrderAcrossBlocksAndRepeatedFills) {
    std::mt19937 rng(77);
    std::bernoulli_distribution wallAt(0.3);
    constexpr int kLow = -70, kHigh = 70;
    constexpr int kSide = kHigh - kLow + 1;
    std::vector<char> walls(kSide * kSide);
    for (char& w : walls) w = wallAt(rng) ? 1 : 0;
    const std::function<bool(Vector2Int)> isBorder = [&](Vector2Int c) {
        return c.x <= kLow || c.y <= kLow || c.x >= kHigh || c.y >= kHigh ||
               walls[(c.y - kLow) * kSide + (c.x - kLow)] != 0;
    };
    std::uniform_int_distribution<int> coord(kLow, kHigh);
    for (int i = 0; i < 12; ++i) {
        const Vector2Int origin{coord(rng), coord(rng)};
        const Cells expected = PlainIsland(origin, isBorder);
        ASSERT_EQ(G::GetPointIsland(origin, isBorder), expected) << "from " << origin.x << "," << origin.y;
        ASSERT_EQ(G::GetPointIsland(origin, [&](Vector2Int c) { return isBorder(c); }), expected);
    }
}

TEST(Vector2IntUtils, IslandFillsNestAndRecoverFromAThrowingBorderTest) {
    auto box = [](Vector2Int c) { return std::abs(c.x) > 70 || std::abs(c.y) > 3; };
    const Cells expected = PlainIsland({0, 0}, box);
    // A border test that itself fills: the inner fill must not share the outer one's cells.
    const Cells small = PlainIsland({0, 0}, [](Vector2Int c) { return std::abs(c.x) + std::abs(c.y) > 2; });
    int calls = 0;
    const Cells outer = G::GetPointIsland({0, 0}, [&](Vector2Int c) {
        if (++calls % 50 == 0) {
            EXPECT_EQ(
                G::GetPointIsland({0, 0}, [](Vector2Int d) { return std::abs(d.x) + std::abs(d.y) > 2; }),
                small);
        }
        return box(c);
    });
    EXPECT_EQ(outer, expected);
    // A fill cut short by an error leaves nothing behind for the next one.
    int left = 300;
    EXPECT_THROW((void)G::GetPointIsland({0, 0},
                                         [&](Vector2Int c) {
                                             if (--left == 0) throw std::runtime_error("stop");
                                             return box(c);
                                         }),
                 std::runtime_error);
    EXPECT_EQ(G::GetPointIsland({0, 0}, box), expected);
}

TEST(Vector2IntUtils, TranslatedFormsAddTheCentre) {
    const Vector2Int c{10, -4};
    auto shifted = [&](Cells cells) {
        for (Vector2Int& x : cells) x = x + c;
        return cells;
    };
    EXPECT_EQ(G::RasterizeCircle(3, c), shifted(G::RasterizeCircle(3)));
    EXPECT_EQ(G::RasterizeCircumference(3, c), shifted(G::RasterizeCircumference(3)));
    EXPECT_EQ(G::RasterizeCircumference(4, c, 30, 200), shifted(G::RasterizeCircumference(4, 30, 200)));
    EXPECT_EQ(G::RasterizeSemicircumference(3, c), shifted(G::RasterizeSemicircumference(3)));
    EXPECT_EQ(G::RasterizeCircumferenceQuadrant(3, c), shifted(G::RasterizeCircumferenceQuadrant(3)));
    EXPECT_EQ(G::RasterizeCircumferenceOctant(3, c), shifted(G::RasterizeCircumferenceOctant(3)));
}

}  // namespace
