#pragma once

#include "app/modals/DialogView.h"
#include "data/rows/ShopRows.h"
#include "framework/assets/IAssetManager.h"
#include "framework/localisation/DateTime.h"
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

// What the builder of dialog 42 hands over.
struct SpecialOfferInfoDialogViewParts
{
    ViewPart<vexa::platform::Text> OfferTitle;
    ViewPart<ConsumableItem> ConsumableItem0;
    ViewPart<ConsumableItem> ConsumableItem1;
    ViewPart<ConsumableItem> ConsumableItem2;
    ViewPart<vexa::platform::Text> TxtValue;
    ViewPart<vexa::platform::Image> SpAntimatter;
    ViewPart<vexa::platform::Image> SpCredits;
    ViewPart<vexa::platform::Text> TxtSpecialOffersTimerInfo;
    ViewPart<vexa::platform::Text> TxtBtnLabel;
    ViewPart<vexa::platform::Button> BtnPurchase;
};

// The special offer advertised on the main screen (scene 42): its contents as the shop's banner shows them,
// its discount, the time left, and the way to the shop.
class SpecialOfferInfoDialogView : public ViewWithParts<modals::DialogView, SpecialOfferInfoDialogViewParts>
{
public:
    using ViewWithParts::ViewWithParts;

    vexa::platform::UiEvent<> OnPurchase;

    void SetData(const std::shared_ptr<SpecialShopOfferEntity>& offer, const IAssetManager* assets);
    void UpdateLocalization(const SpecialShopOfferEntity& offer);
    void UpdateSpecialOfferTimer(TimeSpan remaining);

    SpecialOfferContents::Rows ContentRows() const;
    vexa::platform::Button* PurchaseButton() const { return Parts().BtnPurchase.Get(); }
    std::string OfferTitleText() const { return Parts().OfferTitle->GetText(); }
    std::string ValueText() const { return Parts().TxtValue->GetText(); }
    std::string TimerText() const { return Parts().TxtSpecialOffersTimerInfo->GetText(); }
    std::string ButtonText() const { return Parts().TxtBtnLabel->GetText(); }

protected:
    void Awake() override;
};

}  // namespace vexa::game::home::shop
