/*
 * Draws one slot as a small state machine: Empty, Lock, Unlocking and Unlock each record the
 * state, switch the parts that differ and end in UpdateLocalization, which picks the caption from
 * that state. Fill stores the entity and picture without changing the state, so it has to run
 * before a box state method, whose final text update reads the level from that entity. The hint
 * arrow runs apart from the state and keeps its own resting height.
 */
#include "home/progression/ToolboxSlotWidget.h"

#include "framework/localisation/FormatUtils.h"
#include "framework/localisation/Translator.h"
#include "platform/tween/Easing.h"
#include "platform/tween/Tweens.h"

#include <string>

namespace vexa::game::home::progression
{

ToolboxSlotWidget::ToolboxSlotWidget(ToolboxSlotWidgetParts parts, int slotIndex)
    : ViewWithParts(std::move(parts))
    , _slotIndex(slotIndex)
{
}

void ToolboxSlotWidget::Awake()
{
    Wire(Parts().Btn->OnClick, [this] { OnClick.Invoke(); });
    // With the default state this writes the empty-slot caption, so the widget has text before a
    // state method runs.
    UpdateLocalization();
    ViewWithParts::Awake();
}

void ToolboxSlotWidget::OnDestroy()
{
    // The arrow's tween restarts without end, so it has to be cancelled before the object goes.
    if (HasParts())
        if (auto* hint = Parts().Hint.Get()) vexa::platform::Tweens::Cancel(hint->GetGameObject());
    ViewWithParts::OnDestroy();
}

void ToolboxSlotWidget::ResetUnlockingClip()
{
    vexa::platform::Animation& clip = *Parts().UnlockingAnimation;
    // Rewinding only moves the clip's time; sampling then applies the first frame to the animated
    // objects, and stopping comes last so that this pose stays.
    clip.Rewind();
    clip.Sample();
    clip.Stop();
}

void ToolboxSlotWidget::DeactivateAnimationObjects()
{
    // State methods call this after the clip reset, so both objects end up off whatever the
    // sampled frame set. No method of this class turns them back on.
    Parts().WhiteFill->SetActive(false);
    Parts().WhiteLine->SetActive(false);
}

void ToolboxSlotWidget::ShowTime(float anchoredX)
{
    vexa::platform::Text& time = *Parts().TxtRemainingTime;
    time.SetEnabled(true);
    if (vexa::platform::RectTransform* rect = time.GetRectTransform()) rect->SetAnchoredPositionX(anchoredX);
}

void ToolboxSlotWidget::Empty()
{
    const ToolboxSlotWidgetParts& parts = Parts();
    _slotState = ToolboxSlotState::Empty;
    ResetUnlockingClip();
    DeactivateAnimationObjects();
    // Fill reverses both this and the zero alpha below; a box state entered without Fill would
    // leave the slot unclickable and its picture hidden.
    parts.Btn->SetInteractable(false);
    parts.ImgBgUnlocked->SetEnabled(false);
    parts.TxtEmpty->SetEnabled(true);
    parts.TxtLabel->SetEnabled(false);
    parts.CntToolboxItem->SetAlpha(0.0f);
    UpdateLocalization();
}

void ToolboxSlotWidget::Fill(std::shared_ptr<ToolboxSlotEntity> toolbox,
                             const std::optional<vexa::platform::Sprite>& toolboxIcon)
{
    const ToolboxSlotWidgetParts& parts = Parts();
    _toolboxSlot = std::move(toolbox);
    parts.Btn->SetInteractable(true);
    parts.CntToolboxItem->SetAlpha(1.0f);
    parts.TxtEmpty->SetEnabled(false);
    parts.TxtRemainingTime->SetEnabled(true);
    parts.ImgToolbox->SetSprite(toolboxIcon);
    // The size is taken from the sprite, so this has to follow SetSprite.
    parts.ImgToolbox->SetNativeSize();
}

void ToolboxSlotWidget::Lock(TimeSpan unlockingTime)
{
    const ToolboxSlotWidgetParts& parts = Parts();
    _slotState = ToolboxSlotState::Locked;
    ResetUnlockingClip();
    DeactivateAnimationObjects();
    parts.ImgBgUnlocked->SetEnabled(false);
    parts.TxtLabel->SetEnabled(true);
    parts.TxtLeague->SetEnabled(true);
    ShowTime(LockedTimeX);
    parts.ImgTimer->SetEnabled(false);
    SetRemainingTime(unlockingTime);
    UpdateLocalization();
}

void ToolboxSlotWidget::Unlocking()
{
    const ToolboxSlotWidgetParts& parts = Parts();
    _slotState = ToolboxSlotState::Unlocking;
    // There is no reset here, so the clip plays on from where the last state method left it. The
    // method takes no time either: the text keeps its old value until SetRemainingTime is called.
    parts.UnlockingAnimation->Play();
    parts.ImgBgUnlocked->SetEnabled(false);
    parts.TxtLabel->SetEnabled(true);
    parts.TxtLeague->SetEnabled(true);
    ShowTime(UnlockingTimeX);
    parts.ImgTimer->SetEnabled(true);
    UpdateLocalization();
}

void ToolboxSlotWidget::Unlock()
{
    const ToolboxSlotWidgetParts& parts = Parts();
    _slotState = ToolboxSlotState::Unlocked;
    ResetUnlockingClip();
    DeactivateAnimationObjects();
    parts.ImgBgUnlocked->SetEnabled(true);
    parts.TxtLabel->SetEnabled(true);
    parts.TxtLeague->SetEnabled(false);
    // Fill turns this text on, so calling Fill after Unlock would bring the time back on an
    // openable box.
    parts.TxtRemainingTime->SetEnabled(false);
    UpdateLocalization();
}

void ToolboxSlotWidget::SetRemainingTime(TimeSpan remainingTime)
{
    Parts().TxtRemainingTime->SetText(FormatUtils::StampToHoursMinsSecs(remainingTime));
}

void ToolboxSlotWidget::ShowHint()
{
    vexa::platform::RectTransform& hint = *Parts().Hint;
    vexa::platform::GameObject& arrow = hint.GetGameObject();
    // Read once, before a tween has moved the arrow. Reading it mid-bounce, say 7 above a rest of
    // 10, would make 17 the new rest and let the arrow creep upwards.
    if (!_hintRestY) _hintRestY = hint.AnchoredPosition().y;
    if (arrow.ActiveSelf() && vexa::platform::Tweens::IsTweening(arrow)) return;
    hint.SetAnchoredPositionY(*_hintRestY);
    arrow.SetActive(true);
    // With a rest of 10 the target is 34. The loop runs until HideHint or OnDestroy cancels it.
    vexa::platform::Tweens::MoveAnchoredY(hint, *_hintRestY + HintBounce, HintSeconds)
        .SetEase(vexa::platform::Ease::Punch)
        .SetLoopRestart();
}

void ToolboxSlotWidget::HideHint()
{
    vexa::platform::RectTransform& hint = *Parts().Hint;
    // Cancelled before the height is restored, or a running tween could move the arrow again. If
    // it was never shown, no rest is recorded and the position is left alone.
    vexa::platform::Tweens::Cancel(hint.GetGameObject());
    if (_hintRestY) hint.SetAnchoredPositionY(*_hintRestY);
    hint.GetGameObject().SetActive(false);
}

void ToolboxSlotWidget::UpdateLocalization()
{
    const ToolboxSlotWidgetParts& parts = Parts();
    if (_toolboxSlot != nullptr)
        parts.TxtLeague->SetText(Translator::Format(Translator::GetTranslation("label_league_number"),
                                                    std::to_string(_toolboxSlot->level)));
    const auto upper = [](std::string_view key) {
        return Translator::ToUpper(Translator::GetTranslation(key));
    };
    switch (_slotState)
    {
        case ToolboxSlotState::Empty: parts.TxtEmpty->SetText(upper("label_empty_slot")); break;
        case ToolboxSlotState::Locked: parts.TxtLabel->SetText(upper("label_unlock")); break;
        case ToolboxSlotState::Unlocking: parts.TxtLabel->SetText(upper("label_open_now")); break;
        case ToolboxSlotState::Unlocked: parts.TxtLabel->SetText(upper("label_open")); break;
    }
}

}  // namespace vexa::game::home::progression
