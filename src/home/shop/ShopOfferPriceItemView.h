#pragma once

#include "framework/views/ItemView.h"
#include "framework/views/ViewPart.h"
#include "framework/views/ViewWithParts.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

#include <cstdint>
#include <string>

namespace vexa::game::home::shop
{

// What the builder of a price tag hands over.
struct ShopOfferPriceItemViewParts
{
    ViewPart<vexa::platform::Image> ImgPriceIcon;
    ViewPart<vexa::platform::Text> TxtPrice;
};

// A price tag in its currency's icon; a price of 0 reads as free.
class ShopOfferPriceItemView : public ViewWithParts<ItemView<std::int32_t>, ShopOfferPriceItemViewParts>
{
public:
    using ViewWithParts::ViewWithParts;

    void UpdateLocalization();

    std::string PriceText() const { return Parts().TxtPrice->GetText(); }
};

}  // namespace vexa::game::home::shop
