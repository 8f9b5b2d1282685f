/*
 * Shows a credit pack for purchase and passes the button's tap on as OnPurchase. Awake writes the
 * texts that are the same for every pack, SetData those that depend on the offer.
 */
#include "home/shop/CreditOfferPurchaseDialog.h"

#include "framework/localisation/Translator.h"

namespace vexa::game::home::shop
{

void CreditOfferPurchaseDialog::Awake()
{
    if (HasParts())
    {
        const CreditOfferPurchaseDialogParts& parts = Parts();
        Wire(parts.BtnPurchase->OnClick, [this] { OnPurchase.Invoke(); });
        parts.TxtCreditsLabel->SetText(Translator::GetTranslation().label_credits);
    }
    DialogView::Awake();
    SetTitle(Translator::GetTranslation().label_buy_credits_pack);
}

void CreditOfferPurchaseDialog::SetData(const ShopOfferEntity& offer,
                                        std::optional<vexa::platform::Sprite> icon)
{
    const CreditOfferPurchaseDialogParts& parts = Parts();
    parts.ImgIcon->SetSprite(std::move(icon));
    // Follows SetSprite because the size is taken from the new sprite.
    parts.ImgIcon->SetNativeSize();
    // The server's name is only a key into the texts.
    parts.TxtName->SetText(Translator::GetTranslation(std::string(Translator::LabelPrefix) + offer.name));
    // The "n0" format groups thousands and drops decimals, so 12500 reads 12,500 where the comma
    // is the separator.
    parts.TxtAmount->SetText(Translator::Format("{0:n0}", offer.soft));
    parts.TxtPrice->SetText(Translator::Format("{0:n0}", offer.price_hard));
}

}  // namespace vexa::game::home::shop
