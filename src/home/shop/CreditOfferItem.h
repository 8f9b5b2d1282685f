/*
 * Declares a tile that displays one credit pack and exposes the pack to its listener. The click
 * event carries no data, so the listener reads the pack through Offer().
 */
#pragma once

#include "data/rows/ShopRows.h"
#include "framework/views/LocalizedGameView.h"
#include "framework/views/ViewPart.h"
#include "framework/views/ViewWithParts.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiEvent.h"

#include <memory>
#include <optional>
#include <string>

namespace vexa::game::home::shop
{

// What the builder of a credit pack tile hands over.
struct CreditOfferItemParts
{
    ViewPart<vexa::platform::Button> BtnTile;
    ViewPart<vexa::platform::Image> ImgIcon;
    // Translated from the offer's name and written in capitals.
    ViewPart<vexa::platform::Text> TxtName;
    // The credits the pack gives.
    ViewPart<vexa::platform::Text> TxtAmount;
    // The cost in antimatter.
    ViewPart<vexa::platform::Text> TxtPrice;
};

// A credit pack bought with antimatter.
class CreditOfferItem : public ViewWithParts<LocalizedGameView, CreditOfferItemParts>
{
public:
    using ViewWithParts::ViewWithParts;

    // Raised by a tap on BtnTile, even before an offer is set, so listeners check Offer() first.
    vexa::platform::UiEvent<> OnClick;

    void SetData(std::shared_ptr<ShopOfferEntity> offer, std::optional<vexa::platform::Sprite> icon);
    // Rewrites name, amount and price from the stored offer; the icon stays as it is.
    void UpdateLocalization() override;

    // Null until SetData supplies an offer.
    const std::shared_ptr<ShopOfferEntity>& Offer() const { return _shopOffer; }
    vexa::platform::Button* TileButton() const { return Parts().BtnTile.Get(); }
    std::string NameText() const { return Parts().TxtName->GetText(); }
    std::string AmountText() const { return Parts().TxtAmount->GetText(); }
    std::string PriceText() const { return Parts().TxtPrice->GetText(); }

protected:
    void Awake() override;

private:
    // Shared ownership keeps the offer alive for later text updates and clicks.
    std::shared_ptr<ShopOfferEntity> _shopOffer;
};

}  // namespace vexa::game::home::shop
