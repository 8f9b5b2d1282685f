/*
 * Shows and hides a view by writing alpha, interactability and raycast blocking to one canvas
 * group, then raising the matching event. The flag and the group are set before the event, so a
 * listener already reads the new state. Handles are filled on first use and looked up again once
 * their target is missing or being destroyed.
 */
#include "framework/views/GameView.h"

#include "framework/views/ComponentCache.h"

namespace vexa::game
{
using namespace vexa::platform;

// Only the base is copied; the events, handles and flag are default-constructed, so a copy does
// not drive the original's canvas group.
GameView::GameView(const GameView& other)
    : View(other)
{
}

void GameView::Show()
{
    _isVisible = true;
    BringToFront();
    vexa::platform::CanvasGroup& group = CanvasGroup();
    group.SetAlpha(1.0f);
    group.SetInteractable(true);
    group.SetBlocksRaycasts(true);
    OnShown.Invoke();
}

void GameView::Hide()
{
    _isVisible = false;
    vexa::platform::CanvasGroup& group = CanvasGroup();
    group.SetAlpha(0.0f);
    group.SetInteractable(false);
    group.SetBlocksRaycasts(false);
    OnHidden.Invoke();
}

void GameView::FadeIn(float /*duration*/)
{
    _isVisible = true;
    BringToFront();
    vexa::platform::CanvasGroup& group = CanvasGroup();
    group.SetInteractable(true);
    group.SetBlocksRaycasts(true);
    group.SetAlpha(1.0f);
    OnShown.Invoke();
}

// Goes through the virtual Hide, so a subclass's override runs here too, whereas FadeIn does not
// call Show.
void GameView::FadeOut(float /*duration*/) { Hide(); }

void GameView::BringToFront() { SceneObject().SetAsLastSibling(); }

vexa::platform::CanvasGroup& GameView::CanvasGroup()
{
    if (ComponentCache::IsGone(_canvasGroup))
    {
        GameObject& object = SceneObject();
        vexa::platform::CanvasGroup* group = ComponentCache::FindLive<vexa::platform::CanvasGroup>(object);
        // A group already being destroyed does not count, so a new one is added even while the old
        // one lingers.
        if (group == nullptr) group = &object.AddComponent<vexa::platform::CanvasGroup>();
        _canvasGroup = group;
    }
    return *_canvasGroup;
}

GameObject& GameView::SceneObject()
{
    if (ComponentCache::IsGone(_sceneObject)) _sceneObject = &GetGameObject();
    return *_sceneObject;
}

vexa::platform::RectTransform* GameView::RectTransform()
{
    if (ComponentCache::IsGone(_rectTransform))
        _rectTransform = ComponentCache::FindLive<vexa::platform::RectTransform>(SceneObject());
    // A failed search leaves the handle empty, so the next call searches again.
    return _rectTransform.Get();
}

void GameView::OnDestroy()
{
    StopAllRoutines();
    View::OnDestroy();
}

}  // namespace vexa::game
