#pragma once

#include "framework/views/ScreenMediator.h"
#include "home/shell/HomeSignals.h"
#include "home/shop/SpecialShopOfferItem.h"
#include "platform/ioc/Inject.h"

namespace vexa::game::home::shop
{

// Buys the banner's special offer through the platform store; an offer the store has no product for
// buys nothing.
class SpecialOfferItemMediator : public ScreenMediator<SpecialShopOfferItem>
{
public:
    vexa::platform::Inject<shell::PurchasePremiumOfferSignal> PurchasePremiumOfferSignal{this};

    void OnRegister() override;

private:
    void OnPurchase();
};

}  // namespace vexa::game::home::shop
