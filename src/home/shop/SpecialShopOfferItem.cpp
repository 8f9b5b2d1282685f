#include "home/shop/SpecialShopOfferItem.h"

#include "framework/localisation/Translator.h"

namespace vexa::game::home::shop
{

void SpecialShopOfferItem::Awake()
{
    if (HasParts())
    {
        Wire(Parts().BtnPurchase->OnClick, [this] { OnPurchase.Invoke(); });
        // The offer's name and discount come from the server: shown as they are, never as markup.
        Parts().TxtTitle->SetRichText(false);
        Parts().TxtValue->SetRichText(false);
    }
    ViewWithParts::Awake();
}

SpecialOfferContents::Rows SpecialShopOfferItem::ContentRows() const
{
    const SpecialShopOfferItemParts& parts = Parts();
    return {parts.ConsumableItem0.Get(), parts.ConsumableItem1.Get(), parts.ConsumableItem2.Get()};
}

void SpecialShopOfferItem::SetData(std::shared_ptr<SpecialShopOfferEntity> offer, const IAssetManager* assets)
{
    _specialShopOffer = std::move(offer);
    if (_specialShopOffer == nullptr) return;
    const SpecialShopOfferItemParts& parts = Parts();
    parts.TxtPrice->SetText(_specialShopOffer->BillingProduct
                                ? _specialShopOffer->BillingProduct->LocalizedPriceText
                                : std::string{});
    SpecialOfferContents::Fill(ContentRows(), _specialShopOffer, assets, parts.SpAntimatter.Get(),
                               parts.SpCredits.Get());
    UpdateLocalization();
}

void SpecialShopOfferItem::UpdateLocalization()
{
    if (_specialShopOffer == nullptr) return;
    const SpecialShopOfferItemParts& parts = Parts();
    parts.TxtTitle->SetText(Translator::GetTranslation("label_special_offer_" + _specialShopOffer->name));
    parts.TxtValue->SetText(Translator::Format(Translator::GetTranslation("label_shop_discount_value"),
                                               _specialShopOffer->discount));
    SpecialOfferContents::UpdateTexts(ContentRows(), *_specialShopOffer);
}

}  // namespace vexa::game::home::shop
