#pragma once

#include "framework/views/ItemMediator.h"
#include "home/shop/ShopOfferPriceItemView.h"

#include <cstdint>

namespace vexa::game::home::shop
{

// Writes the price tag's price, again on a language change.
class ShopOfferPriceItemViewMediator : public ItemMediator<ShopOfferPriceItemView, std::int32_t>
{
public:
    void OnViewInitialized() override { UpdateLocalization(); }
    void UpdateLocalization() override;
};

}  // namespace vexa::game::home::shop
