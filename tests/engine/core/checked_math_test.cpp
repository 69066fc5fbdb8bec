// Conversions and integer arithmetic that reject what an int cannot hold, and the exact constants
// the angle rules rest on.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>
#include <stdexcept>

#include "engine/core/color.hpp"
#include "engine/core/mathf.hpp"
#include "engine/core/rect.hpp"
#include "engine/core/vector.hpp"

namespace {

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInf = std::numeric_limits<float>::infinity();

TEST(CheckedMathTest, FloatToIntConversionsRejectWhatNoIntHolds) {
    // 2147483648 is 2^31, the first float above INT_MAX. -2147483904 is the next float below
    // -2^31, as floats are 256 apart there. NaN fails ordinary comparisons, so a range check has
    // to be written to reject it as well.
    const float rejected[] = {kNaN, kInf, -kInf, 2147483648.0f, -2147483904.0f, 3e9f, 1e30f};
    for (float v : rejected) {
        EXPECT_THROW((void)Mathf::RoundToInt(v), std::out_of_range) << v;
        EXPECT_THROW((void)Mathf::FloorToInt(v), std::out_of_range) << v;
        EXPECT_THROW((void)Mathf::CeilToInt(v), std::out_of_range) << v;
    }
    // Halves go to the even neighbour: 2.5 to 2, -3.5 to -4.
    EXPECT_EQ(Mathf::RoundToInt(2.5f), 2);
    EXPECT_EQ(Mathf::RoundToInt(-3.5f), -4);
    // -2^31 is exactly a float and exactly INT_MIN, so the lower limit itself is accepted.
    EXPECT_EQ(Mathf::FloorToInt(-2147483648.0f), INT_MIN);
    EXPECT_EQ(Mathf::CeilToInt(2147483520.0f), 2147483520);  // the largest float below 2^31
    EXPECT_EQ(Mathf::FloorToInt(-0.5f), -1);
}

TEST(CheckedMathTest, IntegerVectorArithmeticRejectsOverflow) {
    // The overflow sits in a different component from case to case, so checking x alone would not
    // pass.
    EXPECT_THROW((void)Vector2Int::SumChecked({INT_MAX, 0}, {1, 0}), std::out_of_range);
    EXPECT_THROW((void)Vector2Int::SumChecked({0, INT_MIN}, {0, -1}), std::out_of_range);
    // The negative of INT_MIN is 2^31, one more than INT_MAX.
    EXPECT_THROW((void)Vector2Int::NegatedChecked({INT_MIN, 0}), std::out_of_range);
    EXPECT_THROW((void)Vector3Int::SumChecked({0, 0, INT_MAX}, {0, 0, 1}), std::out_of_range);
    EXPECT_EQ(Vector2Int::SumChecked({INT_MAX, INT_MIN}, {-1, 1}), (Vector2Int{INT_MAX - 1, INT_MIN + 1}));
    EXPECT_EQ(Vector2Int::NegatedChecked({INT_MAX, -5}), (Vector2Int{-INT_MAX, 5}));
    // The squared length is exact in 64 bits; the int form rejects what does not fit.
    EXPECT_EQ((Vector2Int{46340, 0}).sqrMagnitude(), 2147395600);
    // 46341 squared is 2147488281, just above INT_MAX (2147483647); 46340 is the last length along
    // an axis that fits.
    EXPECT_THROW((void)(Vector2Int{46341, 0}).sqrMagnitude(), std::out_of_range);
    // Each square is 2^62, so the sum is 2^63: one too many for a signed 64-bit integer, hence the
    // unsigned type.
    EXPECT_EQ((Vector2Int{INT_MIN, INT_MIN}).SqrMagnitude64(), std::uint64_t{1} << 63);
    // The length must not go through the int form of the squared length, which throws for this
    // vector.
    EXPECT_EQ((Vector2Int{46341, 0}).magnitude(), 46341.0f);
    EXPECT_EQ((Vector2Int{3, 4}).magnitude(), 5.0f);
}

TEST(CheckedMathTest, IntRectCornersAtTheIntLimits) {
    struct Case {
        RectInt rect;
        bool fits;
        int xMin, xMax, yMin, yMax;
    };
    // A negative size puts the corner on the other side of the origin, and min and max come out
    // sorted: x = INT_MAX with width -1 spans INT_MAX - 1 to INT_MAX. In the third case y is
    // INT_MAX - INT_MAX = 0 at the low end. The corner sum has to fit an int even when the other
    // size is 0.
    const Case cases[] = {
        {{INT_MAX, 0, 0, 0}, true, INT_MAX, INT_MAX, 0, 0},
        {{INT_MAX, 0, -1, 2}, true, INT_MAX - 1, INT_MAX, 0, 2},
        {{INT_MIN, INT_MAX, 5, -INT_MAX}, true, INT_MIN, INT_MIN + 5, 0, INT_MAX},
        {{INT_MAX, 0, 1, 0}, false, 0, 0, 0, 0},  // would wrap to INT_MIN and span 2^32 cells
        {{0, INT_MIN, 0, -1}, false, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.rect.x << " " << c.rect.y << " " << c.rect.width << " " << c.rect.height);
        if (!c.fits) {
            // Only one axis overflows in each rejected case, so both are read in one block and a
            // throw from either one is enough.
            EXPECT_ANY_THROW({
                (void)c.rect.xMax();
                (void)c.rect.yMax();
            });
            continue;
        }
        EXPECT_EQ(c.rect.xMin(), c.xMin);
        EXPECT_EQ(c.rect.xMax(), c.xMax);
        EXPECT_EQ(c.rect.yMin(), c.yMin);
        EXPECT_EQ(c.rect.yMax(), c.yMax);
    }
}

TEST(CheckedMathTest, DegreesPerRadianIsTheNearestFloat) {
    EXPECT_EQ(Mathf::Rad2Deg, 57.2957802f);
    // Diagonals sit at exactly 45 degrees from their axes (while 2k² is near enough exact in
    // single precision for the cosine to round to the float nearest cos 45).
    for (int k = 1; k <= 11000; ++k) {
        // Both components are equal, so the angle to either axis must come out as exactly 45, with
        // no tolerance.
        const Vector2 d{static_cast<float>(k), static_cast<float>(k)};
        ASSERT_EQ(Vector2::Angle(Vector2::up(), d), 45.0f) << k;
        ASSERT_EQ(Vector2::Angle(Vector2::right(), d), 45.0f) << k;
    }
    EXPECT_EQ(Vector2::Angle(Vector2::up(), {-3, 3}), 45.0f);
    EXPECT_EQ(Vector2::Angle(Vector2::up(), Vector2::down()), 180.0f);
}

TEST(CheckedMathTest, HueIsZeroOnlyForGreys) {
    struct Case {
        Color c;
        float h, s, v;
    };
    // Hue is (offset + channel difference / spread) / 6, with offset 0, 2 or 4 for red, green or
    // blue as the largest, plus 1 if negative. The first case has spread 1: (-1 + 0.5) / 6 =
    // -0.0833, which becomes 0.9166667. Saturation divides by the largest channel, so it is set to
    // 0 when that is 0.
    const Case cases[] = {
        {{0, -1, -0.5f, 1}, 0.9166667f, 0, 0},  // largest channel 0, yet not grey: S is 0, H is not
        {{0, 0, -1, 1}, 1.0f / 6.0f, 0, 0},
        {{-1, 0, -0.25f, 1}, (2.0f + (-0.25f + 1.0f)) / 6.0f, 0, 0},
        {{0.3f, 0.3f, 0.3f, 1}, 0, 0, 0.3f},
        {{0, 0, 0, 1}, 0, 0, 0},
        {{1, 0, 0, 1}, 0, 1, 1},
        {{0.2f, 0.4f, 0.8f, 1}, (4.0f + (0.2f - 0.4f) / 0.6f) / 6.0f, 0.75f, 0.8f},
    };
    for (const Case& c : cases) {
        // Left unset on purpose of the call: RGBToHSV has to write all three on each path, greys
        // and black included.
        float h, s, v;
        Color::RGBToHSV(c.c, h, s, v);
        EXPECT_FLOAT_EQ(h, c.h) << c.c.r << " " << c.c.g << " " << c.c.b;
        EXPECT_FLOAT_EQ(s, c.s) << c.c.r << " " << c.c.g << " " << c.c.b;
        EXPECT_FLOAT_EQ(v, c.v) << c.c.r << " " << c.c.g << " " << c.c.b;
    }
}

}  // namespace
