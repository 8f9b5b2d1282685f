/*
 * Declares the mediator behind the toolbox content of the purchase dialog, with access to the
 * account and game data models, the asset manager and the progression signal.
 */
#pragma once

#include "data/MainSignals.h"
#include "data/rows/ShopRows.h"
#include "data/rows/ToolboxQuestRows.h"
#include "data/stores/IEntityModel.h"
#include "framework/assets/IAssetManager.h"
#include "framework/views/ItemMediator.h"
#include "home/shop/ShopOfferPurchaseToolBoxItemView.h"
#include "platform/ioc/Inject.h"

#include <cstdint>
#include <memory>

namespace vexa::game::home::shop
{

// Shows the box of the daily toolbox offer at the player's league, again when the league changes.
class ShopOfferPurchaseToolBoxItemViewMediator
    : public ItemMediator<ShopOfferPurchaseToolBoxItemView, std::shared_ptr<OfferSlotEntity>>
{
public:
    // Both models share one interface, and only the ModelTypes key tells the two injections apart,
    // so swapped keys would still compile.
    vexa::platform::Inject<IEntityModel> AccountModel{this, ModelTypes::Account};
    vexa::platform::Inject<IEntityModel> GameDataModel{this, ModelTypes::GameData};
    vexa::platform::Inject<IAssetManager> AssetManager{this};
    vexa::platform::Inject<vexa::game::ProgressionNotificationSignal> ProgressionNotification{this};

    void OnRegister() override;
    void OnViewInitialized() override;
    void UpdateLocalization() override;

private:
    void Show(std::int32_t rewardLevel);

    // Shared ownership keeps the row alive here even if its store lets go.
    std::shared_ptr<ToolboxEntity> _toolbox;
};

}  // namespace vexa::game::home::shop
