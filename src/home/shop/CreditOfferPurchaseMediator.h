#pragma once

#include "app/modals/DialogMediator.h"
#include "data/MainValueObjects.h"
#include "data/rows/ShopRows.h"
#include "data/stores/IEntityModel.h"
#include "framework/assets/IAssetManager.h"
#include "home/shell/HomeConstants.h"
#include "home/shell/HomeSignals.h"
#include "home/shop/AntimatterSpending.h"
#include "home/shop/CreditOfferPurchaseDialog.h"
#include "platform/ioc/Inject.h"

#include <memory>

namespace vexa::game::home::shop
{

// Shows the credit pack written into "OfferPopupVo" and buys it for its antimatter price; too little
// antimatter opens the shortfall dialog over it. A payload that is not an offer closes it at once.
class CreditOfferPurchaseMediator : public modals::DialogMediator<CreditOfferPurchaseDialog>
{
public:
    vexa::platform::Inject<IEntityModel> AccountModel{this, ModelTypes::Account};
    vexa::platform::Inject<IAssetManager> AssetManager{this};
    vexa::platform::Inject<LoadModalVo> ModalVo{this, shell::HomeConstants::OfferPopupVo};
    vexa::platform::Inject<shell::PurchaseShopOfferSignal> PurchaseShopOfferSignal{this};

    void OnRegister() override;

private:
    void OnPurchase();

    std::shared_ptr<ShopOfferEntity> _shopOffer;
    AntimatterSpending _spending;
};

}  // namespace vexa::game::home::shop
