#pragma once
// Shared checks for the motion tests.
#include <gtest/gtest.h>

#include "engine/core/vector.hpp"

/// Each component of `actual` within `tol` of `expected`.
inline void ExpectNear(Vector3 actual, Vector3 expected, float tol = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tol);
    EXPECT_NEAR(actual.y, expected.y, tol);
    EXPECT_NEAR(actual.z, expected.z, tol);
}
