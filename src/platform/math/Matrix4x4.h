#pragma once

#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"
#include "platform/math/Vector4.h"

#include <array>
#include <iosfwd>
#include <string>

namespace vexa::platform
{

// A 4x4 transformation matrix acting on column vectors: M * v, so A * B applies B first.
// A default-constructed matrix is the identity.
class Matrix4x4
{
public:
    constexpr Matrix4x4()
        : _values{1.0f, 0.0f, 0.0f, 0.0f, 0.0f, 1.0f, 0.0f, 0.0f,
                  0.0f, 0.0f, 1.0f, 0.0f, 0.0f, 0.0f, 0.0f, 1.0f}
    {
    }
    constexpr Matrix4x4(const Vector4& column0, const Vector4& column1, const Vector4& column2,
                        const Vector4& column3)
        : _values{column0.x, column0.y, column0.z, column0.w, column1.x, column1.y, column1.z, column1.w,
                  column2.x, column2.y, column2.z, column2.w, column3.x, column3.y, column3.z, column3.w}
    {
    }

    static constexpr Matrix4x4 Identity() { return {}; }
    static constexpr Matrix4x4 Zero()
    {
        return {Vector4::Zero(), Vector4::Zero(), Vector4::Zero(), Vector4::Zero()};
    }
    static Matrix4x4 Translate(const Vector3& translation);
    static Matrix4x4 Rotate(const Quaternion& rotation);
    static Matrix4x4 Scale(const Vector3& scale);
    // Translation, rotation and scale: scales first, then rotates, then translates.
    static Matrix4x4 TRS(const Vector3& translation, const Quaternion& rotation, const Vector3& scale);

    constexpr float& operator()(int row, int column) { return _values[column * 4 + row]; }
    constexpr float operator()(int row, int column) const { return _values[column * 4 + row]; }
    Vector4 GetColumn(int index) const;
    Vector4 GetRow(int index) const;
    void SetColumn(int index, const Vector4& column);
    void SetRow(int index, const Vector4& row);

    float Determinant() const;
    // The inverse, or the zero matrix when the matrix is singular.
    Matrix4x4 Inverse() const;
    Matrix4x4 Transpose() const;
    bool IsIdentity() const;

    // The translation part.
    Vector3 GetPosition() const { return {_values[12], _values[13], _values[14]}; }
    // The rotation part, read from the directions of the z and y columns.
    Quaternion Rotation() const;
    // The lengths of the first three columns.
    Vector3 LossyScale() const;

    // Full projective transform, dividing by the resulting w.
    Vector3 MultiplyPoint(const Vector3& point) const;
    // Affine transform: ignores the bottom row, so it is cheaper and right for TRS matrices.
    Vector3 MultiplyPoint3x4(const Vector3& point) const;
    // Rotation and scale only, for directions.
    Vector3 MultiplyVector(const Vector3& vector) const;

    std::string ToString() const;

    friend bool operator==(const Matrix4x4&, const Matrix4x4&) = default;

private:
    // Column-major: element (row, column) sits at column * 4 + row.
    std::array<float, 16> _values;
};

Matrix4x4 operator*(const Matrix4x4& a, const Matrix4x4& b);
Vector4 operator*(const Matrix4x4& m, const Vector4& v);

std::ostream& operator<<(std::ostream& stream, const Matrix4x4& m);

}  // namespace vexa::platform
