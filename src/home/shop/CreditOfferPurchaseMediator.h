#pragma once

#include "data/rows/ShopRows.h"
#include "data/stores/IEntityModel.h"
#include "home/shop/CreditOfferPurchaseDialog.h"
#include "home/shop/OfferPurchaseMediator.h"
#include "platform/ioc/Inject.h"

#include <memory>

namespace vexa::game::home::shop
{

// Shows the credit pack written into "OfferPopupVo" and buys it for its antimatter price; too little
// antimatter opens the shortfall dialog over it. A payload that is not an offer closes it at once.
class CreditOfferPurchaseMediator : public OfferPurchaseMediator<CreditOfferPurchaseDialog>
{
public:
    void OnRegister() override;

private:
    void OnPurchase();
};

}  // namespace vexa::game::home::shop
