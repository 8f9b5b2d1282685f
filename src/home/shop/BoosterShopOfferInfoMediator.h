#pragma once

#include "app/modals/DialogMediator.h"
#include "data/MainValueObjects.h"
#include "data/stores/IEntityModel.h"
#include "framework/assets/IAssetManager.h"
#include "home/shell/ITimerManager.h"
#include "home/shop/BoosterShopOfferInfoDialog.h"
#include "platform/ioc/Inject.h"

#include <cstdint>

namespace vexa::game::home::shop
{

// Shows the running booster written into "BoosterShopOfferInfoDialog" with its time left; without it the
// dialog closes at once.
class BoosterShopOfferInfoMediator : public modals::DialogMediator<BoosterShopOfferInfoDialog>
{
public:
    vexa::platform::Inject<IEntityModel> AccountModel{this, ModelTypes::Account};
    vexa::platform::Inject<IAssetManager> AssetManager{this};
    vexa::platform::Inject<LoadModalVo> ModalVo{this, "BoosterShopOfferInfoDialog"};
    vexa::platform::Inject<IEntityModel> GameDataModel{this, ModelTypes::GameData};
    vexa::platform::Inject<shell::ITimerManager> TimerManager{this};

    void OnRegister() override;
    void OnRemove() override;

private:
    std::int32_t _timerId = 0;
};

}  // namespace vexa::game::home::shop
