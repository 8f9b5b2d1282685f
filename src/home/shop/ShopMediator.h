#pragma once

#include "data/MainSignals.h"
#include "data/MainValueObjects.h"
#include "data/rows/AccountRows.h"
#include "data/rows/ShopRows.h"
#include "data/stores/IEntityModel.h"
#include "data/stores/ServerModel.h"
#include "framework/assets/IAssetManager.h"
#include "framework/views/ScreenMediator.h"
#include "home/shell/HomeConstants.h"
#include "home/shell/HomeSignals.h"
#include "home/shell/ITimerManager.h"
#include "home/shop/ShopScreen.h"
#include "platform/ioc/Inject.h"
#include "platform/ioc/SignalBase.h"

#include <any>
#include <cstdint>
#include <memory>
#include <vector>

namespace vexa::game::home::shell
{
enum class HomeScreens : std::int32_t;
}

namespace vexa::game::home::shop
{

// The shop screen's mediator. Before the first league it keeps the shop locked and fetches nothing; from
// then on it fetches the offers when the shop becomes the screen shown (its registration counts as that),
// sorts them into the sections and brings a section asked for into view. A new special offer slot fetches
// again at once while the shop is shown, else at its next visit; the banner counts down to the slot's end.
class ShopMediator : public ScreenMediator<ShopScreen>
{
public:
    vexa::platform::Inject<IEntityModel> AccountModel{this, ModelTypes::Account};
    vexa::platform::Inject<IAssetManager> AssetManager{this};
    vexa::platform::Inject<shell::GetShopOffersSignal> GetShopOffersSignal{this};
    vexa::platform::Inject<::vexa::game::ProgressionNotificationSignal> ProgressionNotificationSignal{this};
    vexa::platform::Inject<shell::ScreenChangedSignal> ScreenChangedSignal{this};
    vexa::platform::Inject<IServerModel> ServerModel{this};
    vexa::platform::Inject<shell::ITimerManager> TimerManager{this};
    vexa::platform::Inject<::vexa::game::ShopScreenVo> ShopScreenVo{this, shell::HomeConstants::ShopScreen};

    void OnRegister() override;
    void OnRemove() override;

    void OnShopOffersReceived(std::vector<std::shared_ptr<CardOfferSlotEntity>> cardOffers,
                              std::vector<std::shared_ptr<ShopOfferEntity>> shopOffers,
                              std::vector<std::shared_ptr<OfferSlotEntity>> dailyOffers,
                              std::vector<std::shared_ptr<BoostEntity>> boosterOffers);
    void OnShopOffersFailed();
    void OnSpecialShopOfferReceived(std::shared_ptr<SpecialShopOfferEntity> offer);
    void OnSpecialShopOfferSlotChanged(std::shared_ptr<SpecialShopOfferSlotEntity> slot);
    void OnChangeScreenSignal(shell::HomeScreens screen, std::any value);

    // A slot that still sells its offer: one, not bought, not over.
    static bool IsOnSale(const SpecialShopOfferSlotEntity* slot, DateTime serverNow);

private:
    void Register();
    void OnScreenChanged(shell::HomeScreens screen);
    void OnProgressionChanged(const std::shared_ptr<ProgressionEntity>& progression);
    void RequestOffers();
    void RemoveSpecialTimer();

    bool _isActiveScreen = false;
    bool _requestedShopOffers = false;
    std::int32_t _specialTimerId = 0;
    vexa::platform::SignalConnection _onScreenChanged;
    vexa::platform::SignalConnection _onProgression;
};

}  // namespace vexa::game::home::shop
