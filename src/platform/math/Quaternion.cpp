/*
 * Converts rotations between quaternions, Euler angles, angle-axis pairs and direction vectors,
 * and blends, compares and inverts them. A quaternion holds the sine and cosine of half the turn,
 * which is why angles are halved on the way in and doubled on the way out. q and -q are the same
 * rotation, so the blends and Angle look at the sign of the dot product first. Direction inputs
 * are normalised before use, and input without a usable direction or length falls back to Identity
 * instead of dividing by zero. The clamped blends and RotateTowards all end in the unclamped
 * versions.
 */
#include "platform/math/Quaternion.h"

#include "platform/math/Mathf.h"

#include <cmath>
#include <cstdio>
#include <ostream>

namespace vexa::platform
{
namespace
{

// The rotation whose matrix has the given orthonormal columns.
Quaternion FromBasis(const Vector3& right, const Vector3& up, const Vector3& forward)
{
    // mRC is row R, column C: the basis vectors are the columns.
    const float m00 = right.x, m01 = up.x, m02 = forward.x;
    const float m10 = right.y, m11 = up.y, m12 = forward.y;
    const float m20 = right.z, m21 = up.z, m22 = forward.z;
    const float trace = m00 + m11 + m22;
    Quaternion q;
    // Dividing by the largest of the four candidates keeps the result accurate near 180 degrees.
    if (trace > 0.0f)
    {
        // In each branch s is four times the component being solved for, so 0.25 * s is that
        // component. The identity has trace 3, giving s = 4 and w = 1.
        const float s = std::sqrt(trace + 1.0f) * 2.0f;
        q = {(m21 - m12) / s, (m02 - m20) / s, (m10 - m01) / s, 0.25f * s};
    }
    else if (m00 > m11 && m00 > m22)
    {
        // Half a turn about x has diagonal 1, -1, -1 and trace -1, so w is 0 and cannot be a
        // divisor. Here s = sqrt(4) * 2 = 4 and x = 1.
        const float s = std::sqrt(1.0f + m00 - m11 - m22) * 2.0f;
        q = {0.25f * s, (m01 + m10) / s, (m02 + m20) / s, (m21 - m12) / s};
    }
    else if (m11 > m22)
    {
        const float s = std::sqrt(1.0f + m11 - m00 - m22) * 2.0f;
        q = {(m01 + m10) / s, 0.25f * s, (m12 + m21) / s, (m02 - m20) / s};
    }
    else
    {
        const float s = std::sqrt(1.0f + m22 - m00 - m11) * 2.0f;
        q = {(m02 + m20) / s, (m12 + m21) / s, 0.25f * s, (m10 - m01) / s};
    }
    return q.Normalized();
}

// Brings the signed results of asin and atan2 into the range EulerAngles promises: -PI/2 comes out
// as 270.
float WrapDegrees(float radians)
{
    const float degrees = Mathf::Repeat(radians * Mathf::Rad2Deg, 360.0f);
    // Repeat may land on 360 itself for tiny negative inputs.
    return degrees >= 360.0f ? 0.0f : degrees;
}

}  // namespace

Quaternion Quaternion::Euler(float xDegrees, float yDegrees, float zDegrees)
{
    const float hx = xDegrees * Mathf::Deg2Rad * 0.5f;
    const float hy = yDegrees * Mathf::Deg2Rad * 0.5f;
    const float hz = zDegrees * Mathf::Deg2Rad * 0.5f;
    const Quaternion qx{std::sin(hx), 0.0f, 0.0f, std::cos(hx)};
    const Quaternion qy{0.0f, std::sin(hy), 0.0f, std::cos(hy)};
    const Quaternion qz{0.0f, 0.0f, std::sin(hz), std::cos(hz)};
    // The rightmost factor acts first. EulerAngles inverts exactly this product, so the order here
    // and the formulas there must change together.
    return qy * qx * qz;
}

Vector3 Quaternion::EulerAngles() const
{
    // The matrix terms below hold only for unit length.
    const Quaternion q = Normalized();
    // Read from the rotation matrix of Ry * Rx * Rz: m12 = -sin(x).
    const float sinX = Mathf::Clamp(2.0f * (q.w * q.x - q.y * q.z), -1.0f, 1.0f);
    float ex = 0.0f;
    float ey = 0.0f;
    float ez = 0.0f;
    if (std::fabs(sinX) > 0.999999f)
    {
        // Looking straight up or down: y and z turn about the same axis, so z is folded into y.
        ex = std::copysign(Mathf::PI * 0.5f, sinX);
        // With z fixed at 0 the first matrix column is (cos y, 0, -sin y), which still gives y
        // when the terms used in the other branch vanish.
        ey = std::atan2(-2.0f * (q.x * q.z - q.w * q.y), 1.0f - 2.0f * (q.y * q.y + q.z * q.z));
    }
    else
    {
        ex = std::asin(sinX);
        ey = std::atan2(2.0f * (q.x * q.z + q.w * q.y), 1.0f - 2.0f * (q.x * q.x + q.y * q.y));
        ez = std::atan2(2.0f * (q.x * q.y + q.w * q.z), 1.0f - 2.0f * (q.x * q.x + q.z * q.z));
    }
    return {WrapDegrees(ex), WrapDegrees(ey), WrapDegrees(ez)};
}

// The axis may have any length. A turn of 90 about the y axis halves to 45 degrees and gives (0,
// 0.7071, 0, 0.7071).
Quaternion Quaternion::AngleAxis(float degrees, const Vector3& axis)
{
    const Vector3 unit = axis.Normalized();
    if (unit.SqrMagnitude() == 0.0f) return Identity();
    const float half = degrees * Mathf::Deg2Rad * 0.5f;
    const float s = std::sin(half);
    return {unit.x * s, unit.y * s, unit.z * s, std::cos(half)};
}

void Quaternion::ToAngleAxis(float& degrees, Vector3& axis) const
{
    const Quaternion q = Normalized();
    const float w = Mathf::Clamp(q.w, -1.0f, 1.0f);
    // The sign of w is kept, so the angle runs from 0 to 360: w = -0.7071 gives 270 about the
    // stored axis, not 90 about its opposite.
    degrees = 2.0f * std::acos(w) * Mathf::Rad2Deg;
    // This is the sine of the half angle, the length of the vector part. Near zero the axis is
    // undefined, hence the fixed choice below.
    const float s = std::sqrt(1.0f - w * w);
    if (s < 1e-4f)
        axis = Vector3::Right();
    else
        axis = Vector3{q.x / s, q.y / s, q.z / s};
}

Quaternion Quaternion::LookRotation(const Vector3& forward, const Vector3& upwards)
{
    const Vector3 f = forward.Normalized();
    if (f.SqrMagnitude() == 0.0f) return Identity();
    // Perpendicular to both inputs. Its length drops to 0 as upwards nears the line of f, and also
    // for a zero upwards.
    const Vector3 right = Vector3::Cross(upwards, f);
    // An up parallel to forward leaves the roll open: take the shortest turn from the z axis.
    if (right.SqrMagnitude() < 1e-12f) return FromToRotation(Vector3::Forward(), f);
    const Vector3 r = right.Normalized();
    return FromBasis(r, Vector3::Cross(f, r), f);
}

Quaternion Quaternion::FromToRotation(const Vector3& from, const Vector3& to)
{
    const Vector3 f = from.Normalized();
    const Vector3 t = to.Normalized();
    if (f.SqrMagnitude() == 0.0f || t.SqrMagnitude() == 0.0f) return Identity();
    const float dot = Vector3::Dot(f, t);
    // Directions less than about 0.08 degrees apart count as equal.
    if (dot >= 1.0f - 1e-6f) return Identity();
    if (dot <= -1.0f + 1e-6f)
    {
        // Opposite directions: half a turn about any axis perpendicular to `from`.
        Vector3 axis = Vector3::Cross(Vector3::Right(), f);
        // The first cross product vanishes when f lies along x; y is then certain to be
        // perpendicular to it.
        if (axis.SqrMagnitude() < 1e-6f) axis = Vector3::Cross(Vector3::Up(), f);
        return AngleAxis(180.0f, axis);
    }
    const Vector3 c = Vector3::Cross(f, t);
    // The cross product has length sin(angle) and 1 + dot is 1 + cos(angle), which are in the
    // ratio of sine to cosine of the half angle, so normalising is enough. From x to y: (0, 0, 1,
    // 1) becomes (0, 0, 0.7071, 0.7071), a quarter turn about z. At 180 degrees all four would be
    // 0, which is why that case is handled above.
    return Quaternion{c.x, c.y, c.z, 1.0f + dot}.Normalized();
}

Quaternion Quaternion::Slerp(const Quaternion& a, const Quaternion& b, float t)
{
    return SlerpUnclamped(a, b, Mathf::Clamp01(t));
}

// Expects unit inputs, since the dot product is used as a cosine. A t outside 0 to 1 carries on
// along the same arc.
Quaternion Quaternion::SlerpUnclamped(const Quaternion& a, const Quaternion& b, float t)
{
    Quaternion end = b;
    float dot = Dot(a, b);
    if (dot < 0.0f)
    {
        // Negating all four components keeps the rotation but picks the representation nearer to
        // a, so the blend takes the shorter way.
        end = {-b.x, -b.y, -b.z, -b.w};
        dot = -dot;
    }
    float wa = 1.0f - t;
    float wb = t;
    // Nearly equal rotations divide by a vanishing sine; the straight line is as good there.
    if (dot < 0.9995f)
    {
        const float theta = std::acos(dot);
        const float sinTheta = std::sin(theta);
        // Halfway between identity and a 90 degree turn, theta is 45 and both weights are
        // sin(22.5) / sin(45) = 0.541.
        wa = std::sin((1.0f - t) * theta) / sinTheta;
        wb = std::sin(t * theta) / sinTheta;
    }
    return Quaternion{wa * a.x + wb * end.x, wa * a.y + wb * end.y, wa * a.z + wb * end.z,
                      wa * a.w + wb * end.w}
        .Normalized();
}

Quaternion Quaternion::Lerp(const Quaternion& a, const Quaternion& b, float t)
{
    return LerpUnclamped(a, b, Mathf::Clamp01(t));
}

Quaternion Quaternion::LerpUnclamped(const Quaternion& a, const Quaternion& b, float t)
{
    const float sign = Dot(a, b) < 0.0f ? -1.0f : 1.0f;
    const float wa = 1.0f - t;
    const float wb = t * sign;
    return Quaternion{wa * a.x + wb * b.x, wa * a.y + wb * b.y, wa * a.z + wb * b.z, wa * a.w + wb * b.w}
        .Normalized();
}

Quaternion Quaternion::RotateTowards(const Quaternion& from, const Quaternion& to, float maxDegreesDelta)
{
    const float angle = Angle(from, to);
    // Also prevents a division by zero below. Angle reports 0 for tiny differences, so the result
    // then snaps to `to`.
    if (angle == 0.0f) return to;
    // With 90 degrees to go and a delta of 30, t is 1/3; the cap at 1 prevents overshoot. A
    // negative delta turns away from `to`.
    return SlerpUnclamped(from, to, Mathf::Min(1.0f, maxDegreesDelta / angle));
}

Quaternion Quaternion::Inverse(const Quaternion& rotation)
{
    // Dividing the conjugate by the squared length makes this the inverse for non-unit input too:
    // w = 2 alone gives 2 / 4 = 0.5.
    const float squared = Dot(rotation, rotation);
    if (squared == 0.0f) return Identity();
    const float scale = 1.0f / squared;
    return {-rotation.x * scale, -rotation.y * scale, -rotation.z * scale, rotation.w * scale};
}

float Quaternion::Angle(const Quaternion& a, const Quaternion& b)
{
    // The absolute value treats q and -q as one rotation; the cap keeps rounding from handing acos
    // a value above 1, which would give NaN.
    const float dot = Mathf::Min(std::fabs(Dot(a, b)), 1.0f);
    if (dot > 1.0f - 1e-6f) return 0.0f;
    return 2.0f * std::acos(dot) * Mathf::Rad2Deg;
}

Quaternion Quaternion::Normalized() const
{
    const float magnitude = std::sqrt(Dot(*this, *this));
    if (magnitude < 1e-12f) return Identity();
    return {x / magnitude, y / magnitude, z / magnitude, w / magnitude};
}

std::string Quaternion::ToString() const
{
    char text[128];
    // snprintf stops at the buffer size, so huge components shorten the text instead of
    // overrunning it.
    std::snprintf(text, sizeof text, "(%.5f, %.5f, %.5f, %.5f)", static_cast<double>(x),
                  static_cast<double>(y), static_cast<double>(z), static_cast<double>(w));
    return text;
}

std::ostream& operator<<(std::ostream& stream, const Quaternion& q) { return stream << q.ToString(); }

}  // namespace vexa::platform
