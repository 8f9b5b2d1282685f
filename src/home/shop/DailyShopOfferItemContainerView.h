#pragma once

#include "data/rows/ShopRows.h"
#include "framework/views/ItemView.h"
#include "framework/views/ViewPart.h"
#include "framework/views/ViewWithParts.h"
#include "home/shop/ShopOfferPriceItemView.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"
#include "platform/ui/EventHandlers.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiEvent.h"

#include <memory>
#include <string>

namespace vexa::game::home::shop
{

// What the builder of a daily offer tile hands over.
struct DailyShopOfferItemContainerViewParts
{
    ViewPart<vexa::platform::GameObject> RectContentOffer;
    ViewPart<vexa::platform::GameObject> RectContentOfferPrice;
    ViewPart<vexa::platform::Image> ImgInactive;
    ViewPart<vexa::platform::Text> TxtPurchased;
};

// One daily offer slot: its content and price, or that it was bought. A bought slot, or one without a
// price to show, takes no tap.
class DailyShopOfferItemContainerView
    : public ViewWithParts<ItemView<std::shared_ptr<OfferSlotEntity>>, DailyShopOfferItemContainerViewParts>,
      public vexa::platform::IPointerClickHandler
{
public:
    using ViewWithParts::ViewWithParts;

    vexa::platform::UiEvent<> OnClick;

    // The content and price tag are made once from their templates and reused by later fills; a missing
    // template shows nothing.
    void SetData(const vexa::platform::GameObject* contentTemplate,
                 const vexa::platform::GameObject* priceTemplate);
    void UpdateLocalization();
    void OnPointerClick(vexa::platform::PointerEventData& eventData) override;

    bool Purchased() const { return Item != nullptr && Item->purchased; }
    bool ShowsInactive() const { return Parts().ImgInactive->GetGameObject().ActiveSelf(); }
    std::string PurchasedText() const;
    ShopOfferPriceItemView* PriceTag() const;
    vexa::platform::GameObject* Content() const { return _offerItemView.Get(); }

private:
    vexa::platform::Handle<vexa::platform::GameObject> _offerItemView;
    vexa::platform::Handle<vexa::platform::GameObject> _priceItemView;
};

}  // namespace vexa::game::home::shop
