#pragma once

#include "data/MainSignals.h"
#include "data/rows/CardRows.h"
#include "data/rows/ShopRows.h"
#include "data/stores/IEntityModel.h"
#include "framework/assets/IAssetManager.h"
#include "framework/views/ItemMediator.h"
#include "home/shop/ShopOfferPurchaseCardItemView.h"
#include "platform/ioc/Inject.h"

#include <memory>

namespace vexa::game::home::shop
{

// Shows the daily card offer with the player's card of it, again when a row of that card arrives.
class ShopOfferPurchaseCardItemViewMediator
    : public ItemMediator<ShopOfferPurchaseCardItemView, std::shared_ptr<OfferSlotEntity>>
{
public:
    vexa::platform::Inject<IAssetManager> AssetManager{this};
    vexa::platform::Inject<IEntityModel> AccountModel{this, ModelTypes::Account};
    vexa::platform::Inject<vexa::game::CollectionCardNotificationSignal> CardNotification{this};

    void OnRegister() override;
    void OnViewInitialized() override;
    void UpdateLocalization() override;

private:
    void Fill();

    std::shared_ptr<CollectionCardEntity> _collectionCard;
};

}  // namespace vexa::game::home::shop
