// Engine value types: the exact rules other code relies on.
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "engine/core/color.hpp"
#include "engine/core/mathf.hpp"
#include "engine/core/quaternion.hpp"
#include "engine/core/random.hpp"
#include "engine/core/rect.hpp"
#include "engine/core/text_format.hpp"

namespace {

TEST(MathfTest, RoundsHalvesToEven) {
    // The halves are exact in binary, so these are true ties: 2.5 goes down to 2 and 3.5 up to 4.
    // 2.4 is the ordinary case.
    const std::pair<float, float> cases[] = {{2.5f, 2}, {3.5f, 4}, {-2.5f, -2},
                                             {0.5f, 0}, {1.5f, 2}, {2.4f, 2}};
    for (auto [in, out] : cases) EXPECT_EQ(Mathf::Round(in), out) << in;
}

TEST(VectorTest, NormalizeLerpAndAngles) {
    // A vector this short has no dependable direction and becomes zero instead of being scaled up.
    EXPECT_EQ((Vector3{1e-6f, 0, 0}).normalized(), Vector3::zero());
    // The factor is clamped to 0..1, so 2 gives the end point and -1 the start.
    EXPECT_EQ(Vector3::Lerp({0, 0, 0}, {10, 0, 0}, 2.0f), (Vector3{10, 0, 0}));
    EXPECT_EQ(Vector3::Lerp({0, 0, 0}, {10, 0, 0}, -1.0f), Vector3::zero());
    // A zero vector has no angle; the answer is 0, not the NaN of a division by its length.
    EXPECT_EQ(Vector3::Angle({0, 0, 0}, {1, 0, 0}), 0.0f);
    EXPECT_FLOAT_EQ(Vector3::Angle({1, 1, 0}, {1, 0, 0}), 45.0f);
    EXPECT_FLOAT_EQ(Vector2::SignedAngle({1, 0}, {0, -1}), -90.0f);
    EXPECT_FLOAT_EQ(Vector2::SignedAngle({1, 0}, {-1, 0}), 180.0f);  // zero cross counts as positive
    EXPECT_EQ(Vector2::Perpendicular({2, 3}), (Vector2{-3, 2}));
    // A step of 5 over a distance of 1 stops on the target instead of passing it.
    EXPECT_EQ(Vector3::MoveTowards({0, 0, 0}, {1, 0, 0}, 5), (Vector3{1, 0, 0}));
}

TEST(QuaternionTest, EulerOrderAxisAngleAndReadback) {
    Vector3 v = Quaternion::AngleAxis(90, {0, 0, 1}) * Vector3{1, 0, 0};
    EXPECT_NEAR(v.x, 0, 1e-6);
    EXPECT_NEAR(v.y, 1, 1e-6);
    // A positive quarter turn about y carries forward onto +x, which fixes the sign of yaw.
    Vector3 f = Quaternion::Euler(0, 90, 0) * Vector3::forward();
    EXPECT_NEAR(f.x, 1, 1e-6);
    EXPECT_NEAR(f.z, 0, 1e-6);
    const Vector3 eulers[] = {{30, 0, 0}, {0, 45, 0}, {0, 0, 90}, {30, 40, 50}, {10, 200, 300}, {350, 10, 0}};
    for (Vector3 e : eulers) {
        // Different angle triples can describe the same rotation, so the rotations are compared,
        // not the numbers. The angles read back must lie in 0 up to but not including 360.
        Vector3 back = Quaternion::Euler(e).eulerAngles();
        Quaternion a = Quaternion::Euler(e), b = Quaternion::Euler(back);
        EXPECT_LT(Quaternion::Angle(a, b), 0.05f) << e.x << " " << e.y << " " << e.z;
        for (int i = 0; i < 3; ++i) {
            EXPECT_GE(back[i], 0.0f);
            EXPECT_LT(back[i], 360.0f);
        }
    }
    // Setting one angle keeps the others.
    Vector3 e = Quaternion::Euler(30, 0, 90).eulerAngles();
    EXPECT_NEAR(e.x, 30, 1e-3);
    EXPECT_NEAR(e.z, 90, 1e-3);
    // With no direction, or one parallel to up, there is no unique facing, so the result is the
    // identity.
    EXPECT_EQ(Quaternion::LookRotation(Vector3::zero()), Quaternion::identity());
    EXPECT_EQ(Quaternion::LookRotation({0, 1, 0}, {0, 1, 0}), Quaternion::identity());
}

TEST(QuaternionTest, InfiniteComponentTurnsOthersIntoNaN) {
    // Turning about y gives the y component a factor of 0 in x and z, and 0 times infinity is NaN.
    // Skipping zero terms would change this result.
    Vector3 r = Quaternion::AngleAxis(30, {0, 1, 0}) * Vector3{0, Mathf::Infinity, 0};
    EXPECT_TRUE(std::isnan(r.x));
    EXPECT_TRUE(std::isnan(r.z));
}

TEST(RectTest, FloatRectKeepsSignsAndIntRectSorts) {
    // The width keeps its sign, so xMax is 10 - 4 = 6, below xMin. The integer rectangle with the
    // same numbers sorts its corners.
    Rect r{10, 10, -4, 6};
    EXPECT_EQ(r.xMin(), 10);
    EXPECT_EQ(r.xMax(), 6);
    // The width becomes 6 - 0 = 6; moving the centre afterwards leaves that size alone.
    r.SetXMin(0);  // keeps xMax
    EXPECT_EQ(r.xMax(), 6);
    r.SetCenter({0, 0});
    EXPECT_EQ(r.size(), (Vector2{6, 6}));
    RectInt ri{10, 10, -4, 6};
    EXPECT_EQ(ri.xMin(), 6);
    EXPECT_EQ(ri.xMax(), 10);
}

TEST(ColorTest, HsvRules) {
    float h, s, v;
    // With a largest channel of 0, saturation is 0 rather than 0 / 0.
    Color::RGBToHSV({0, 0, 0, 1}, h, s, v);
    EXPECT_EQ(s, 0.0f);
    EXPECT_EQ(v, 0.0f);
    Color::RGBToHSV({0.5f, 0.5f, 0.5f, 1}, h, s, v);  // ties read as red
    EXPECT_EQ(h, 0.0f);
    Color::RGBToHSV({0, 1, 1, 1}, h, s, v);  // blue only when strictly largest: green wins
    EXPECT_NEAR(h, 0.5f, 1e-6);
    EXPECT_EQ(Color::HSVToRGB(0, 1, 0.5f), (Color{0.5f, 0, 0, 1}));
    Color bright = Color::HSVToRGB(0.0f, 0.0f, 2.0f);
    EXPECT_EQ(bright.r, 2.0f);  // not clamped
}

TEST(RandomTest, DrawsStayInRangeAndRepeatWithASeed) {
    Random::InitState(7);
    // 2000 draws make it practically certain that each of the five values turns up.
    std::set<int> seen;
    for (int i = 0; i < 2000; ++i) {
        int d = Random::Range(0, 5);
        ASSERT_GE(d, 0);
        ASSERT_LT(d, 5);
        seen.insert(d);
    }
    EXPECT_EQ(seen.size(), 5u);
    // The upper bound is exclusive for ints, so an empty or reversed range has nothing to draw and
    // returns its first argument. Reversed float bounds still give a value between the two.
    EXPECT_EQ(Random::Range(0, 0), 0);
    EXPECT_EQ(Random::Range(3, 1), 3);
    EXPECT_EQ(Random::Range(2.5f, 2.5f), 2.5f);
    float back = Random::Range(5.0f, 1.0f);
    EXPECT_GE(back, 1.0f);
    EXPECT_LE(back, 5.0f);
    Random::InitState(99);
    int a = Random::Range(0, 1000000);
    Random::InitState(99);
    EXPECT_EQ(Random::Range(0, 1000000), a);
}

TEST(TextFormatTest, ShortestFloatTextAndPlainInts) {
    EXPECT_EQ(FloatToText(0.5f), "0.5");
    EXPECT_EQ(FloatToText(42.0f), "42");
    // The nearest float to 0.1 is not exactly 0.1; the text is the shortest that reads back as the
    // same float.
    EXPECT_EQ(FloatToText(0.1f), "0.1");
    EXPECT_EQ(IntToText(-1234), "-1234");
}

}  // namespace
