#pragma once

#include "data/rows/ShopRows.h"
#include "framework/views/ItemView.h"
#include "framework/views/ViewPart.h"
#include "framework/views/ViewWithParts.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"
#include "platform/ui/Text.h"

#include <memory>
#include <string>

namespace vexa::game::home::shop
{

// What the builder of a currency slot's content hands over; the purchase dialog's content is the same.
struct ShopOfferCurrencyItemViewParts
{
    ViewPart<vexa::platform::Text> TxtType;
    ViewPart<vexa::platform::Text> TxtAmount;
    ViewPart<vexa::platform::GameObject> Content;
};

// A daily currency slot's content: the currency's icon, name and amount; also the purchase dialog's.
class ShopOfferCurrencyItemView
    : public ViewWithParts<ItemView<std::shared_ptr<OfferSlotEntity>>, ShopOfferCurrencyItemViewParts>
{
public:
    using ViewWithParts::ViewWithParts;

    // `icon` is the currency's icon template; a refill replaces the icon made before.
    void SetData(const vexa::platform::GameObject* icon, float contentScale);
    void UpdateLocalization();

    // The purchase dialog's content (the same view, twice as large).
    bool PurchaseContent = false;

    std::string AmountText() const { return Parts().TxtAmount->GetText(); }
    std::string TypeText() const { return Parts().TxtType->GetText(); }
    const vexa::platform::GameObject* IconObject() const { return _icon.Get(); }

private:
    vexa::platform::Handle<vexa::platform::GameObject> _icon;
};

}  // namespace vexa::game::home::shop
