#pragma once

#include "data/rows/ShopRows.h"
#include "framework/assets/IAssetManager.h"
#include "framework/views/LocalizedGameView.h"
#include "framework/views/ViewPart.h"
#include "framework/views/ViewWithParts.h"
#include "home/shop/ConsumableItem.h"
#include "home/shop/SpecialOfferContents.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiEvent.h"

#include <memory>
#include <string>

namespace vexa::game::home::shop
{

// What the builder of the special offer banner hands over.
struct SpecialShopOfferItemParts
{
    ViewPart<vexa::platform::Text> TxtTitle;
    ViewPart<ConsumableItem> ConsumableItem0;
    ViewPart<ConsumableItem> ConsumableItem1;
    ViewPart<ConsumableItem> ConsumableItem2;
    ViewPart<vexa::platform::Text> TxtValue;
    ViewPart<vexa::platform::Button> BtnPurchase;
    ViewPart<vexa::platform::Text> TxtPrice;
    // The small currency sprites beside the amounts.
    ViewPart<vexa::platform::Image> SpAntimatter;
    ViewPart<vexa::platform::Image> SpCredits;
};

// The shop's special offer banner: the offer's name, up to three content rows, its discount and the
// store's price on its purchase button.
class SpecialShopOfferItem : public ViewWithParts<LocalizedGameView, SpecialShopOfferItemParts>
{
public:
    using ViewWithParts::ViewWithParts;

    vexa::platform::UiEvent<> OnPurchase;

    void SetData(std::shared_ptr<SpecialShopOfferEntity> offer, const IAssetManager* assets);
    void UpdateLocalization() override;

    const std::shared_ptr<SpecialShopOfferEntity>& Offer() const { return _specialShopOffer; }
    SpecialOfferContents::Rows ContentRows() const;
    vexa::platform::Button* PurchaseButton() const { return Parts().BtnPurchase.Get(); }
    std::string TitleText() const { return Parts().TxtTitle->GetText(); }
    std::string ValueText() const { return Parts().TxtValue->GetText(); }
    std::string PriceText() const { return Parts().TxtPrice->GetText(); }

protected:
    void Awake() override;

private:
    std::shared_ptr<SpecialShopOfferEntity> _specialShopOffer;
};

}  // namespace vexa::game::home::shop
