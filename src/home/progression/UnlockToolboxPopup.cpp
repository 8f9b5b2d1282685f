/*
 * Forwards the popup's buttons as four events and switches between two exclusive offers, opening
 * now or starting the unlock. Awake writes the fixed captions; SetData then fills the content, and
 * one of the two SetTo methods picks the offer and may be called again while the popup is up. The
 * current offer has no field of its own: OffersOpen reads it back from the open button.
 */
#include "home/progression/UnlockToolboxPopup.h"

#include "framework/localisation/Translator.h"
#include "platform/core/GameObject.h"
#include "platform/tween/Easing.h"
#include "platform/tween/Tweens.h"

#include <string>

namespace vexa::game::home::progression
{

void UnlockToolboxPopup::Awake()
{
    const UnlockToolboxPopupParts& parts = Parts();
    ToolboxPopupContent& content = *parts.Content;
    content.Init(content.ContentBoostButton());
    parts.TxtBtnUnlock->SetText(Translator::GetTranslation("label_unlock"));
    parts.TxtOtherUnlock->SetText(Translator::GetTranslation("label_unlock_in_progress"));
    // Only the notice is reset here; which button shows is left to the SetTo methods.
    parts.TxtOtherUnlock->SetEnabled(false);
    Wire(content.OpenButton().OnClick, [this] { OnOpen.Invoke(); });
    Wire(parts.BtnUnlock->OnClick, [this] { OnUnlock.Invoke(); });
    Wire(content.ContentBoostButton().OnClick, [this] { OnBoostContent.Invoke(); });
    Wire(content.TimeBoostButton().OnClick, [this] { OnAdsale.Invoke(); });
    ViewWithParts::Awake();
}

void UnlockToolboxPopup::OnDestroy()
{
    if (HasParts())
        if (auto* hint = Parts().Hint.Get()) vexa::platform::Tweens::Cancel(hint->GetGameObject());
    ViewWithParts::OnDestroy();
}

void UnlockToolboxPopup::SetData(int slotIndex, const ToolboxEntity& toolboxData,
                                 const std::optional<vexa::platform::Sprite>& toolboxIcon,
                                 const ToolboxSlotEntity& toolboxSlot,
                                 const AdSaleRewardConfigEntity* adSaleRewardConfigEntity)
{
    Parts().Content->SetData(slotIndex, toolboxData, toolboxIcon, toolboxSlot, adSaleRewardConfigEntity);
}

void UnlockToolboxPopup::SetToOpenState(std::int32_t openCost)
{
    const UnlockToolboxPopupParts& parts = Parts();
    parts.TxtOtherUnlock->SetEnabled(true);
    parts.TxtOpenCost->SetText(std::to_string(openCost));
    // Both buttons are switched together, here and in SetToUnlockState, so that exactly one of
    // them is active.
    parts.Content->OpenButton().GetGameObject().SetActive(true);
    parts.BtnUnlock->GetGameObject().SetActive(false);
}

void UnlockToolboxPopup::SetToUnlockState()
{
    const UnlockToolboxPopupParts& parts = Parts();
    parts.TxtOtherUnlock->SetEnabled(false);
    parts.Content->OpenButton().GetGameObject().SetActive(false);
    parts.BtnUnlock->GetGameObject().SetActive(true);
}

bool UnlockToolboxPopup::OffersOpen() const
{
    // This is the button's own flag, so the answer does not depend on whether its parents are
    // active.
    return Parts().Content->OpenButton().GetGameObject().ActiveSelf();
}

void UnlockToolboxPopup::ShowHint()
{
    vexa::platform::RectTransform& hint = *Parts().Hint;
    hint.GetGameObject().SetActive(true);
    // The bounce starts from the arrow's current height, not a remembered one: from 10 it aims for
    // 34. A second call during a bounce would start from a shifted height, so call this once per
    // popup.
    vexa::platform::Tweens::MoveAnchoredY(hint, hint.AnchoredPosition().y + HintBounce, HintSeconds)
        .SetEase(vexa::platform::Ease::Punch)
        .SetLoopRestart();
}

}  // namespace vexa::game::home::progression
