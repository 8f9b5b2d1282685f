#pragma once

#include "data/rows/ShopRows.h"
#include "framework/assets/IAssetManager.h"
#include "framework/views/ItemMediator.h"
#include "home/shop/ShopOfferCurrencyItemView.h"
#include "platform/ioc/Inject.h"

#include <memory>

namespace vexa::game::home::shop
{

// Shows a currency slot with its currency's icon from the shop bundle.
class ShopOfferCurrencyItemViewMediator
    : public ItemMediator<ShopOfferCurrencyItemView, std::shared_ptr<OfferSlotEntity>>
{
public:
    // The purchase dialog shows the same content twice as large.
    static constexpr float TileScale = 1.0f;
    static constexpr float PurchaseScale = 2.0f;

    vexa::platform::Inject<IAssetManager> AssetManager{this};

    void OnViewInitialized() override;
    void UpdateLocalization() override;
};

}  // namespace vexa::game::home::shop
