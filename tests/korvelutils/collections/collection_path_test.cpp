/*
 * Checks interpolation along a path of points, where t is a share of the whole length rather than
 * of the number of points. Floats, vectors and a generic form with its own distance and blend
 * functions are covered.
 */
#include "korvelutils/collections/collection_path.hpp"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

using namespace KorvelUtils::CollectionExtension;

TEST(CollectionPath, FloatPath) {
    const std::vector<float> path{0, 10, 20};
    // Values of t outside 0 to 1 are held at the ends: 2 gives 20 and -1 gives 0.
    const std::vector<std::pair<float, float>> cases{{0.25f, 5}, {0.5f, 10}, {1, 20},
                                                     {2, 20},    {-1, 0},    {0, 0}};
    for (auto [t, expected] : cases) EXPECT_FLOAT_EQ(LerpPath(path, t), expected) << t;
    EXPECT_FLOAT_EQ(LerpPath(std::vector<float>{7}, 0.5f), 7);
    EXPECT_THROW((void)LerpPath(std::vector<float>{}, 0.5f), std::out_of_range);
}

TEST(CollectionPath, VectorPathsSkipEmptySegments) {
    EXPECT_EQ(LerpPath(std::vector<Vector2>{{0, 0}, {0, 0}, {4, 0}}, 0.5f), (Vector2{2, 0}));
    // The length is 4, so 0.75 lies 3 along: halfway through the second segment.
    EXPECT_EQ(LerpPath(std::vector<Vector3>{{0, 0, 0}, {0, 0, 2}, {0, 2, 2}}, 0.75f), Vector3(0, 1, 2));
    // A path of one repeated point has no length: every t past 0 gives the last point.
    EXPECT_EQ(LerpPath(std::vector<Vector2>{{1, 1}, {1, 1}}, 0.5f), (Vector2{1, 1}));
}

TEST(CollectionPath, GenericPathCallsTheGivenFunctions) {
    std::vector<float> fractions;
    int r = LerpPath(
        std::vector<int>{0, 4, 8}, 0.75f, [](int a, int b) { return static_cast<float>(b - a); },
        [&](int a, int b, float f) {
            fractions.push_back(f);
            return a + static_cast<int>(static_cast<float>(b - a) * f);
        });
    // 0.75 of length 8 is 6. The first segment uses up 4, leaving 2 of 4, so the blend is called
    // once with 0.5.
    EXPECT_EQ(r, 6);
    EXPECT_EQ(fractions, (std::vector<float>{0.5f}));
}
