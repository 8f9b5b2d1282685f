#pragma once

#include "data/MainSignals.h"
#include "data/MainValueObjects.h"
#include "data/rows/ShopRows.h"
#include "data/stores/IEntityModel.h"
#include "data/stores/ServerModel.h"
#include "framework/assets/IAssetManager.h"
#include "framework/views/ItemMediator.h"
#include "framework/views/ModalManagers.h"
#include "home/shell/HomeSignals.h"
#include "home/shell/ITimerManager.h"
#include "home/shop/BoosterOfferItemView.h"
#include "platform/ioc/Inject.h"

#include <cstdint>
#include <memory>

namespace vexa::game::home::shop
{

// Fills a booster tile and, while the player's booster of its kind runs on the server's clock, counts
// down to its end, when the shop is fetched again. One countdown per tile: a new activation replaces it.
// A tap opens the booster's purchase, or while it runs what it does.
class BoosterOfferItemViewMediator : public ItemMediator<BoosterOfferItemView, std::shared_ptr<BoostEntity>>
{
public:
    static constexpr const char* PurchaseDialogVo = "BoosterShopOfferPurchaseDialog";
    static constexpr const char* InfoDialogVo = "BoosterShopOfferInfoDialog";

    vexa::platform::Inject<IAssetManager> AssetManager{this};
    vexa::platform::Inject<IEntityModel> AccountModel{this, ModelTypes::Account};
    vexa::platform::Inject<LoadModalVo> PurchaseModalVo{this, PurchaseDialogVo};
    vexa::platform::Inject<LoadModalVo> InfoModalVo{this, InfoDialogVo};
    vexa::platform::Inject<IDialogManager> DialogManager{this};
    vexa::platform::Inject<shell::ITimerManager> TimerManager{this};
    vexa::platform::Inject<IServerModel> ServerModel{this};
    vexa::platform::Inject<shell::GetShopOffersSignal> GetShopOffersSignal{this};
    vexa::platform::Inject<vexa::game::ActiveBoosterNotificationSignal> ActiveBoosterNotification{this};

    void OnRegister() override;
    void OnRemove() override;
    void OnViewInitialized() override;
    void UpdateLocalization() override;

private:
    std::shared_ptr<ActiveBoostEntity> FindActive() const;
    bool IsActive(const ActiveBoostEntity* active) const;
    void StartCountdown(const ActiveBoostEntity& active);
    void RemoveTimer();
    void OnActivated(std::shared_ptr<ActiveBoostEntity> active);
    void OnClicked();

    std::int32_t _timerId = 0;
};

}  // namespace vexa::game::home::shop
