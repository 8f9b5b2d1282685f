/*
 * Fills the antimatter shortfall dialog with translated texts and passes taps on its shop button
 * to OnOpenShop. It starts with the button offered and the notice hidden, and HideAction swaps the
 * two.
 */
#include "home/shop/InsufficientAntimatterDialog.h"

#include "framework/localisation/Translator.h"

namespace vexa::game::home::shop
{

void InsufficientAntimatterDialog::Awake()
{
    if (HasParts())
    {
        const InsufficientAntimatterDialogParts& parts = Parts();
        Wire(parts.BtnShop->OnClick, [this] { OnOpenShop.Invoke(); });
        const LanguageAsset& texts = Translator::GetTranslation();
        parts.TxtInfo->SetText(texts.text_insufficient_antimatter);
        parts.TxtShopDeactivated->SetText(texts.label_shop_deactived);
        parts.TxtShopDeactivated->GetGameObject().SetActive(false);
        parts.LabelBtnShop->SetText(texts.label_buy_antimatter);
    }
    DialogView::Awake();
    SetTitle(Translator::GetTranslation().label_insufficient_antimatter);
}

// Call it after Awake, which hides the notice again, and only once the parts were handed over, as
// HasParts is not asked here.
void InsufficientAntimatterDialog::HideAction()
{
    const InsufficientAntimatterDialogParts& parts = Parts();
    parts.BtnShop->GetGameObject().SetActive(false);
    parts.TxtShopDeactivated->GetGameObject().SetActive(true);
}

}  // namespace vexa::game::home::shop
