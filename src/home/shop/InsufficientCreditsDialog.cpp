/*
 * Shows the credits shortfall with a translated text and title and passes taps on the pay button
 * to OnCompensate; the price text is left alone until SetData writes it.
 */
#include "home/shop/InsufficientCreditsDialog.h"

#include "framework/localisation/Translator.h"

namespace vexa::game::home::shop
{

void InsufficientCreditsDialog::Awake()
{
    if (HasParts())
    {
        const InsufficientCreditsDialogParts& parts = Parts();
        Wire(parts.BtnCompensate->OnClick, [this] { OnCompensate.Invoke(); });
        parts.TxtInfo->SetText(Translator::GetTranslation().text_insufficient_credits);
    }
    DialogView::Awake();
    SetTitle(Translator::GetTranslation().label_insufficient_credits);
}

void InsufficientCreditsDialog::SetData(std::int32_t cost)
{
    // Digits are grouped and decimals dropped, so 12500 reads as 12,500 where the comma separates
    // groups.
    Parts().TxtCompensateCost->SetText(Translator::Format("{0:n0}", cost));
}

void InsufficientCreditsDialog::HideCompensation()
{
    Parts().BtnCompensate->GetGameObject().SetActive(false);
}

}  // namespace vexa::game::home::shop
