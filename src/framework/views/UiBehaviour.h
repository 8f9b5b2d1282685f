#pragma once

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"
#include "platform/core/RectTransform.h"
#include "platform/ui/CanvasGroup.h"

namespace vexa::game
{

// Base of light UI parts that have no mediator (counters, badges, plain list rows): they can only show
// and hide themselves, by alpha and raycast blocking. Interactivity is left as it is.
class UiBehaviour : public vexa::platform::Component
{
public:
    UiBehaviour() = default;
    // A copy caches its own handles.
    UiBehaviour(const UiBehaviour& other);

    virtual void Hide();
    virtual void Show();

    // The canvas group on the component's own object, added when there is none.
    vexa::platform::CanvasGroup& CanvasGroup();
    vexa::platform::GameObject& SceneObject();
    // Null when the object has no UI rectangle.
    vexa::platform::RectTransform* RectTransform();

private:
    vexa::platform::Handle<vexa::platform::CanvasGroup> _canvasGroup;
    vexa::platform::Handle<vexa::platform::GameObject> _sceneObject;
    vexa::platform::Handle<vexa::platform::RectTransform> _rectTransform;
};

}  // namespace vexa::game
