/*
 * Shows a message by running a fade-in, a slide and a timed routine side by side, then fades it
 * out. The tweens are tied to this object, so one Cancel clears the earlier ones before new ones
 * start.
 */
#include "app/modals/FloatingInfo.h"

#include "platform/core/GameObject.h"
#include "platform/core/RectTransform.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/CanvasGroup.h"

namespace vexa::game::modals
{
using vexa::platform::Handle;
using vexa::platform::Tweens;

void FloatingInfo::Awake()
{
    if (auto* text = GetGameObject().FindChild("TxtMessage"))
        _txtMessage = text->GetComponent<vexa::platform::Text>();
}

void FloatingInfo::ShowMessage(const std::string& message)
{
    if (vexa::platform::Text* text = _txtMessage.Get())
    {
        text->SetEnabled(true);
        text->SetText(message);
    }
    vexa::platform::GameObject& self = GetGameObject();
    Tweens::Cancel(self);
    // A handle, not a reference: the tween may step after the component is gone.
    Handle<vexa::platform::CanvasGroup> group = &CanvasGroup();
    Tweens::Value(&self, 0.0f, 1.0f, FadeInOutDuration, [group](float alpha) {
        if (group) group->SetAlpha(alpha);
    });
    if (vexa::platform::RectTransform* rect = RectTransform())
    {
        Handle<vexa::platform::RectTransform> target = rect;
        Tweens::Value(&self, StartPosY, TargetPosY, MoveUpDuration, [target](float y) {
            if (target) target->SetAnchoredPositionY(y);
        });
    }
    // Ends the previous message's wait. Otherwise a message shown 1.5 s after another would fade
    // after 0.5 s.
    StopAllRoutines();
    StartRoutine(HideAfterDelay());
}

void FloatingInfo::HideMessage()
{
    vexa::platform::GameObject& self = GetGameObject();
    Tweens::Cancel(self);
    Handle<vexa::platform::CanvasGroup> group = &CanvasGroup();
    // Starts from the current alpha, so hiding halfway through the fade-in does not jump.
    Tweens::Alpha(
        &self, [group] { return group ? group->Alpha() : 0.0f; },
        [group](float alpha) {
            if (group) group->SetAlpha(alpha);
        },
        0.0f, FadeInOutDuration);
}

vexa::platform::Routine FloatingInfo::HideAfterDelay()
{
    co_await _delay;
    HideMessage();
}

}  // namespace vexa::game::modals
