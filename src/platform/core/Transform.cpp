/*
 * Computes world placement from local values by recursing through the parents, and turns world
 * values back into local ones when they are set. Only the local position, rotation and scale are
 * stored; the owner GameObject supplies the parent. Position setters convert through the parent's
 * inverse matrix, while rotation setters use the parent's world rotation. Nothing is cached, so
 * the cost of a world read grows with the depth of the hierarchy.
 */
#include "platform/core/Transform.h"

#include "platform/core/GameObject.h"

#include <cmath>

namespace vexa::platform
{

Transform::Transform(GameObject& owner)
    : _owner(&owner)
{
}

Transform* Transform::Parent() const
{
    GameObject* parent = _owner->Parent();
    return parent != nullptr ? &parent->GetTransform() : nullptr;
}

void Transform::SetParent(Transform* parent, bool worldPositionStays)
{
    _owner->SetParent(parent != nullptr ? &parent->GetGameObject() : nullptr, worldPositionStays);
}

void Transform::SetLocalPositionAndRotation(const Vector3& position, const Quaternion& rotation)
{
    _localPosition = position;
    // Goes through the setter because it normalizes the rotation.
    SetLocalRotation(rotation);
}

Vector3 Transform::Position() const
{
    const Transform* parent = Parent();
    return parent != nullptr ? parent->TransformPoint(_localPosition) : _localPosition;
}

void Transform::SetPosition(const Vector3& position)
{
    const Transform* parent = Parent();
    // Uses the parent's matrix, not this object's own, because the local position is expressed in
    // the parent's space.
    _localPosition = parent != nullptr ? parent->InverseTransformPoint(position) : position;
}

Quaternion Transform::Rotation() const
{
    const Transform* parent = Parent();
    return parent != nullptr ? parent->Rotation() * _localRotation : _localRotation;
}

void Transform::SetRotation(const Quaternion& rotation)
{
    const Transform* parent = Parent();
    // Cancels the parent's rotation so that parent times local gives the requested one. With a
    // parent at 90 degrees about Y and a request for 120 about Y, the local rotation becomes 30.
    SetLocalRotation(parent != nullptr ? Quaternion::Inverse(parent->Rotation()) * rotation : rotation);
}

void Transform::SetPositionAndRotation(const Vector3& position, const Quaternion& rotation)
{
    SetPosition(position);
    SetRotation(rotation);
}

Vector3 Transform::LossyScale() const
{
    // Undo the world rotation and read the diagonal of what remains: exact without skew, and it keeps the
    // sign of mirrored axes.
    const Matrix4x4 scaleAndSkew = Matrix4x4::Rotate(Quaternion::Inverse(Rotation())) * LocalToWorldMatrix();
    // Skew ends up in the off-diagonal terms, which are dropped here.
    return {scaleAndSkew(0, 0), scaleAndSkew(1, 1), scaleAndSkew(2, 2)};
}

void Transform::SetForward(const Vector3& forward) { SetRotation(Quaternion::LookRotation(forward)); }

void Transform::SetRight(const Vector3& right)
{
    // Starts from the world right axis rather than from the current rotation, so any earlier roll
    // is discarded. SetUp works the same way.
    SetRotation(Quaternion::FromToRotation(Vector3::Right(), right));
}

void Transform::SetUp(const Vector3& up) { SetRotation(Quaternion::FromToRotation(Vector3::Up(), up)); }

Matrix4x4 Transform::LocalToWorldMatrix() const
{
    const Matrix4x4 local = Matrix4x4::TRS(_localPosition, _localRotation, _localScale);
    const Transform* parent = Parent();
    // The local matrix applies first, then the parent's, so the order of the factors matters.
    return parent != nullptr ? parent->LocalToWorldMatrix() * local : local;
}

Matrix4x4 Transform::WorldToLocalMatrix() const { return LocalToWorldMatrix().Inverse(); }

Vector3 Transform::TransformPoint(const Vector3& point) const
{
    return LocalToWorldMatrix().MultiplyPoint3x4(point);
}

Vector3 Transform::InverseTransformPoint(const Vector3& point) const
{
    return WorldToLocalMatrix().MultiplyPoint3x4(point);
}

Vector3 Transform::TransformDirection(const Vector3& direction) const { return Rotation() * direction; }

Vector3 Transform::InverseTransformDirection(const Vector3& direction) const
{
    return Quaternion::Inverse(Rotation()) * direction;
}

Vector3 Transform::TransformVector(const Vector3& vector) const
{
    return LocalToWorldMatrix().MultiplyVector(vector);
}

Vector3 Transform::InverseTransformVector(const Vector3& vector) const
{
    return WorldToLocalMatrix().MultiplyVector(vector);
}

void Transform::Translate(const Vector3& translation, Space relativeTo)
{
    // TransformDirection leaves scale out: a step of 1 along an own axis moves the object 1 world
    // unit even when its scale is 2.
    if (relativeTo == Space::Self)
        SetPosition(Position() + TransformDirection(translation));
    else
        SetPosition(Position() + translation);
}

void Transform::Rotate(const Vector3& eulerDegrees, Space relativeTo)
{
    const Quaternion turn = Quaternion::Euler(eulerDegrees);
    // Multiplying on the right turns about the object's own axes and needs no parent; multiplying
    // on the left turns about the world's axes, so it works on the world rotation.
    if (relativeTo == Space::Self)
        SetLocalRotation(_localRotation * turn);
    else
        SetRotation(turn * Rotation());
}

void Transform::Rotate(const Vector3& axis, float degrees, Space relativeTo)
{
    if (relativeTo == Space::Self)
        SetLocalRotation(_localRotation * Quaternion::AngleAxis(degrees, axis));
    else
        SetRotation(Quaternion::AngleAxis(degrees, axis) * Rotation());
}

void Transform::RotateAround(const Vector3& point, const Vector3& axis, float degrees)
{
    const Quaternion turn = Quaternion::AngleAxis(degrees, axis);
    // Rotates the offset from the pivot, then adds the pivot back. Half a turn about Y around
    // (1,0,0) takes (3,0,0) to (-1,0,0).
    SetPosition(point + turn * (Position() - point));
    SetRotation(turn * Rotation());
}

void Transform::LookAt(const Vector3& target, const Vector3& worldUp)
{
    const Vector3 forward = target - Position();
    // The length is squared, so this skips targets closer than about 1e-6 units, where no
    // direction can be derived.
    if (forward.SqrMagnitude() < 1e-12f) return;
    SetRotation(Quaternion::LookRotation(forward, worldUp));
}

void Transform::LookAt(const Transform& target, const Vector3& worldUp)
{
    LookAt(target.Position(), worldUp);
}

Transform::WorldPlacement Transform::GetWorldPlacement() const
{
    return {Position(), Rotation(), LossyScale()};
}

void Transform::SetWorldPlacement(const WorldPlacement& placement)
{
    // Each local value depends on the parent and the placement, not on the other two local values.
    SetRotation(placement.rotation);
    const Transform* parent = Parent();
    if (parent == nullptr)
    {
        _localScale = placement.lossyScale;
    }
    else
    {
        const Vector3 parentScale = parent->LossyScale();
        // A parent scale of 2 and a wanted world scale of 6 give a local 3. Where the parent's
        // scale is almost zero the division is skipped and the axis keeps its current local scale.
        for (int axis = 0; axis < 3; ++axis)
            if (std::fabs(parentScale[axis]) > 1e-12f)
                _localScale[axis] = placement.lossyScale[axis] / parentScale[axis];
    }
    SetPosition(placement.position);
}

void Transform::CopyLocalFrom(const Transform& other)
{
    _localPosition = other._localPosition;
    _localRotation = other._localRotation;
    _localScale = other._localScale;
}

}  // namespace vexa::platform
