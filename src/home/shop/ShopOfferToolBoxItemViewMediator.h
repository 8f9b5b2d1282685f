/*
 * Declares the mediator that joins a toolbox tile to the asset manager, the account's progression
 * row and the progression signal; it adds no state of its own beyond these injections.
 */
#pragma once

#include "data/MainSignals.h"
#include "data/rows/ShopRows.h"
#include "data/stores/IEntityModel.h"
#include "framework/assets/IAssetManager.h"
#include "framework/views/ItemMediator.h"
#include "home/shop/ShopOfferToolBoxItemView.h"
#include "platform/ioc/Inject.h"

#include <memory>

namespace vexa::game::home::shop
{

// Shows a toolbox slot at the player's league, which follows the pushed progression rows.
class ShopOfferToolBoxItemViewMediator
    : public ItemMediator<ShopOfferToolBoxItemView, std::shared_ptr<OfferSlotEntity>>
{
public:
    vexa::platform::Inject<IAssetManager> AssetManager{this};
    vexa::platform::Inject<IEntityModel> AccountModel{this, ModelTypes::Account};
    // Tested before use, so without the signal the league changes only through UpdateLocalization.
    vexa::platform::Inject<vexa::game::ProgressionNotificationSignal> ProgressionNotification{this};

    void OnRegister() override;
    void OnViewInitialized() override;
    void UpdateLocalization() override;
};

}  // namespace vexa::game::home::shop
