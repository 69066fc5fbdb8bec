/*
 * Checks how HSVToRGB treats hues outside 0 to 1: whole turns are dropped, and a hue that is not
 * finite yields a grey.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/core/color.hpp"

namespace {

// Adding whole turns to a hue rounds off some of its low bits, so colour channels get a tolerance;
// alpha does not depend on hue and must match exactly.
void ExpectNear(Color a, Color b) {
    EXPECT_NEAR(a.r, b.r, 1e-5f);
    EXPECT_NEAR(a.g, b.g, 1e-5f);
    EXPECT_NEAR(a.b, b.b, 1e-5f);
    EXPECT_EQ(a.a, b.a);
}

TEST(ColorHsvTest, HueWrapsAroundTheTurn) {
    for (float h : {0.0f, 0.1f, 0.25f, 0.5f, 0.8f, 0.99f}) {
        SCOPED_TRACE(h);
        const Color base = Color::HSVToRGB(h, 0.7f, 0.9f);
        for (float turns : {-3.0f, -1.0f, 1.0f, 2.0f, 7.0f})
            ExpectNear(Color::HSVToRGB(h + turns, 0.7f, 0.9f), base);
    }
    // The old sector table turned these into grey.
    ExpectNear(Color::HSVToRGB(1.5f, 1, 1), Color{0, 1, 1, 1});
    // -0.5 wraps upward to 0.5, which is cyan.
    ExpectNear(Color::HSVToRGB(-0.5f, 1, 1), Color{0, 1, 1, 1});
}

TEST(ColorHsvTest, HueThatIsNotFiniteGivesTheGreyOfTheValue) {
    EXPECT_EQ(Color::HSVToRGB(std::numeric_limits<float>::quiet_NaN(), 1, 0.5f),
              (Color{0.5f, 0.5f, 0.5f, 1}));
    EXPECT_EQ(Color::HSVToRGB(INFINITY, 1, 0.5f), (Color{0.5f, 0.5f, 0.5f, 1}));
}

}  // namespace
