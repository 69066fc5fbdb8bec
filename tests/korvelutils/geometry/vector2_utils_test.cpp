/*
 * Checks Bezier interpolation of 2D points in two forms: fixed functions for two to five control
 * points, and one general function taking a list or array. Hand-computed values pin the fixed
 * forms first, and those then serve as the reference for the general form. The remaining cases
 * cover a parameter outside 0 to 1 and lists too short to form a curve.
 */
#include "korvelutils/geometry/vector2_utils.hpp"

#include <gtest/gtest.h>

#include <array>
#include <stdexcept>
#include <vector>

namespace {

using namespace KorvelUtils;

TEST(Vector2Utils, FixedDegreeForms) {
    EXPECT_EQ(Vector2Utils::InterpolateLinearBezier({0, 0}, {4, 2}, 0.25f), (Vector2{1, 0.5f}));
    // At the midpoint the weights are 0.25, 0.5 and 0.25, so the result is 0.5 * (1, 2) + 0.25 *
    // (2, 0) = (1, 1).
    EXPECT_EQ(Vector2Utils::InterpolateQuadraticBezier({0, 0}, {1, 2}, {2, 0}, 0.5f), (Vector2{1, 1}));
    // Cubic through evenly spaced points on a line stays on the line at the same fraction.
    EXPECT_EQ(Vector2Utils::InterpolateCubicBezier({0, 0}, {1, 0}, {2, 0}, {3, 0}, 0.5f), (Vector2{1.5f, 0}));
    EXPECT_EQ(Vector2Utils::InterpolateQuarticBezier({0, 0}, {1, 1}, {2, 0}, {3, 1}, {4, 0}, 0.0f),
              (Vector2{0, 0}));
}

TEST(Vector2Utils, GeneralFormEqualsTheFixedFormsExactly) {
    const std::vector<Vector2> p{{0.3f, -1.7f}, {2.9f, 4.1f}, {-3.3f, 0.7f}, {5.5f, 5.25f}, {1.1f, -2.2f}};
    for (float t : {0.0f, 0.1f, 0.37f, 0.5f, 0.93f, 1.0f}) {
        SCOPED_TRACE(t);
        // The length of the list selects the degree, so prefixes of two, three and four points,
        // then all five, reach each fixed form in turn. No tolerance is given, so reordering the
        // arithmetic in just one of the two forms can break this.
        EXPECT_EQ(Vector2Utils::InterpolateBezier(t, std::vector<Vector2>(p.begin(), p.begin() + 2)),
                  Vector2Utils::InterpolateLinearBezier(p[0], p[1], t));
        EXPECT_EQ(Vector2Utils::InterpolateBezier(t, std::vector<Vector2>(p.begin(), p.begin() + 3)),
                  Vector2Utils::InterpolateQuadraticBezier(p[0], p[1], p[2], t));
        EXPECT_EQ(Vector2Utils::InterpolateBezier(t, std::vector<Vector2>(p.begin(), p.begin() + 4)),
                  Vector2Utils::InterpolateCubicBezier(p[0], p[1], p[2], p[3], t));
        EXPECT_EQ(Vector2Utils::InterpolateBezier(t, p),
                  Vector2Utils::InterpolateQuarticBezier(p[0], p[1], p[2], p[3], p[4], t));
    }
}

TEST(Vector2Utils, ParameterOutsideTheCurveClampsToItsEnds) {
    const std::array<Vector2, 3> arc{{{0, 0}, {1, 2}, {2, 0}}};
    EXPECT_EQ(Vector2Utils::InterpolateBezier(0.5f, arc), (Vector2{1, 1}));  // the array form
    // An unclamped quadratic at 2 would give -4 * (1, 2) + 4 * (2, 0) = (4, -8), far off the
    // curve.
    EXPECT_EQ(Vector2Utils::InterpolateBezier(2.0f, arc), (Vector2{2, 0}));
    EXPECT_EQ(Vector2Utils::InterpolateBezier(-1.0f, arc), (Vector2{0, 0}));
}

TEST(Vector2Utils, FewerThanTwoPointsIsAnError) {
    // The cast to void discards the result, since only the exception matters here.
    EXPECT_THROW((void)Vector2Utils::InterpolateBezier(0.5f, std::vector<Vector2>{}), std::invalid_argument);
    EXPECT_THROW((void)Vector2Utils::InterpolateBezier(0.5f, std::vector<Vector2>{{1, 1}}),
                 std::invalid_argument);
}

}  // namespace
