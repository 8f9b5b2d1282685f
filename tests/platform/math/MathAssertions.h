#pragma once

#include "platform/math/Color.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"

#include <gtest/gtest.h>

#include <cmath>

namespace vexa::platform
{

// Tolerant comparisons that print both values, for use with EXPECT_TRUE.
inline ::testing::AssertionResult IsNear(const Vector3& actual, const Vector3& expected,
                                         float tolerance = 1e-4f)
{
    if (Vector3::Distance(actual, expected) <= tolerance) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << actual.ToString() << " is not near " << expected.ToString();
}

inline ::testing::AssertionResult IsNear(Vector2 actual, Vector2 expected, float tolerance = 1e-4f)
{
    if (Vector2::Distance(actual, expected) <= tolerance) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << actual.ToString() << " is not near " << expected.ToString();
}

// Same rotation, whichever sign the quaternions carry.
inline ::testing::AssertionResult IsSameRotation(const Quaternion& actual, const Quaternion& expected,
                                                 float toleranceDegrees = 0.05f)
{
    const float dot = std::fabs(Quaternion::Dot(actual.Normalized(), expected.Normalized()));
    const float degrees = 2.0f * std::acos(dot > 1.0f ? 1.0f : dot) * 57.2957795f;
    if (degrees <= toleranceDegrees) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << actual.ToString() << " differs from " << expected.ToString() << " by " << degrees << " degrees";
}

inline ::testing::AssertionResult IsNear(const Color& actual, const Color& expected, float tolerance = 1e-4f)
{
    const bool near =
        std::fabs(actual.r - expected.r) <= tolerance && std::fabs(actual.g - expected.g) <= tolerance &&
        std::fabs(actual.b - expected.b) <= tolerance && std::fabs(actual.a - expected.a) <= tolerance;
    if (near) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << actual.ToString() << " is not near " << expected.ToString();
}

}  // namespace vexa::platform
