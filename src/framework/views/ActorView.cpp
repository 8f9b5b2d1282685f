/*
 * Looks up the view's object and transform on first use; the copy constructor passes on only the
 * base, so a copy's caches start empty.
 */
#include "framework/views/ActorView.h"

namespace vexa::game
{
using namespace vexa::platform;

ActorView::ActorView(const ActorView& other)
    : View(other)
{
}

GameObject& ActorView::SceneObject()
{
    if (_sceneObject.IsMissing()) _sceneObject = &GetGameObject();
    return *_sceneObject;
}

vexa::platform::Transform& ActorView::Transform()
{
    if (_transform == nullptr) _transform = &GetGameObject().GetTransform();
    return *_transform;
}

}  // namespace vexa::game
