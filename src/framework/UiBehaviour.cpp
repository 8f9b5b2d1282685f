/*
 * Shows and hides a UI object through its canvas group, and caches the object and two of its
 * components. Each accessor checks its cache first and looks again once the cached thing is gone.
 */
#include "framework/UiBehaviour.h"

namespace vexa::game
{
using namespace vexa::platform;

namespace
{
// A destroyed object lingers until the end of the frame; a cache treats it as gone from the request on.
template <typename T>
bool IsGone(const Handle<T>& cached)
{
    // The missing test must come first, since the second test dereferences the handle.
    return cached.IsMissing() || cached->IsDestroying();
}

template <typename T>
T* FindLive(const GameObject& object)
{
    // Skips components already being destroyed, which GetComponents can still return.
    for (T* component : object.GetComponents<T>())
        if (!component->IsDestroying()) return component;
    return nullptr;
}
}  // namespace

// The caches are not copied, so the copy finds its own object and components rather than the
// source's.
UiBehaviour::UiBehaviour(const UiBehaviour& other)
    : Component(other)
{
}

void UiBehaviour::Hide()
{
    // The object stays active; it is only transparent and lets pointer hits through.
    vexa::platform::CanvasGroup& group = CanvasGroup();
    group.SetAlpha(0.0f);
    group.SetBlocksRaycasts(false);
}

void UiBehaviour::Show()
{
    vexa::platform::CanvasGroup& group = CanvasGroup();
    group.SetAlpha(1.0f);
    group.SetBlocksRaycasts(true);
}

vexa::platform::CanvasGroup& UiBehaviour::CanvasGroup()
{
    if (IsGone(_canvasGroup))
    {
        GameObject& object = SceneObject();
        vexa::platform::CanvasGroup* group = FindLive<vexa::platform::CanvasGroup>(object);
        // Adds a group when no live one exists, so the reference returned is valid.
        if (group == nullptr) group = &object.AddComponent<vexa::platform::CanvasGroup>();
        _canvasGroup = group;
    }
    return *_canvasGroup;
}

GameObject& UiBehaviour::SceneObject()
{
    if (IsGone(_sceneObject)) _sceneObject = &GetGameObject();
    return *_sceneObject;
}

vexa::platform::RectTransform* UiBehaviour::RectTransform()
{
    // Unlike the canvas group, a missing RectTransform is not added: the caller gets null.
    if (IsGone(_rectTransform)) _rectTransform = FindLive<vexa::platform::RectTransform>(SceneObject());
    return _rectTransform.Get();
}

}  // namespace vexa::game
