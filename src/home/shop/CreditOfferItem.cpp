/*
 * Shows a credit pack as a tile and reports taps on it. SetData keeps the offer so that
 * UpdateLocalization can rewrite the texts later without being given it again.
 */
#include "home/shop/CreditOfferItem.h"

#include "framework/localisation/Translator.h"

namespace vexa::game::home::shop
{

void CreditOfferItem::Awake()
{
    if (HasParts())
    {
        Wire(Parts().BtnTile->OnClick, [this] { OnClick.Invoke(); });
        // The name is shown as plain text, so tags in it are not read as markup.
        Parts().TxtName->SetRichText(false);
    }
    ViewWithParts::Awake();
}

void CreditOfferItem::SetData(std::shared_ptr<ShopOfferEntity> offer,
                              std::optional<vexa::platform::Sprite> icon)
{
    _shopOffer = std::move(offer);
    Parts().ImgIcon->SetSprite(std::move(icon));
    Parts().ImgIcon->SetNativeSize();
    UpdateLocalization();
}

void CreditOfferItem::UpdateLocalization()
{
    // Nothing to translate until SetData has supplied an offer.
    if (_shopOffer == nullptr) return;
    Parts().TxtName->SetText(Translator::ToUpper(
        Translator::GetTranslation(std::string(Translator::LabelPrefix) + _shopOffer->name)));
    Parts().TxtAmount->SetText(Translator::Format("{0:n0}", _shopOffer->soft));
    Parts().TxtPrice->SetText(Translator::Format("{0:n0}", _shopOffer->price_hard));
}

}  // namespace vexa::game::home::shop
