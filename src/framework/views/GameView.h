#pragma once

#include "platform/core/GameObject.h"
#include "platform/core/Object.h"
#include "platform/core/RectTransform.h"
#include "platform/ioc/View.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/UiEvent.h"

namespace vexa::game
{

// Base of every mediated screen, overlay, dialog and list row: shows and hides the whole view through the
// canvas group on its own object and announces both. Nothing here animates: the fades act at once.
class GameView : public vexa::platform::View
{
public:
    GameView() = default;
    // A copy (an instance of a template) caches its own handles and starts visible.
    GameView(const GameView& other);

    vexa::platform::UiEvent<> OnShown;
    vexa::platform::UiEvent<> OnHidden;

    virtual void Show();
    virtual void Hide();
    // The duration is not used: the view shows or hides in the same call.
    virtual void FadeIn(float duration);
    virtual void FadeOut(float duration);

    // Moves the view to the end of its siblings, so that it draws above them.
    void BringToFront();

    // As last set by Show, Hide, FadeIn and FadeOut; true before any of them ran, whatever the canvas
    // group says.
    bool IsVisible() const { return _isVisible; }

    // The canvas group on the view's own object, added when there is none.
    vexa::platform::CanvasGroup& CanvasGroup();
    vexa::platform::GameObject& SceneObject();
    // Null when the view's object has no UI rectangle.
    vexa::platform::RectTransform* RectTransform();

protected:
    // Stops the view's routines, then the framework's step removes its mediator. Subclasses that override
    // it call this step last.
    void OnDestroy() override;

private:
    vexa::platform::Handle<vexa::platform::CanvasGroup> _canvasGroup;
    vexa::platform::Handle<vexa::platform::GameObject> _sceneObject;
    vexa::platform::Handle<vexa::platform::RectTransform> _rectTransform;
    bool _isVisible = true;
};

}  // namespace vexa::game
