/*
 * Checks colour conversions, component setters, blending, distances and generated rows of shades.
 * HSV conversion is compared with an external table in both directions, and the later tests build
 * on it with hand-computed values. Setters of hue, saturation and value rebuild the colour and
 * lose its alpha, while the channel setters keep the rest of the colour. Colours are also mapped
 * to points in a chosen system, and distance and nearest-colour search depend on those points,
 * including their NaN results for black.
 */
#include "korvelutils/geometry/color_extension.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/anim/animation_curve.hpp"
#include "korvelutils/geometry/color_utils.hpp"

namespace {

using namespace KorvelUtils;
namespace CE = KorvelUtils::ColorExtension;

constexpr Color kRed{1, 0, 0, 1}, kGreen{0, 1, 0, 1}, kWhite{1, 1, 1, 1}, kBlack{0, 0, 0, 1};

// The type of the first argument selects between this overload and the Color one, which lets
// callers write the expected point as a braced list. A NaN component fails the check, because a
// comparison with NaN is false.
void ExpectNear(Vector4 a, Vector4 b, float tol = 1e-5f) {
    EXPECT_NEAR(a.x, b.x, tol);
    EXPECT_NEAR(a.y, b.y, tol);
    EXPECT_NEAR(a.z, b.z, tol);
    EXPECT_NEAR(a.w, b.w, tol);
}

void ExpectNear(Color a, Color b, float tol = 1e-6f) {
    EXPECT_NEAR(a.r, b.r, tol);
    EXPECT_NEAR(a.g, b.g, tol);
    EXPECT_NEAR(a.b, b.b, tol);
    EXPECT_NEAR(a.a, b.a, tol);
}

// ---- HSV against an independent reference (a table written by Python's colorsys) ----

struct ReferenceRow {
    // The kind "rgb" means that in holds red, green, blue and out the expected hue, saturation,
    // value; other kinds are read the opposite way round.
    std::string kind;
    float in[3], out[3];
};

// The path is built from __FILE__, so the table must still lie beside the source when the test
// runs. A file that cannot be opened yields an empty list rather than an error, which the caller
// has to check.
std::vector<ReferenceRow> ReadReferenceTable() {
    std::ifstream file(std::filesystem::path(__FILE__).parent_path() / "data" / "hsv_table.txt");
    std::vector<ReferenceRow> rows;
    for (std::string line; std::getline(file, line);) {
        std::istringstream fields(line);
        ReferenceRow row;
        fields >> row.kind >> row.in[0] >> row.in[1] >> row.in[2] >> row.out[0] >> row.out[1] >> row.out[2];
        // A row is kept when all seven fields were read, so blank or short lines drop out and no
        // row carries unset numbers.
        if (fields) rows.push_back(row);
    }
    return rows;
}

/// Distance between two hues on the turn, so that 0.9999999 and 0 count as neighbours.
float HueGap(float a, float b) {
    // For hues 0.95 and 0.05 the plain difference is 0.9, but going through the full turn it is
    // 0.1, which is the value returned.
    float d = std::fabs(a - b);
    return std::fmin(d, 1.0f - d);
}

TEST(ColorExtension, HsvAgreesWithTheReferenceTable) {
    const std::vector<ReferenceRow> rows = ReadReferenceTable();
    // This must stop the test: with no rows the loop below would compare nothing.
    ASSERT_GE(rows.size(), 2000u) << "the reference table is missing or short";
    int read = 0, built = 0;
    for (const ReferenceRow& row : rows) {
        SCOPED_TRACE(row.kind + " " + std::to_string(row.in[0]) + " " + std::to_string(row.in[1]) + " " +
                     std::to_string(row.in[2]));
        if (row.kind == "rgb") {
            const Color c{row.in[0], row.in[1], row.in[2], 0.25f};
            const Vector3 hsv = CE::GetHSV(c);
            EXPECT_LE(HueGap(hsv.x, row.out[0]), 2e-6f);
            // HueGap treats 1 and 0 as the same hue, so the half-open range from 0 to 1 needs its
            // own checks.
            EXPECT_GE(hsv.x, 0.0f);
            EXPECT_LT(hsv.x, 1.0f);
            EXPECT_NEAR(hsv.y, row.out[1], 2e-6f);
            EXPECT_EQ(hsv.z, row.out[2]);  // the largest channel, exactly
            // The single-component getters must agree exactly with the combined call, not merely
            // within the tolerance.
            EXPECT_EQ(CE::GetHue(c), hsv.x);
            EXPECT_EQ(CE::GetSaturation(c), hsv.y);
            EXPECT_EQ(CE::GetValue(c), hsv.z);
            ++read;
        } else {
            ExpectNear(Color::HSVToRGB(row.in[0], row.in[1], row.in[2]),
                       Color{row.out[0], row.out[1], row.out[2], 1}, 2e-6f);
            ++built;
        }
    }
    // Both directions are counted, since a long table holding one kind of row would pass the size
    // check and leave the other conversion untested.
    EXPECT_GE(read, 1000);
    EXPECT_GE(built, 1000);
}

TEST(ColorExtension, HueTiesFollowTheStatedOrder) {
    // Greys (all ties) read hue 0; blue wins only when strictly largest, then green over red.
    EXPECT_EQ(CE::GetHSV({0.3f, 0.3f, 0.3f, 1}), (Vector3{0, 0, 0.3f}));
    EXPECT_EQ(CE::GetHSV(kBlack), (Vector3{0, 0, 0}));
    EXPECT_FLOAT_EQ(CE::GetHue({0, 1, 1, 1}), 0.5f);         // green and blue tie: green
    // Taken from red, the hue is (0 - 1) / 6 = -1/6, which wraps to 5/6.
    EXPECT_FLOAT_EQ(CE::GetHue({1, 0, 1, 1}), 5.0f / 6.0f);  // red and blue tie: red
    EXPECT_FLOAT_EQ(CE::GetHue({1, 1, 0, 1}), 1.0f / 6.0f);  // red and green tie: red
}

// ---- Setters ----

TEST(ColorExtension, HsvSettersBuildOpaqueUnclampedColours) {
    // The input alpha of 0.5 does not survive: the result is built anew from hue, saturation and
    // value, with alpha 1.
    EXPECT_EQ(CE::WithValue({1, 0, 0, 0.5f}, 0.5f), (Color{0.5f, 0, 0, 1}));
    ExpectNear(CE::WithHue({1, 0, 0, 0.2f}, 1.0f / 3.0f), kGreen);
    ExpectNear(CE::WithSaturation({1, 0.5f, 0.5f, 0}, 1.0f), Color{1, 0, 0, 1});
    // No clamping: a value above 1 stays above 1.
    EXPECT_EQ(CE::WithValue(kRed, 2.0f), (Color{2, 0, 0, 1}));
    // The operation form sees the current component; a hue past a full turn wraps.
    ExpectNear(CE::WithHue(kRed, [](float h) { return h + 1.0f / 3.0f; }), kGreen);
    // Green has hue 1/3; adding 1 gives 4/3, which wraps back to 1/3.
    ExpectNear(CE::WithHue(kGreen, [](float h) { return h + 1.0f; }), kGreen);
    ExpectNear(CE::WithSaturation(kRed, [](float s) { return s * 0.5f; }), Color{1, 0.5f, 0.5f, 1});
    ExpectNear(CE::WithValue(kRed, [](float v) { return v - 0.75f; }), Color{0.25f, 0, 0, 1});
}

TEST(ColorExtension, ChannelSettersKeepTheOtherChannels) {
    const Color c{0.1f, 0.2f, 0.3f, 0.4f};
    EXPECT_EQ(CE::WithRed(c, 0.9f), (Color{0.9f, 0.2f, 0.3f, 0.4f}));
    EXPECT_EQ(CE::WithGreen(c, 0.9f), (Color{0.1f, 0.9f, 0.3f, 0.4f}));
    EXPECT_EQ(CE::WithBlue(c, 0.9f), (Color{0.1f, 0.2f, 0.9f, 0.4f}));
    EXPECT_EQ(CE::WithAlfa(c, 0.9f), (Color{0.1f, 0.2f, 0.3f, 0.9f}));
    EXPECT_EQ(CE::WithAlfa(c, [](float a) { return a * 2; }), (Color{0.1f, 0.2f, 0.3f, 0.8f}));
    // Channels are not clamped either, so a negative red is stored as it is.
    EXPECT_EQ(CE::WithRed(c, [](float r) { return -r; }), (Color{-0.1f, 0.2f, 0.3f, 0.4f}));
}

// The arguments are the target and then the blend factor, which is limited to the range 0 to 1. A
// factor of 2 therefore lands on the target and -1 returns the input unchanged.
TEST(ColorExtension, LerpedFormsClampTheBlendFactor) {
    const Color c{0.2f, 0.4f, 0.6f, 0.8f};
    EXPECT_EQ(CE::WithLerpedRed(c, 1, 2), (Color{1, 0.4f, 0.6f, 0.8f}));
    EXPECT_EQ(CE::WithLerpedGreen(c, 1, -1), c);
    // Halfway from 0.6 to 1 is 0.8.
    EXPECT_FLOAT_EQ(CE::WithLerpedBlue(c, 1, 0.5f).b, 0.8f);
    EXPECT_FLOAT_EQ(CE::WithLerpedAlfa(c, 0, 0.25f).a, 0.6f);
    ExpectNear(CE::WithLerpedValue(kRed, 0, 0.5f), Color{0.5f, 0, 0, 1});
    ExpectNear(CE::WithLerpedSaturation(kRed, 0, 3), kWhite);
    // Red has hue 0, so halfway to 2/3 is 1/3, which is green.
    ExpectNear(CE::WithLerpedHue(kRed, 2.0f / 3.0f, 0.5f), kGreen);
    // Alpha is blended along with the channels: halfway from 1 to 0 gives 0.5.
    EXPECT_EQ(CE::LerpedTo(kBlack, Color{1, 1, 1, 0}, 0.5f), (Color{0.5f, 0.5f, 0.5f, 0.5f}));
    EXPECT_EQ(CE::LerpedTo(kBlack, kWhite, 7), kWhite);
}

// ---- Colour systems ----

TEST(ColorExtension, PointsOfTheTenSystems) {
    // In HSV the point is a cylinder: X is saturation times the cosine of the hue, Y is the value,
    // and Z is saturation times minus the sine. Red at 0 degrees gives (1, 1, 0); green at 120
    // degrees gives (-0.5, 1, -0.866).
    ExpectNear(CE::ToColorSystemVector(kRed, ColorSystem::HSV), {1, 1, 0, 0});
    ExpectNear(CE::ToColorSystemVector(kRed, ColorSystem::HCV), {1, 1, 0, 0});
    ExpectNear(CE::ToColorSystemVector(kRed, ColorSystem::HSL), {2, 0, 0, 0});
    ExpectNear(CE::ToColorSystemVector(kRed, ColorSystem::HCL), {2, 0, 0, 0});
    ExpectNear(CE::ToColorSystemVector(kRed, ColorSystem::RGBA), {1, 0, 0, 1});
    ExpectNear(CE::ToColorSystemVector(kRed, ColorSystem::RGB), {1, 0, 0, 0});
    ExpectNear(CE::ToColorSystemVector(kWhite, ColorSystem::HSV), {0, 1, 0, 0});
    ExpectNear(CE::ToColorSystemVector(kWhite, ColorSystem::HSL), {1, 1, 0, 0});
    ExpectNear(CE::ToColorSystemVector(kWhite, ColorSystem::HCL), {0, 1, 0, 0});
    ExpectNear(CE::ToColorSystemVector(kGreen, ColorSystem::HSV), {-0.5f, 1, -0.8660254f, 0});
    // A half-saturated, half-bright blue: chroma 0.25 at 240 degrees.
    ExpectNear(CE::ToColorSystemVector({0.25f, 0.25f, 0.5f, 1}, ColorSystem::HCV),
               {-0.125f, 0.5f, 0.21650635f, 0});
    // Below mid value with some saturation, HSL takes its second branch: A = -0.5 < S = 0.5.
    ExpectNear(CE::ToColorSystemVector({0.25f, 0.125f, 0.125f, 1}, ColorSystem::HSL), {0.5f, -1, 0, 0});
    // HCL scales the horizontal part of the HSL point by 1 - |Y|. Here Y is -1, so the HSL X of
    // 0.5 becomes 0, just as white's X of 1 does; red has Y 0 and keeps its 2.
    ExpectNear(CE::ToColorSystemVector({0.25f, 0.125f, 0.125f, 1}, ColorSystem::HCL), {0, -1, 0, 0});
    // A value outside the enumeration gives the zero vector instead of throwing.
    EXPECT_EQ(CE::ToColorSystemVector(kRed, static_cast<ColorSystem>(42)), (Vector4{0, 0, 0, 0}));
}

TEST(ColorExtension, AlphaVariantsCarryAlphaInW) {
    const Color c{0.2f, 0.7f, 0.4f, 0.3f};
    const std::pair<ColorSystem, ColorSystem> pairs[] = {{ColorSystem::HSV, ColorSystem::HSVA},
                                                         {ColorSystem::HSL, ColorSystem::HSLA},
                                                         {ColorSystem::HCV, ColorSystem::HCVA},
                                                         {ColorSystem::HCL, ColorSystem::HCLA},
                                                         {ColorSystem::RGB, ColorSystem::RGBA}};
    // The pair must share X, Y and Z exactly, and the plain system must leave W at 0, or alpha
    // would leak into distances measured in it.
    for (auto [plain, withAlpha] : pairs) {
        Vector4 p = CE::ToColorSystemVector(c, plain), q = CE::ToColorSystemVector(c, withAlpha);
        EXPECT_EQ(p.w, 0.0f);
        EXPECT_EQ(q, (Vector4{p.x, p.y, p.z, 0.3f}));
    }
}

TEST(ColorExtension, BlackInTheLightnessSystemsIsNotANumber) {
    for (ColorSystem s : {ColorSystem::HSL, ColorSystem::HSLA, ColorSystem::HCL, ColorSystem::HCLA}) {
        Vector4 p = CE::ToColorSystemVector(kBlack, s);
        EXPECT_TRUE(std::isnan(p.x));
        EXPECT_TRUE(std::isnan(p.z));
        // HSL keeps the infinite height; HCL's chroma factor 1 - |Y| makes X, and so everything, NaN.
        if (s == ColorSystem::HSL || s == ColorSystem::HSLA)
            EXPECT_EQ(p.y, -INFINITY);
        else
            EXPECT_TRUE(std::isnan(p.y));
        // Even the distance from black to itself is NaN, because subtracting NaN from NaN does not
        // give 0. Code that compares distances cannot expect equal colours to be 0 apart in these
        // systems.
        EXPECT_TRUE(std::isnan(CE::DistanceTo(kBlack, kBlack, s)));
        EXPECT_TRUE(std::isnan(CE::DistanceTo(kBlack, kRed, s)));
    }
    // Light greys stay finite.
    EXPECT_FALSE(std::isnan(CE::DistanceTo({0.6f, 0.6f, 0.6f, 1}, kRed, ColorSystem::HSL)));
}

TEST(ColorExtension, Distances) {
    // The points (1, 1, 0) and (-0.5, 1, -0.866) differ by 1.5 in X and 0.866 in Z, so the
    // distance is the square root of 2.25 + 0.75 = 3.
    EXPECT_NEAR(CE::DistanceTo(kRed, kGreen, ColorSystem::HSV), 1.7320508f, 1e-5f);
    EXPECT_NEAR(CE::DistanceTo(kRed, kWhite, ColorSystem::RGB), 1.4142135f, 1e-6f);
    const Color c{0.3f, 0.6f, 0.9f, 1}, faded{0.3f, 0.6f, 0.9f, 0.5f};
    EXPECT_EQ(CE::DistanceTo(c, faded, ColorSystem::RGB), 0.0f);
    EXPECT_FLOAT_EQ(CE::DistanceTo(c, faded, ColorSystem::RGBA), 0.5f);
    // The casts walk the ten systems by number. The colour must not be black, whose distance to
    // itself is NaN in the lightness systems.
    for (int s = 0; s <= 9; ++s) EXPECT_EQ(CE::DistanceTo(c, c, static_cast<ColorSystem>(s)), 0.0f) << s;
}

// The search needs a strictly smaller distance to replace its choice, which keeps the earliest of
// equals. A NaN distance must never become the current best, or no later element could beat it.
TEST(ColorExtension, ClosestColourIsTheEarliestNearest) {
    const std::vector<Color> list{kBlack, kWhite, {0.5f, 0.5f, 0.6f, 1}};
    EXPECT_EQ(CE::ClosestColorIn({0.5f, 0.5f, 0.5f, 1}, std::vector<Color>{kBlack, kWhite}, ColorSystem::RGB),
              kBlack);  // a tie goes to the first
    EXPECT_EQ(CE::ClosestColorIn({0.5f, 0.5f, 0.5f, 1}, list, ColorSystem::RGB), list[2]);
    // An empty list gives a zero colour with alpha 0, which a caller can tell from a found opaque
    // black by its alpha.
    EXPECT_EQ(CE::ClosestColorIn(kRed, std::vector<Color>{}, ColorSystem::RGB), (Color{0, 0, 0, 0}));
    // Black in HSL is at a NaN distance from everything, so nothing is chosen.
    EXPECT_EQ(CE::ClosestColorIn(kBlack, list, ColorSystem::HSL), (Color{0, 0, 0, 0}));
    // A NaN element is skipped in favour of a later real one.
    EXPECT_EQ(CE::ClosestColorIn(kRed, std::vector<Color>{kBlack, kGreen}, ColorSystem::HCL), kGreen);
}

// ---- Rows of shades ----

TEST(ColorUtils, ColorLineRunsFromEndToEnd) {
    // Three shades sit at 0, 0.5 and 1 along the blend, so both ends are included.
    const std::vector<Color> line = ColorUtils::ColorLine(kBlack, kWhite, 3);
    EXPECT_EQ(line, (std::vector<Color>{kBlack, {0.5f, 0.5f, 0.5f, 1}, kWhite}));
    // A single shade cannot sit at both ends and takes the midpoint; a count of zero or less gives
    // an empty row.
    EXPECT_EQ(ColorUtils::ColorLine(kRed, kGreen, 1), (std::vector<Color>{{0.5f, 0.5f, 0, 1}}));
    EXPECT_TRUE(ColorUtils::ColorLine(kRed, kGreen, 0).empty());
    EXPECT_TRUE(ColorUtils::ColorLine(kRed, kGreen, -4).empty());
    EXPECT_EQ(ColorUtils::ColorLine(kRed, Color{0, 0, 1, 0}, 5)[4], (Color{0, 0, 1, 0}));
}

TEST(ColorUtils, ColorRampReadsTheCurvesAtEachShade) {
    // The hue climbs from 0 to 2/3 over the ramp, so shades at 0, 0.5 and 1 get hues 0, 1/3 and
    // 2/3: red, green and blue.
    const AnimationCurve hue = AnimationCurve::Linear(0, 0, 1, 2.0f / 3.0f);
    const AnimationCurve full = AnimationCurve::Constant(0, 1, 1);
    const std::vector<Color> ramp = ColorUtils::ColorRamp(hue, full, full, 3);
    ASSERT_EQ(ramp.size(), 3u);
    ExpectNear(ramp[0], kRed);
    ExpectNear(ramp[1], kGreen);
    ExpectNear(ramp[2], Color{0, 0, 1, 1});
    // One shade reads the curves at 0.5.
    const std::vector<Color> single = ColorUtils::ColorRamp(hue, full, AnimationCurve::Constant(0, 1, 2), 1);
    ASSERT_EQ(single.size(), 1u);
    ExpectNear(single[0], Color{0, 2, 0, 1});  // unclamped, alpha 1
    EXPECT_TRUE(ColorUtils::ColorRamp(hue, full, full, 0).empty());
}

}  // namespace
