/*
 * Fetches the component's object and transform on first access; the copy constructor passes on
 * only the base, so a copy never inherits the source's cached pointers.
 */
#include "framework/views/CachedBehaviour.h"

namespace vexa::game
{
using namespace vexa::platform;

CachedBehaviour::CachedBehaviour(const CachedBehaviour& other)
    : Component(other)
{
}

GameObject& CachedBehaviour::SceneObject()
{
    if (_sceneObject.IsMissing()) _sceneObject = &GetGameObject();
    return *_sceneObject;
}

vexa::platform::Transform& CachedBehaviour::Transform()
{
    if (_transform == nullptr) _transform = &GetGameObject().GetTransform();
    return *_transform;
}

}  // namespace vexa::game
