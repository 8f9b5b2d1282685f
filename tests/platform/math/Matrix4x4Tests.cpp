/*
 * Checks the matrix type against the same arithmetic done by hand with vectors and quaternions. A
 * TRS matrix is compared with separate scale, rotate and translate steps and then inverted and
 * taken apart again; further cases pin down product order, the divide by w and the singular
 * inverse. Most results go through tolerant helpers, while the singular case is compared exactly.
 */
#include "platform/math/MathAssertions.h"
#include "platform/math/Matrix4x4.h"

#include <gtest/gtest.h>

namespace vexa::platform
{
namespace
{

TEST(Matrix4x4Tests, TrsScalesThenRotatesThenTranslatesAndInverts)
{
    const Vector3 position{4, -2, 7};
    const Quaternion rotation = Quaternion::Euler(30, 60, -15);
    const Vector3 scale{2, 0.5f, -3};
    const Matrix4x4 m = Matrix4x4::TRS(position, rotation, scale);
    const Vector3 point{1, 2, 3};

    EXPECT_TRUE(IsNear(m.MultiplyPoint3x4(point), position + rotation * Vector3::Scale(scale, point)));
    EXPECT_TRUE(IsNear(m.MultiplyPoint(point), m.MultiplyPoint3x4(point)));
    EXPECT_TRUE(IsNear(m.MultiplyVector(point), rotation * Vector3::Scale(scale, point)));

    const Matrix4x4 inverse = m.Inverse();
    EXPECT_TRUE(IsNear(inverse.MultiplyPoint3x4(m.MultiplyPoint3x4(point)), point));
    const Matrix4x4 product = inverse * m;
    for (int row = 0; row < 4; ++row)
        for (int column = 0; column < 4; ++column)
            EXPECT_NEAR(product(row, column), row == column ? 1.0f : 0.0f, 1e-5f) << row << "," << column;

    // Scale is read back from a matrix with positive factors, because a mirrored one has no unique
    // split: a negative z can equally be a negative x with another rotation.
    const Matrix4x4 unmirrored = Matrix4x4::TRS(position, rotation, {2, 0.5f, 3});
    EXPECT_TRUE(IsNear(unmirrored.GetPosition(), position));
    EXPECT_TRUE(IsNear(unmirrored.LossyScale(), {2, 0.5f, 3}));
    EXPECT_TRUE(IsSameRotation(unmirrored.Rotation(), rotation));
}

TEST(Matrix4x4Tests, ProductAppliesTheRightOperandFirst)
{
    const Matrix4x4 translate = Matrix4x4::Translate({10, 0, 0});
    const Matrix4x4 rotate = Matrix4x4::Rotate(Quaternion::Euler(0, 90, 0));
    // Forward (0, 0, 1) turns to (1, 0, 0) and then moves to 11; in the other order (10, 0, 1) is
    // turned into (1, 0, -10).
    EXPECT_TRUE(IsNear((translate * rotate).MultiplyPoint3x4(Vector3::Forward()), {11, 0, 0}));
    EXPECT_TRUE(IsNear((rotate * translate).MultiplyPoint3x4(Vector3::Forward()), {1, 0, -10}));
}

TEST(Matrix4x4Tests, MultiplyPointDividesByWAndSingularInverseIsZero)
{
    Matrix4x4 projective;
    projective.SetRow(3, {0, 0, 1, 0});  // w = z
    // w becomes z = 2, so (4, 2, 2) is halved; this relies on a default matrix starting as
    // identity.
    EXPECT_TRUE(IsNear(projective.MultiplyPoint({4, 2, 2}), {2, 1, 1}));

    const Matrix4x4 flat = Matrix4x4::Scale({1, 0, 1});
    EXPECT_EQ(flat.Determinant(), 0.0f);
    EXPECT_EQ(flat.Inverse(), Matrix4x4::Zero());
}

}  // namespace
}  // namespace vexa::platform
