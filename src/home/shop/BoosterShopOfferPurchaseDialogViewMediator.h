#pragma once

#include "app/modals/DialogMediator.h"
#include "data/MainValueObjects.h"
#include "data/rows/ShopRows.h"
#include "data/stores/IEntityModel.h"
#include "framework/assets/IAssetManager.h"
#include "home/shell/HomeSignals.h"
#include "home/shop/AntimatterSpending.h"
#include "home/shop/BoosterShopOfferPurchaseDialogView.h"
#include "platform/ioc/Inject.h"

#include <memory>

namespace vexa::game::home::shop
{

// Shows the booster written into "BoosterShopOfferPurchaseDialog" and activates it for its antimatter
// price; too little antimatter opens the shortfall dialog over it. Without a booster it closes at once.
class BoosterShopOfferPurchaseDialogViewMediator
    : public modals::DialogMediator<BoosterShopOfferPurchaseDialogView>
{
public:
    vexa::platform::Inject<IEntityModel> AccountModel{this, ModelTypes::Account};
    vexa::platform::Inject<IEntityModel> GameDataModel{this, ModelTypes::GameData};
    vexa::platform::Inject<IAssetManager> AssetManager{this};
    vexa::platform::Inject<LoadModalVo> ModalVo{this, "BoosterShopOfferPurchaseDialog"};
    vexa::platform::Inject<shell::ActivateBoosterSignal> ActivateBoosterSignal{this};

    void OnRegister() override;

private:
    void OnPurchase();

    std::shared_ptr<BoostEntity> _boost;
    AntimatterSpending _spending;
};

}  // namespace vexa::game::home::shop
