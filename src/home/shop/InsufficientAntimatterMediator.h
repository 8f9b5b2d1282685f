#pragma once

#include "app/modals/DialogMediator.h"
#include "data/MainValueObjects.h"
#include "data/stores/IEntityModel.h"
#include "data/stores/ServerModel.h"
#include "home/shell/HomeConstants.h"
#include "home/shell/HomeSignals.h"
#include "home/shop/InsufficientAntimatterDialog.h"
#include "platform/ioc/Inject.h"

namespace vexa::game::home::shop
{

// The way from the antimatter shortfall to the shop's antimatter section: it closes every dialog and moves
// the pager to the shop. While a rematch waits to start the shop cannot be reached, and the button goes.
class InsufficientAntimatterMediator : public modals::DialogMediator<InsufficientAntimatterDialog>
{
public:
    vexa::platform::Inject<IEntityModel> AccountModel{this, ModelTypes::Account};
    vexa::platform::Inject<IServerModel> ServerModel{this};
    vexa::platform::Inject<shell::ChangeScreenSignal> ChangeScreenSignal{this};
    vexa::platform::Inject<::vexa::game::ShopScreenVo> ShopScreenVo{this, shell::HomeConstants::ShopScreen};

    void OnRegister() override;

private:
    void OnOpenShop();
};

}  // namespace vexa::game::home::shop
