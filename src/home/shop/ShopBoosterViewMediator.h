#pragma once

#include "framework/views/ItemMediator.h"
#include "home/shop/ShopBoosterView.h"

namespace vexa::game::home::shop
{

// Builds the booster block from the delivered boosters.
class ShopBoosterViewMediator : public ItemMediator<ShopBoosterView, BoostList>
{
public:
    void OnViewInitialized() override;
};

}  // namespace vexa::game::home::shop
