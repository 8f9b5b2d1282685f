#pragma once

#include "app/modals/DialogView.h"
#include "data/rows/ShopRows.h"
#include "framework/views/ViewPart.h"
#include "framework/views/ViewWithParts.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/UiEvent.h"

#include <memory>

namespace vexa::game::home::shop
{

class ShopOfferPriceItemView;

// What the builder of dialog 30 hands over.
struct DailyShopOfferPurchaseDialogViewParts
{
    ViewPart<vexa::platform::GameObject> RectContentInfo;
    ViewPart<vexa::platform::GameObject> RectContentOfferPrice;
    ViewPart<vexa::platform::Button> BtnPurchase;
};

// Buys a daily offer (scene 30): its content in a larger form and its price.
class DailyShopOfferPurchaseDialogView
    : public ViewWithParts<modals::DialogView, DailyShopOfferPurchaseDialogViewParts>
{
public:
    using ViewWithParts::ViewWithParts;

    vexa::platform::UiEvent<> OnPurchase;

    // A missing template shows nothing in its place.
    void SetData(const std::shared_ptr<OfferSlotEntity>& slot,
                 const vexa::platform::GameObject* purchasePrefab,
                 const vexa::platform::GameObject* pricePrefab);
    void Purchased(bool purchased);

    vexa::platform::Button* PurchaseButton() const { return Parts().BtnPurchase.Get(); }
    vexa::platform::GameObject* Content() const;
    ShopOfferPriceItemView* PriceTag() const;

protected:
    void Awake() override;
};

}  // namespace vexa::game::home::shop
