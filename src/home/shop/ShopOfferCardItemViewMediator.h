#pragma once

#include "data/MainSignals.h"
#include "data/rows/CardRows.h"
#include "data/rows/ShopRows.h"
#include "data/stores/IEntityModel.h"
#include "framework/assets/IAssetManager.h"
#include "framework/views/ItemMediator.h"
#include "home/shop/ShopOfferCardItemView.h"
#include "platform/ioc/Inject.h"

#include <memory>

namespace vexa::game::home::shop
{

// Shows a card slot with the player's copies of its card, again when a row of that card arrives.
class ShopOfferCardItemViewMediator
    : public ItemMediator<ShopOfferCardItemView, std::shared_ptr<OfferSlotEntity>>
{
public:
    vexa::platform::Inject<IAssetManager> AssetManager{this};
    vexa::platform::Inject<IEntityModel> AccountModel{this, ModelTypes::Account};
    vexa::platform::Inject<vexa::game::CollectionCardNotificationSignal> CardNotification{this};

    void OnRegister() override;
    void OnViewInitialized() override;
    void UpdateLocalization() override;

private:
    void Fill(const CollectionCardEntity* card);
    void OnCardChanged(std::shared_ptr<CollectionCardEntity> card);
};

}  // namespace vexa::game::home::shop
