/*
 * Checks random points in boxes, triangles and circles in two ways. Some tests seed the generator,
 * note its next draws, seed it again and compare the result with a formula over those draws, which
 * fixes both the number and the order of draws used. Others take many samples and check that they
 * stay inside the shape and fill it evenly. The generator is shared state, so each comparison with
 * known draws must reseed first.
 */
#include "korvelutils/collections/random_utils.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/core/random.hpp"

using namespace KorvelUtils;

namespace {
// Large enough that a share near one half has a standard error of about 0.0035, well within the
// tolerance of 0.02.
constexpr int kDraws = 20000;

/// Replays the generator to learn the next float draws over [0, 1].
std::vector<float> NextDraws(std::uint64_t seed, int n) {
    // The generator is left n draws further on, so a caller must seed it again before running the
    // function it wants to compare.
    Random::InitState(seed);
    std::vector<float> out;
    for (int i = 0; i < n; ++i) out.push_back(Random::Range(0.0f, 1.0f));
    return out;
}
}  // namespace

TEST(RandomUtils, BoxesAndTheirDrawOrder) {
    auto d = NextDraws(4, 3);
    Random::InitState(4);
    EXPECT_EQ(RandomUtils::RandomVector2(), (Vector2{d[0], d[1]}));
    Random::InitState(4);
    // Each axis takes one draw, in the order x, y, z, scaled to that side of the box.
    Vector3 v = RandomUtils::RandomVector3(Vector3{0, 0, 0}, Vector3{2, 4, 8});
    EXPECT_FLOAT_EQ(v.x, 2 * d[0]);
    EXPECT_FLOAT_EQ(v.y, 4 * d[1]);
    EXPECT_FLOAT_EQ(v.z, 8 * d[2]);
    EXPECT_EQ(RandomUtils::RandomVector2(Vector2{3, -1}, Vector2{3, -1}), (Vector2{3, -1}));
    // A single vector gives half extents, so each coordinate may fall on either side of zero.
    for (int i = 0; i < 1000; ++i) {
        Vector3 h = RandomUtils::RandomVector3(Vector3{1, 2, 3});
        ASSERT_TRUE(std::fabs(h.x) <= 1 && std::fabs(h.y) <= 2 && std::fabs(h.z) <= 3);
        // A rectangle with a negative width still spans from its smaller to its larger x.
        Vector2 r = RandomUtils::RandomVector2(Rect{4, 1, -2, 1});
        ASSERT_TRUE(r.x >= 2 && r.x <= 4 && r.y >= 1 && r.y <= 2) << r.x << "," << r.y;
    }
}

TEST(RandomUtils, TriangleFoldsTheFarHalfOfTheSquare) {
    // Find a seed whose first two draws land beyond the diagonal, then check the fold.
    std::uint64_t seed = 0;
    std::vector<float> d;
    do d = NextDraws(++seed, 2);
    while (d[0] + d[1] <= 1.0f);
    Random::InitState(seed);
    // The second and third arguments are edges from the first point, not corners. Draws summing to
    // more than 1 are replaced by 1 minus each: 0.8 and 0.6 become 0.2 and 0.4, giving x = 1 + 2 *
    // 0.2 = 1.4 and y = 1 + 4 * 0.4 = 2.6.
    Vector2 p = RandomUtils::RandomPointInTriangle(Vector2{1, 1}, Vector2{2, 0}, Vector2{0, 4});
    EXPECT_FLOAT_EQ(p.x, 1 + 2 * (1 - d[0]));
    EXPECT_FLOAT_EQ(p.y, 1 + 4 * (1 - d[1]));

    Random::InitState(17);
    int lowerLeft = 0;
    for (int i = 0; i < kDraws; ++i) {
        Vector3 q = RandomUtils::RandomPointInTriangle(Vector3{0, 0, 5}, Vector3{1, 0, 0}, Vector3{0, 1, 0});
        ASSERT_TRUE(q.x >= 0 && q.y >= 0 && q.x + q.y <= 1.0001f && q.z == 5);
        // A corner triangle with legs s has area s * s / 2, which is half of the full 1 / 2 when s
        // is the square root of 0.5.
        if (q.x + q.y < std::sqrt(0.5f)) ++lowerLeft;  // that corner triangle holds half the area
    }
    EXPECT_NEAR(static_cast<double>(lowerLeft) / kDraws, 0.5, 0.02);
}

TEST(RandomUtils, CircleCoversTheDiscEvenly) {
    EXPECT_EQ(RandomUtils::RandomPointInCircle(Vector2{2, 3}, 0), (Vector2{2, 3}));
    Random::InitState(23);
    int inner = 0;
    int quadrant[4] = {0, 0, 0, 0};
    for (int i = 0; i < kDraws; ++i) {
        Vector2 p = RandomUtils::RandomPointInCircle(Vector2{1, 1}, 2) - Vector2{1, 1};
        ASSERT_LE(p.magnitude(), 2.0001f);
        // A radius of sqrt(2) encloses 2 * pi of the disc's 4 * pi, so even coverage puts half the
        // points there.
        if (p.magnitude() < std::sqrt(2.0f)) ++inner;  // the inner disc of half the area
        // The sign of x adds 0 or 1 and the sign of y adds 0 or 2, which gives the four quadrants
        // the indices 0 to 3.
        ++quadrant[(p.x >= 0 ? 0 : 1) + (p.y >= 0 ? 0 : 2)];
    }
    EXPECT_NEAR(static_cast<double>(inner) / kDraws, 0.5, 0.02);
    for (int q : quadrant) EXPECT_NEAR(static_cast<double>(q) / kDraws, 0.25, 0.02);
}

TEST(RandomUtils, CircleAngleRunsCounterClockwise) {
    auto d = NextDraws(31, 2);
    Random::InitState(31);
    Vector2 p = RandomUtils::RandomPointInCircle(Vector2{0, 0}, 1);
    // The square root evens out the density, because the area within a radius grows with its
    // square. The first draw sets the distance and the second the angle, so swapping them would
    // fail here.
    float dist = std::sqrt(d[0]), angle = d[1] * 2 * Mathf::PI;
    EXPECT_NEAR(p.x, dist * std::cos(angle), 1e-5f);
    EXPECT_NEAR(p.y, dist * std::sin(angle), 1e-5f);
}
