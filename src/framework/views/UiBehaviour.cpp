/*
 * Shows and hides a UI component through its canvas group, with the group, object and rectangle
 * looked up on first use, kept in handles and looked up again once ComponentCache reports them
 * gone.
 */
#include "framework/views/UiBehaviour.h"

#include "framework/views/ComponentCache.h"

namespace vexa::game
{
using namespace vexa::platform;

// Only the base is copied: handles taken over from `other` would still point at the original's
// object and components.
UiBehaviour::UiBehaviour(const UiBehaviour& other)
    : Component(other)
{
}

void UiBehaviour::Hide()
{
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
    if (ComponentCache::IsGone(_canvasGroup))
    {
        GameObject& object = SceneObject();
        vexa::platform::CanvasGroup* group = ComponentCache::FindLive<vexa::platform::CanvasGroup>(object);
        // Hide and Show rely on this: they use the group without a null check.
        if (group == nullptr) group = &object.AddComponent<vexa::platform::CanvasGroup>();
        _canvasGroup = group;
    }
    return *_canvasGroup;
}

GameObject& UiBehaviour::SceneObject()
{
    if (ComponentCache::IsGone(_sceneObject)) _sceneObject = &GetGameObject();
    return *_sceneObject;
}

vexa::platform::RectTransform* UiBehaviour::RectTransform()
{
    if (ComponentCache::IsGone(_rectTransform))
        _rectTransform = ComponentCache::FindLive<vexa::platform::RectTransform>(SceneObject());
    return _rectTransform.Get();
}

}  // namespace vexa::game
