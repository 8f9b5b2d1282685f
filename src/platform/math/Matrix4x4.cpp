/*
 * Builds, inverts and applies 4x4 transforms. Cells are addressed by (row, column), except in the
 * inverse and the determinant, which work on the flat column-major array. The builders start from
 * the identity that the default constructor gives and leave its bottom row at 0, 0, 0, 1;
 * MultiplyPoint3x4 relies on that row, while MultiplyPoint also handles projective matrices. Row
 * and column indices must be 0 to 3.
 */
#include "platform/math/Matrix4x4.h"

#include <cstdio>
#include <ostream>

namespace vexa::platform
{

Matrix4x4 Matrix4x4::Translate(const Vector3& translation)
{
    Matrix4x4 m;
    // The translation sits in the last column, which a vector picks up in proportion to its w:
    // fully for a point with w 1, not at all for a direction with w 0.
    m(0, 3) = translation.x;
    m(1, 3) = translation.y;
    m(2, 3) = translation.z;
    return m;
}

Matrix4x4 Matrix4x4::Rotate(const Quaternion& rotation)
{
    // The formula below gives a pure rotation for unit quaternions only, so the input is
    // normalised first.
    const Quaternion q = rotation.Normalized();
    const float xx = q.x * q.x, yy = q.y * q.y, zz = q.z * q.z;
    const float xy = q.x * q.y, xz = q.x * q.z, yz = q.y * q.z;
    const float wx = q.w * q.x, wy = q.w * q.y, wz = q.w * q.z;
    Matrix4x4 m;
    // A quarter turn about z has z = w = 0.7071, so zz and wz are 0.5: m(0, 0) is 0, m(0, 1) is -1
    // and m(1, 0) is 1, which takes the x axis to y.
    m(0, 0) = 1.0f - 2.0f * (yy + zz);
    m(0, 1) = 2.0f * (xy - wz);
    m(0, 2) = 2.0f * (xz + wy);
    m(1, 0) = 2.0f * (xy + wz);
    m(1, 1) = 1.0f - 2.0f * (xx + zz);
    m(1, 2) = 2.0f * (yz - wx);
    m(2, 0) = 2.0f * (xz - wy);
    m(2, 1) = 2.0f * (yz + wx);
    m(2, 2) = 1.0f - 2.0f * (xx + yy);
    return m;
}

Matrix4x4 Matrix4x4::Scale(const Vector3& scale)
{
    Matrix4x4 m;
    m(0, 0) = scale.x;
    m(1, 1) = scale.y;
    m(2, 2) = scale.z;
    return m;
}

Matrix4x4 Matrix4x4::TRS(const Vector3& translation, const Quaternion& rotation, const Vector3& scale)
{
    // Equals Translate * Rotate * Scale without the two matrix products: as scaling comes first,
    // each rotation column is just multiplied by the factor of its own axis.
    Matrix4x4 m = Rotate(rotation);
    for (int row = 0; row < 3; ++row)
    {
        m(row, 0) *= scale.x;
        m(row, 1) *= scale.y;
        m(row, 2) *= scale.z;
    }
    m(0, 3) = translation.x;
    m(1, 3) = translation.y;
    m(2, 3) = translation.z;
    return m;
}

Vector4 Matrix4x4::GetColumn(int index) const
{
    return {(*this)(0, index), (*this)(1, index), (*this)(2, index), (*this)(3, index)};
}

Vector4 Matrix4x4::GetRow(int index) const
{
    return {(*this)(index, 0), (*this)(index, 1), (*this)(index, 2), (*this)(index, 3)};
}

void Matrix4x4::SetColumn(int index, const Vector4& column)
{
    for (int row = 0; row < 4; ++row) (*this)(row, index) = column[row];
}

void Matrix4x4::SetRow(int index, const Vector4& row)
{
    for (int column = 0; column < 4; ++column) (*this)(index, column) = row[column];
}

namespace
{

// Cofactors of the 4x4 matrix in `m`; the same formula serves either storage order.
std::array<float, 16> Adjugate(const std::array<float, 16>& m)
{
    // The result is already transposed, so dividing it by the determinant gives the inverse.
    // Transposing the input only transposes the output, which is why the storage order does not
    // matter. Each entry is a signed 3x3 minor, the determinant left after one row and one column
    // are struck out, written as six products.
    std::array<float, 16> inv{};
    inv[0] = m[5] * m[10] * m[15] - m[5] * m[11] * m[14] - m[9] * m[6] * m[15] + m[9] * m[7] * m[14] +
             m[13] * m[6] * m[11] - m[13] * m[7] * m[10];
    // Signs alternate like a chessboard: entries whose row plus column is odd, such as this one,
    // have the sign of their minor flipped.
    inv[4] = -m[4] * m[10] * m[15] + m[4] * m[11] * m[14] + m[8] * m[6] * m[15] - m[8] * m[7] * m[14] -
             m[12] * m[6] * m[11] + m[12] * m[7] * m[10];
    inv[8] = m[4] * m[9] * m[15] - m[4] * m[11] * m[13] - m[8] * m[5] * m[15] + m[8] * m[7] * m[13] +
             m[12] * m[5] * m[11] - m[12] * m[7] * m[9];
    inv[12] = -m[4] * m[9] * m[14] + m[4] * m[10] * m[13] + m[8] * m[5] * m[14] - m[8] * m[6] * m[13] -
              m[12] * m[5] * m[10] + m[12] * m[6] * m[9];
    inv[1] = -m[1] * m[10] * m[15] + m[1] * m[11] * m[14] + m[9] * m[2] * m[15] - m[9] * m[3] * m[14] -
             m[13] * m[2] * m[11] + m[13] * m[3] * m[10];
    inv[5] = m[0] * m[10] * m[15] - m[0] * m[11] * m[14] - m[8] * m[2] * m[15] + m[8] * m[3] * m[14] +
             m[12] * m[2] * m[11] - m[12] * m[3] * m[10];
    inv[9] = -m[0] * m[9] * m[15] + m[0] * m[11] * m[13] + m[8] * m[1] * m[15] - m[8] * m[3] * m[13] -
             m[12] * m[1] * m[11] + m[12] * m[3] * m[9];
    inv[13] = m[0] * m[9] * m[14] - m[0] * m[10] * m[13] - m[8] * m[1] * m[14] + m[8] * m[2] * m[13] +
              m[12] * m[1] * m[10] - m[12] * m[2] * m[9];
    inv[2] = m[1] * m[6] * m[15] - m[1] * m[7] * m[14] - m[5] * m[2] * m[15] + m[5] * m[3] * m[14] +
             m[13] * m[2] * m[7] - m[13] * m[3] * m[6];
    inv[6] = -m[0] * m[6] * m[15] + m[0] * m[7] * m[14] + m[4] * m[2] * m[15] - m[4] * m[3] * m[14] -
             m[12] * m[2] * m[7] + m[12] * m[3] * m[6];
    inv[10] = m[0] * m[5] * m[15] - m[0] * m[7] * m[13] - m[4] * m[1] * m[15] + m[4] * m[3] * m[13] +
              m[12] * m[1] * m[7] - m[12] * m[3] * m[5];
    inv[14] = -m[0] * m[5] * m[14] + m[0] * m[6] * m[13] + m[4] * m[1] * m[14] - m[4] * m[2] * m[13] -
              m[12] * m[1] * m[6] + m[12] * m[2] * m[5];
    inv[3] = -m[1] * m[6] * m[11] + m[1] * m[7] * m[10] + m[5] * m[2] * m[11] - m[5] * m[3] * m[10] -
             m[9] * m[2] * m[7] + m[9] * m[3] * m[6];
    inv[7] = m[0] * m[6] * m[11] - m[0] * m[7] * m[10] - m[4] * m[2] * m[11] + m[4] * m[3] * m[10] +
             m[8] * m[2] * m[7] - m[8] * m[3] * m[6];
    inv[11] = -m[0] * m[5] * m[11] + m[0] * m[7] * m[9] + m[4] * m[1] * m[11] - m[4] * m[3] * m[9] -
              m[8] * m[1] * m[7] + m[8] * m[3] * m[5];
    inv[15] = m[0] * m[5] * m[10] - m[0] * m[6] * m[9] - m[4] * m[1] * m[10] + m[4] * m[2] * m[9] +
              m[8] * m[1] * m[6] - m[8] * m[2] * m[5];
    return inv;
}

}  // namespace

float Matrix4x4::Determinant() const
{
    const std::array<float, 16> adjugate = Adjugate(_values);
    // Multiplies the first column of the matrix, values 0 to 3, by the first row of the adjugate,
    // which column-major order puts at 0, 4, 8 and 12. For a diagonal of 2, 3, 4, 1 only the first
    // product is left: 2 * 12 = 24.
    return _values[0] * adjugate[0] + _values[1] * adjugate[4] + _values[2] * adjugate[8] +
           _values[3] * adjugate[12];
}

Matrix4x4 Matrix4x4::Inverse() const
{
    const std::array<float, 16> adjugate = Adjugate(_values);
    const float determinant = _values[0] * adjugate[0] + _values[1] * adjugate[4] + _values[2] * adjugate[8] +
                              _values[3] * adjugate[12];
    // The test is exact and guards the division below, so only a determinant of exactly 0 takes
    // this path. A caller can recognise the case by comparing the result with Zero().
    if (determinant == 0.0f) return Zero();
    Matrix4x4 result;
    for (std::size_t i = 0; i < 16; ++i) result._values[i] = adjugate[i] / determinant;
    return result;
}

Matrix4x4 Matrix4x4::Transpose() const
{
    Matrix4x4 result;
    for (int row = 0; row < 4; ++row)
        for (int column = 0; column < 4; ++column) result(row, column) = (*this)(column, row);
    return result;
}

bool Matrix4x4::IsIdentity() const { return *this == Identity(); }

Quaternion Matrix4x4::Rotation() const
{
    // Column 2 is where the matrix sends the z axis and column 1 where it sends y; they serve as
    // forward and up.
    return Quaternion::LookRotation(static_cast<Vector3>(GetColumn(2)), static_cast<Vector3>(GetColumn(1)));
}

Vector3 Matrix4x4::LossyScale() const
{
    // Each column is the image of one axis, so its length is the scale along that axis. A length
    // has no sign: a mirroring scale of -2 is read back as 2.
    return {static_cast<Vector3>(GetColumn(0)).Magnitude(), static_cast<Vector3>(GetColumn(1)).Magnitude(),
            static_cast<Vector3>(GetColumn(2)).Magnitude()};
}

Vector3 Matrix4x4::MultiplyPoint(const Vector3& point) const
{
    const Vector4 result = *this * Vector4(point, 1.0f);
    // With w 0 there is nothing to divide by, and the undivided coordinates are returned. With w
    // 2, (4, 6, 8) becomes (2, 3, 4).
    if (result.w == 0.0f) return static_cast<Vector3>(result);
    return static_cast<Vector3>(result) / result.w;
}

Vector3 Matrix4x4::MultiplyPoint3x4(const Vector3& point) const
{
    const Matrix4x4& m = *this;
    return {m(0, 0) * point.x + m(0, 1) * point.y + m(0, 2) * point.z + m(0, 3),
            m(1, 0) * point.x + m(1, 1) * point.y + m(1, 2) * point.z + m(1, 3),
            m(2, 0) * point.x + m(2, 1) * point.y + m(2, 2) * point.z + m(2, 3)};
}

Vector3 Matrix4x4::MultiplyVector(const Vector3& vector) const
{
    // The last column is left out, so translation has no effect. Scale does apply, so a unit
    // direction may come back with another length.
    const Matrix4x4& m = *this;
    return {m(0, 0) * vector.x + m(0, 1) * vector.y + m(0, 2) * vector.z,
            m(1, 0) * vector.x + m(1, 1) * vector.y + m(1, 2) * vector.z,
            m(2, 0) * vector.x + m(2, 1) * vector.y + m(2, 2) * vector.z};
}

Matrix4x4 operator*(const Matrix4x4& a, const Matrix4x4& b)
{
    Matrix4x4 result = Matrix4x4::Zero();
    for (int row = 0; row < 4; ++row)
        for (int column = 0; column < 4; ++column)
        {
            // Each cell is a row of a times a column of b. The sums go to a separate result, so a
            // = a * b reads only old values.
            float sum = 0.0f;
            for (int k = 0; k < 4; ++k) sum += a(row, k) * b(k, column);
            result(row, column) = sum;
        }
    return result;
}

Vector4 operator*(const Matrix4x4& m, const Vector4& v)
{
    return {m(0, 0) * v.x + m(0, 1) * v.y + m(0, 2) * v.z + m(0, 3) * v.w,
            m(1, 0) * v.x + m(1, 1) * v.y + m(1, 2) * v.z + m(1, 3) * v.w,
            m(2, 0) * v.x + m(2, 1) * v.y + m(2, 2) * v.z + m(2, 3) * v.w,
            m(3, 0) * v.x + m(3, 1) * v.y + m(3, 2) * v.z + m(3, 3) * v.w};
}

std::string Matrix4x4::ToString() const
{
    std::string text;
    for (int row = 0; row < 4; ++row)
    {
        char line[96];
        // Prints by row although the storage is by column; the last row ends in a newline too.
        std::snprintf(line, sizeof line, "%.5f\t%.5f\t%.5f\t%.5f\n", static_cast<double>((*this)(row, 0)),
                      static_cast<double>((*this)(row, 1)), static_cast<double>((*this)(row, 2)),
                      static_cast<double>((*this)(row, 3)));
        text += line;
    }
    return text;
}

std::ostream& operator<<(std::ostream& stream, const Matrix4x4& m) { return stream << m.ToString(); }

}  // namespace vexa::platform
