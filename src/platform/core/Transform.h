#pragma once

#include "platform/math/Matrix4x4.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"

namespace vexa::platform
{

class GameObject;

// The frame a direction or rotation is given in.
enum class Space
{
    World,
    Self,
};

// Position, rotation and scale of a GameObject, relative to its parent's transform. Every GameObject owns
// exactly one; the hierarchy itself lives in GameObject, and world values are computed from it on demand,
// so they are always current after a re-parent.
class Transform
{
public:
    explicit Transform(GameObject& owner);
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    GameObject& GetGameObject() const { return *_owner; }
    // The parent's transform, or none for a root.
    Transform* Parent() const;
    // Forwards to GameObject::SetParent.
    void SetParent(Transform* parent, bool worldPositionStays = true);

    // Local values, relative to the parent.
    const Vector3& LocalPosition() const { return _localPosition; }
    void SetLocalPosition(const Vector3& position) { _localPosition = position; }
    const Quaternion& LocalRotation() const { return _localRotation; }
    void SetLocalRotation(const Quaternion& rotation) { _localRotation = rotation.Normalized(); }
    const Vector3& LocalScale() const { return _localScale; }
    void SetLocalScale(const Vector3& scale) { _localScale = scale; }
    Vector3 LocalEulerAngles() const { return _localRotation.EulerAngles(); }
    void SetLocalEulerAngles(const Vector3& degrees) { _localRotation = Quaternion::Euler(degrees); }
    void SetLocalPositionAndRotation(const Vector3& position, const Quaternion& rotation);

    // World values.
    Vector3 Position() const;
    void SetPosition(const Vector3& position);
    Quaternion Rotation() const;
    void SetRotation(const Quaternion& rotation);
    void SetPositionAndRotation(const Vector3& position, const Quaternion& rotation);
    Vector3 EulerAngles() const { return Rotation().EulerAngles(); }
    void SetEulerAngles(const Vector3& degrees) { SetRotation(Quaternion::Euler(degrees)); }
    // The world scale as far as it can be written as one vector: under a rotated, non-uniformly scaled
    // parent the true world transform is skewed and this is an approximation.
    Vector3 LossyScale() const;

    // Unit axes of the object in world space. Setting forward turns the object with the world up kept up.
    Vector3 Forward() const { return Rotation() * Vector3::Forward(); }
    void SetForward(const Vector3& forward);
    Vector3 Right() const { return Rotation() * Vector3::Right(); }
    void SetRight(const Vector3& right);
    Vector3 Up() const { return Rotation() * Vector3::Up(); }
    void SetUp(const Vector3& up);

    Matrix4x4 LocalToWorldMatrix() const;
    Matrix4x4 WorldToLocalMatrix() const;

    // Points take position, rotation and scale into account; directions only rotation; vectors rotation
    // and scale.
    Vector3 TransformPoint(const Vector3& point) const;
    Vector3 InverseTransformPoint(const Vector3& point) const;
    Vector3 TransformDirection(const Vector3& direction) const;
    Vector3 InverseTransformDirection(const Vector3& direction) const;
    Vector3 TransformVector(const Vector3& vector) const;
    Vector3 InverseTransformVector(const Vector3& vector) const;

    // Moves by `translation`, read along the object's own axes (Self, ignoring scale) or the world's.
    void Translate(const Vector3& translation, Space relativeTo = Space::Self);
    // Turns by Euler angles about the object's own axes (Self) or the world's.
    void Rotate(const Vector3& eulerDegrees, Space relativeTo = Space::Self);
    void Rotate(const Vector3& axis, float degrees, Space relativeTo = Space::Self);
    // Orbits `point` about the world axis through it, turning the object by the same amount.
    void RotateAround(const Vector3& point, const Vector3& axis, float degrees);
    // Turns the forward axis towards `target`, the up axis as close to `worldUp` as that allows. Looking at
    // the object's own position changes nothing.
    void LookAt(const Vector3& target, const Vector3& worldUp = Vector3::Up());
    void LookAt(const Transform& target, const Vector3& worldUp = Vector3::Up());

    // What re-parenting with the world position kept must preserve.
    struct WorldPlacement
    {
        Vector3 position;
        Quaternion rotation;
        Vector3 lossyScale;
    };
    WorldPlacement GetWorldPlacement() const;
    // Sets the local values that give this placement under the current parent. Scale is matched per axis
    // and only where the parent's scale is not zero.
    void SetWorldPlacement(const WorldPlacement& placement);
    // Copies position, rotation and scale as local values; used when instantiating.
    void CopyLocalFrom(const Transform& other);

private:
    GameObject* _owner;
    Vector3 _localPosition;
    Quaternion _localRotation;
    Vector3 _localScale = Vector3::One();
};

}  // namespace vexa::platform
