#include "home/shop/SpecialOfferInfoDialogView.h"

#include "framework/localisation/FormatUtils.h"
#include "framework/localisation/Translator.h"

namespace vexa::game::home::shop
{

void SpecialOfferInfoDialogView::Awake()
{
    if (HasParts())
    {
        Wire(Parts().BtnPurchase->OnClick, [this] { OnPurchase.Invoke(); });
        // The offer's name and discount come from the server: shown as they are, never as markup.
        Parts().OfferTitle->SetRichText(false);
        Parts().TxtValue->SetRichText(false);
    }
    DialogView::Awake();
    if (vexa::platform::Text* title = _txtTitle.Get()) title->SetRichText(false);
}

SpecialOfferContents::Rows SpecialOfferInfoDialogView::ContentRows() const
{
    const SpecialOfferInfoDialogViewParts& parts = Parts();
    return {parts.ConsumableItem0.Get(), parts.ConsumableItem1.Get(), parts.ConsumableItem2.Get()};
}

void SpecialOfferInfoDialogView::SetData(const std::shared_ptr<SpecialShopOfferEntity>& offer,
                                         const IAssetManager* assets)
{
    if (offer == nullptr) return;
    const SpecialOfferInfoDialogViewParts& parts = Parts();
    SetTitle(Translator::GetTranslation("label_special_offer_" + offer->name));
    SpecialOfferContents::Fill(ContentRows(), offer, assets, parts.SpAntimatter.Get(), parts.SpCredits.Get());
    UpdateLocalization(*offer);
}

void SpecialOfferInfoDialogView::UpdateLocalization(const SpecialShopOfferEntity& offer)
{
    const SpecialOfferInfoDialogViewParts& parts = Parts();
    parts.OfferTitle->SetText(Translator::GetTranslation("label_special_offer_" + offer.name));
    parts.TxtValue->SetText(
        Translator::Format(Translator::GetTranslation("label_shop_discount_value"), offer.discount));
    parts.TxtBtnLabel->SetText(Translator::GetTranslation("label_shop"));
    SpecialOfferContents::UpdateTexts(ContentRows(), offer);
}

void SpecialOfferInfoDialogView::UpdateSpecialOfferTimer(TimeSpan remaining)
{
    Parts().TxtSpecialOffersTimerInfo->SetText(Translator::Format(
        Translator::GetTranslation("text_shop_offer_ends_in"), FormatUtils::StampToHoursMinsSecs(remaining)));
}

}  // namespace vexa::game::home::shop
