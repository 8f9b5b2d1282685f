#pragma once

#include "data/rows/ShopRows.h"
#include "framework/views/LocalizedGameView.h"
#include "framework/views/ViewPart.h"
#include "framework/views/ViewWithParts.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiEvent.h"

#include <memory>
#include <string>

namespace vexa::game::home::shop
{

// What the builder of an antimatter pack tile hands over.
struct PremiumOfferItemParts
{
    ViewPart<vexa::platform::Button> BtnTile;
    ViewPart<vexa::platform::Text> TxtName;
    ViewPart<vexa::platform::Text> TxtAmount;
    ViewPart<vexa::platform::Text> TxtPrice;
};

// An antimatter pack bought with real money, at the store's price; without a store product it shows no
// price and takes no tap.
class PremiumOfferItem : public ViewWithParts<LocalizedGameView, PremiumOfferItemParts>
{
public:
    using ViewWithParts::ViewWithParts;

    vexa::platform::UiEvent<> OnClick;

    void SetData(std::shared_ptr<ShopOfferEntity> offer);
    void UpdateLocalization() override;

    std::shared_ptr<ShopOfferEntity> ShopOffer;

    vexa::platform::Button* TileButton() const { return Parts().BtnTile.Get(); }
    std::string NameText() const { return Parts().TxtName->GetText(); }
    std::string AmountText() const { return Parts().TxtAmount->GetText(); }
    std::string PriceText() const { return Parts().TxtPrice->GetText(); }

protected:
    void Awake() override;
};

}  // namespace vexa::game::home::shop
