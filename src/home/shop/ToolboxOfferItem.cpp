/*
 * Shows one toolbox offer as a clickable tile for one league. SetData keeps the offer and the
 * level, because UpdateLocalization builds the name and league texts from them whenever it is
 * called again.
 */
#include "home/shop/ToolboxOfferItem.h"

#include "framework/localisation/Translator.h"

namespace vexa::game::home::shop
{

void ToolboxOfferItem::Awake()
{
    if (HasParts())
    {
        Wire(Parts().BtnTile->OnClick, [this] { OnClick.Invoke(); });
        Parts().TxtToolboxType->SetRichText(false);
    }
    ViewWithParts::Awake();
}

// With prices {50, 80}, level 1 gives "80" and level 2 gives an empty text.
std::string ToolboxOfferItem::PriceText(const ShopOfferEntity& offer, std::int32_t rewardLevel)
{
    // The server lists a price per league; a league it has none for shows none rather than another's.
    if (rewardLevel < 0 || static_cast<std::size_t>(rewardLevel) >= offer.price_hard_by_league.size())
        return {};
    return std::to_string(offer.price_hard_by_league[static_cast<std::size_t>(rewardLevel)]);
}

void ToolboxOfferItem::SetData(std::shared_ptr<ShopOfferEntity> offer, std::int32_t rewardLevel,
                               std::optional<vexa::platform::Sprite> icon)
{
    _shopOffer = std::move(offer);
    _rewardLevel = rewardLevel;
    Parts().ImgIcon->SetSprite(std::move(icon));
    Parts().ImgIcon->SetNativeSize();
    Parts().TxtPrice->SetText(_shopOffer ? PriceText(*_shopOffer, rewardLevel) : std::string{});
    UpdateLocalization();
}

void ToolboxOfferItem::UpdateLocalization()
{
    // Without an offer there is no name to translate, so the type and league texts stay as they
    // are; the price has already been emptied by SetData.
    if (_shopOffer == nullptr) return;
    Parts().TxtToolboxType->SetText(
        Translator::GetTranslation(std::string(Translator::LabelPrefix) + _shopOffer->name));
    Parts().TxtLeague->SetText(
        Translator::Format(Translator::GetTranslation("label_league_number"), _rewardLevel));
}

}  // namespace vexa::game::home::shop
