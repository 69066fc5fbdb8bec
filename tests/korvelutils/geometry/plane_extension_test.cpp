#include "korvelutils/geometry/plane_extension.hpp"

#include <gtest/gtest.h>

namespace {

using namespace KorvelUtils;

void ExpectNear(Vector3 a, Vector3 b) {
    EXPECT_NEAR(a.x, b.x, 1e-5f);
    EXPECT_NEAR(a.y, b.y, 1e-5f);
    EXPECT_NEAR(a.z, b.z, 1e-5f);
}

TEST(PlaneExtension, ContainsPointHasNoTolerance) {
    const Plane ground({0, 1, 0}, 0.0f);
    EXPECT_TRUE(PlaneExtension::ContainsPoint(ground, {5, 0, -3}));
    EXPECT_FALSE(PlaneExtension::ContainsPoint(ground, {5, 1e-7f, -3}));
    const Plane raised({0, 0, 1}, 2.0f);
    EXPECT_TRUE(PlaneExtension::ContainsPoint(raised, {1, 1, -2}));
    EXPECT_FALSE(PlaneExtension::ContainsPoint(raised, {1, 1, 2}));
}

TEST(PlaneExtension, TransformPointTurnsForwardOntoTheNormal) {
    // Normal along +z: no turn at all.
    ExpectNear(PlaneExtension::TransformPoint(Plane({0, 0, 1}, 3.0f), {1, 2}), {1, 2, 3});
    // Normal along +y: a quarter turn about -x takes (x, y, d) to (x, d, -y).
    ExpectNear(PlaneExtension::TransformPoint(Plane({0, 1, 0}, 3.0f), {1, 2}), {1, 3, -2});
    // Exactly opposite normal: half a turn about y.
    ExpectNear(PlaneExtension::TransformPoint(Plane({0, 0, -1}, 3.0f), {1, 2}), {-1, 2, -3});
}

TEST(PlaneExtension, TransformPointKeepsLengthAndHeightAlongTheNormal) {
    const Plane tilted({1, 2, -2}, 1.5f);  // normalised on construction
    const Vector2 p{0.75f, -4.0f};
    Vector3 out = PlaneExtension::TransformPoint(tilted, p);
    EXPECT_NEAR(out.magnitude(), Vector3(p.x, p.y, 1.5f).magnitude(), 1e-5f);
    EXPECT_NEAR(Vector3::Dot(out, tilted.normal), 1.5f, 1e-5f);
}

}  // namespace
