/*
 * Checks scaling, inverting and subtracting rotations, mostly by comparing them as rotations and
 * not component by component, because a quaternion and its negative turn a vector alike. Scaling
 * is a normalised lerp from the identity, so its angles are not proportional to the factor in
 * general.
 */
#include "korvelutils/geometry/quaternion_extension.hpp"

#include <gtest/gtest.h>

#include "korvelutils/geometry/quaternion_utils.hpp"

namespace {

using namespace KorvelUtils;

void ExpectSameRotation(Quaternion a, Quaternion b) {
    // q and -q are the same rotation.
    float sign = Quaternion::Dot(a, b) < 0 ? -1.0f : 1.0f;
    EXPECT_NEAR(a.x, sign * b.x, 1e-5f);
    EXPECT_NEAR(a.y, sign * b.y, 1e-5f);
    EXPECT_NEAR(a.z, sign * b.z, 1e-5f);
    EXPECT_NEAR(a.w, sign * b.w, 1e-5f);
}

TEST(QuaternionExtension, ScaledByInterpolatesFromIdentityWithoutClamping) {
    const Quaternion q = Quaternion::AngleAxis(90, {0, 0, 1});
    ExpectSameRotation(QuaternionExtension::ScaledBy(q, 0), Quaternion::identity());
    ExpectSameRotation(QuaternionExtension::ScaledBy(q, 1), q);
    // Normalised lerp: half way lands on 45 degrees for a quarter turn.
    ExpectSameRotation(QuaternionExtension::ScaledBy(q, 0.5f), Quaternion::AngleAxis(45, {0, 0, 1}));
    // Beyond 1 extrapolates: (0, 0, 2 sin 45, 1 + 2 (cos 45 - 1)) normalised.
    const float s = 0.70710677f;
    // Before normalising this is about (0, 0, 1.414, 0.414), a turn of about 147 degrees, not the
    // 180 that doubling the angle would give.
    ExpectSameRotation(QuaternionExtension::ScaledBy(q, 2),
                       Quaternion{0, 0, 2 * s, 1 + 2 * (s - 1)}.normalized());
}

TEST(QuaternionExtension, ScaledByTakesTheShortWayForTheFarHemisphere) {
    const Quaternion q = Quaternion::AngleAxis(60, {0, 1, 0});
    // The same 60 degree turn with w negative. Without a sign flip, half way from the identity
    // would be (0, -0.25, 0, 0.067), a turn of about -150 degrees.
    const Quaternion far{-q.x, -q.y, -q.z, -q.w};
    ExpectSameRotation(QuaternionExtension::ScaledBy(far, 0.5f), QuaternionExtension::ScaledBy(q, 0.5f));
    ExpectSameRotation(QuaternionExtension::ScaledBy(far, 0.5f), Quaternion::AngleAxis(30, {0, 1, 0}));
}

TEST(QuaternionExtension, InverseAndDifference) {
    const Quaternion q1 = Quaternion::Euler(10, 20, 30), q2 = Quaternion::Euler(-40, 5, 70);
    ExpectSameRotation(QuaternionExtension::Inversed(q1) * q1, Quaternion::identity());
    ExpectSameRotation(QuaternionExtension::Less(q1, q1), Quaternion::identity());
    // Exact equality holds here because both calls must yield the same components, sign included.
    EXPECT_EQ(QuaternionExtension::Less(q1, q2), QuaternionUtils::Difference(q1, q2));
    // Difference(q1, q2) · q2 gives back q1: q1 is on the left.
    ExpectSameRotation(QuaternionUtils::Difference(q1, q2) * q2, q1);
    Vector3 turned =
        QuaternionUtils::Difference(Quaternion::AngleAxis(90, {0, 0, 1}), Quaternion::identity()) *
        Vector3{1, 0, 0};
    // A quarter turn about z takes +x to +y.
    EXPECT_NEAR(turned.x, 0, 1e-6f);
    EXPECT_NEAR(turned.y, 1, 1e-6f);
}

}  // namespace
