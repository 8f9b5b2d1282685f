/*
 * Shows an antimatter pack's name, amount and store price on a tile. SetData keeps the offer and
 * writes the price, then leaves the other texts to UpdateLocalization, which can write them again
 * from the kept offer.
 */
#include "home/shop/PremiumOfferItem.h"

#include "framework/localisation/Translator.h"

namespace vexa::game::home::shop
{

void PremiumOfferItem::Awake()
{
    if (HasParts())
    {
        // The offer is checked at the tap, not at wiring, because SetData can set or replace it
        // later.
        Wire(Parts().BtnTile->OnClick, [this] {
            if (ShopOffer != nullptr && ShopOffer->BillingProduct) OnClick.Invoke();
        });
        Parts().TxtName->SetRichText(false);
    }
    ViewWithParts::Awake();
}

void PremiumOfferItem::SetData(std::shared_ptr<ShopOfferEntity> offer)
{
    ShopOffer = std::move(offer);
    Parts().TxtPrice->SetText(ShopOffer != nullptr && ShopOffer->BillingProduct
                                  ? ShopOffer->BillingProduct->LocalizedPriceText
                                  : std::string{});
    UpdateLocalization();
}

void PremiumOfferItem::UpdateLocalization()
{
    // Without an offer there is no name or amount to translate.
    if (ShopOffer == nullptr) return;
    Parts().TxtAmount->SetText(Translator::Format("{0:n0}", ShopOffer->hard));
    Parts().TxtName->SetText(Translator::ToUpper(
        Translator::GetTranslation(std::string(Translator::LabelPrefix) + ShopOffer->name)));
}

}  // namespace vexa::game::home::shop
