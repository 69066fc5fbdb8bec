/*
 * Checks 3D Bezier curves at three levels that build on each other: a point at a parameter, a list
 * of sampled points, and a length measured along such samples. At each level the general form,
 * which takes a list of control points, is held against the fixed-degree forms or a known value.
 * Bad subdivision counts and lists that are too short must throw.
 */
#include "korvelutils/geometry/vector3_utils.hpp"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

namespace {

using namespace KorvelUtils;
namespace V3 = KorvelUtils::Vector3Utils;

// Shared control points for the whole file. They do not lie on one line, which the coarse and fine
// length comparison further down relies on.
const Vector3 a{0.5f, -1, 2}, b{3, 4, -1}, c{-2, 0.25f, 5}, d{6, 6, 6}, e{1, -3, 0};

TEST(Vector3Utils, GeneralFormEqualsTheFixedForms) {
    const std::vector<Vector3> p{a, b, c, d, e};
    for (float t : {0.0f, 0.3f, 0.5f, 0.77f, 1.0f}) {
        SCOPED_TRACE(t);
        EXPECT_EQ(V3::InterpolateBezier(t, std::vector<Vector3>{a, b}), V3::InterpolateLinearBezier(a, b, t));
        EXPECT_EQ(V3::InterpolateBezier(t, std::vector<Vector3>{a, b, c}),
                  V3::InterpolateQuadraticBezier(a, b, c, t));
        EXPECT_EQ(V3::InterpolateBezier(t, std::vector<Vector3>{a, b, c, d}),
                  V3::InterpolateCubicBezier(a, b, c, d, t));
        EXPECT_EQ(V3::InterpolateBezier(t, p), V3::InterpolateQuarticBezier(a, b, c, d, e, t));
    }
    // The weights 0.25, 0.5 and 0.25 give 0.5 * (1, 2, 0) + 0.25 * (2, 0, 4) = (1, 1, 1).
    EXPECT_EQ(V3::InterpolateQuadraticBezier({0, 0, 0}, {1, 2, 0}, {2, 0, 4}, 0.5f), (Vector3{1, 1, 1}));
    // Parameters past either end are clamped, so 3 yields the last control point and -3 the first.
    EXPECT_EQ(V3::InterpolateBezier(3.0f, p), e);
    EXPECT_EQ(V3::InterpolateBezier(-3.0f, p), a);
    EXPECT_THROW((void)V3::InterpolateBezier(0.5f, std::vector<Vector3>{a}), std::invalid_argument);
}

TEST(Vector3Utils, SamplingIncludesBothEnds) {
    // The count is the number of interior points, not of segments: 2 gives four points, at
    // parameters 0, 1/3, 2/3 and 1.
    const std::vector<Vector3> four = V3::DiscretizeCubicBezier(a, b, c, d, 2);
    ASSERT_EQ(four.size(), 4u);
    EXPECT_EQ(four[0], a);
    EXPECT_EQ(four[1], V3::InterpolateCubicBezier(a, b, c, d, 1.0f / 3.0f));
    EXPECT_EQ(four[2], V3::InterpolateCubicBezier(a, b, c, d, 2.0f / 3.0f));
    EXPECT_EQ(four[3], d);
    // Zero subdivisions is valid and leaves just the two end points, whatever the control points
    // between them.
    EXPECT_EQ(V3::DiscretizeCubicBezier(a, b, c, d, 0), (std::vector<Vector3>{a, d}));
    EXPECT_EQ(V3::DiscretizeQuarticBezier(a, b, c, d, e, 0), (std::vector<Vector3>{a, e}));
    const std::vector<Vector3> p{a, b, c, d, e};
    EXPECT_EQ(V3::DiscretizeBezier(p, 5), V3::DiscretizeQuarticBezier(a, b, c, d, e, 5));
    EXPECT_EQ(V3::DiscretizeBezier(p, 5).size(), 7u);
}

TEST(Vector3Utils, NegativeSubdivisionsAndShortListsAreErrors) {
    // Negative counts are rejected by sampling and by length alike, while zero stays allowed.
    EXPECT_THROW((void)V3::DiscretizeCubicBezier(a, b, c, d, -1), std::invalid_argument);
    EXPECT_THROW((void)V3::ApproximateQuarticBezierLength(a, b, c, d, e, -3), std::invalid_argument);
    EXPECT_THROW((void)V3::DiscretizeBezier(std::vector<Vector3>{}, 2), std::invalid_argument);
    EXPECT_THROW((void)V3::ApproximateBezierLength(std::vector<Vector3>{a}, 2), std::invalid_argument);
}

TEST(Vector3Utils, ApproximateLengths) {
    // Evenly spaced points on a line: every sampling measures the straight distance.
    const Vector3 p0{0, 0, 0}, p1{1, 2, 2}, p2{2, 4, 4}, p3{3, 6, 6};
    // The end point (3, 6, 6) lies sqrt(9 + 36 + 36) = 9 from the origin. The tolerance leaves
    // room for the rounding that builds up when many short pieces are added.
    for (int s : {0, 1, 2, 7, 50})
        EXPECT_NEAR(V3::ApproximateCubicBezierLength(p0, p1, p2, p3, s), 9.0f, 1e-4f) << s;
    EXPECT_FLOAT_EQ(V3::ApproximateBezierLength(std::vector<Vector3>{{0, 0, 0}, {3, 4, 0}}, 4), 5.0f);
    // A bent curve: more samples approach the true length from below.
    const float coarse = V3::ApproximateQuarticBezierLength(a, b, c, d, e, 1);
    // A chord is never longer than the arc it spans, so a length made of two chords falls short of
    // one made of 201.
    const float fine = V3::ApproximateQuarticBezierLength(a, b, c, d, e, 200);
    EXPECT_LT(coarse, fine);
    // Doubling the samples again may move the result by at most a tenth of a percent, which shows
    // that it has settled.
    EXPECT_NEAR(V3::ApproximateQuarticBezierLength(a, b, c, d, e, 400), fine, 1e-3f * fine);
}

}  // namespace
