/*
 * Adds scale and sound feedback to Button's pointer events: a press sets the smaller scale at
 * once, a release starts a tween back to full size and a click plays the tap sound. Each pointer
 * handler runs Button's own handling first and stops there when the button is not interactable.
 * The press, the release and the destruction share _tweenId, through which a new press or the
 * destruction cancels the last spring-back.
 */
#include "framework/widgets/BouncyButton.h"

#include "platform/audio/SoundManager.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/RectTransform.h"
#include "platform/core/Transform.h"
#include "platform/tween/Easing.h"
#include "platform/tween/Tweens.h"

namespace vexa::game
{
using namespace vexa::platform;

void BouncyButton::Awake()
{
    Button::Awake();
    SetNavigation(NavigationMode::None);
    _rectTransform = GetComponent<RectTransform>();
}

void BouncyButton::OnDestroy()
{
    Tweens::Cancel(_tweenId);
    Button::OnDestroy();
}

Text* BouncyButton::Label()
{
    if (!_txtLabel) _txtLabel = GetComponentInChildren<Text>(true);
    return _txtLabel.Get();
}

void BouncyButton::SetLabel(std::string text)
{
    if (Text* label = Label()) label->SetText(std::move(text));
}

void BouncyButton::OnPointerDown(PointerEventData& eventData)
{
    Button::OnPointerDown(eventData);
    if (!IsInteractable()) return;
    // A spring-back still running from the last release would go on writing the scale and undo the
    // shrink set below.
    Tweens::Cancel(_tweenId);
    _tweenId = -1;
    GetTransform().SetLocalScale(Vector3(PressedScale, PressedScale, PressedScale));
}

void BouncyButton::OnPointerUp(PointerEventData& eventData)
{
    Button::OnPointerUp(eventData);
    if (!IsInteractable()) return;
    // OutBack runs past its target and returns, so the button grows from 0.9 to slightly over 1
    // and settles at 1 after 0.15 seconds.
    _tweenId = Tweens::Scale(GetGameObject(), Vector3::One(), ReleaseSeconds)
                   .SetEase(Ease::OutBack)
                   .SetOvershoot(ReleaseOvershoot)
                   .Id();
}

void BouncyButton::OnPointerClick(PointerEventData& eventData)
{
    Button::OnPointerClick(eventData);
    if (!IsInteractable()) return;
    if (SoundManager* sound = SoundManager::Find(Engine::Current())) sound->PlayEffect(TapSound);
}

}  // namespace vexa::game
