#pragma once

#include "framework/views/ScreenMediator.h"
#include "home/shell/HomeSignals.h"
#include "home/shop/PremiumOfferItem.h"
#include "platform/ioc/Inject.h"

namespace vexa::game::home::shop
{

// Buys the tile's antimatter pack through the platform store.
class PremiumOfferMediator : public ScreenMediator<PremiumOfferItem>
{
public:
    vexa::platform::Inject<shell::PurchasePremiumOfferSignal> PurchasePremiumOfferSignal{this};

    void OnRegister() override;

private:
    void OnClicked();
};

}  // namespace vexa::game::home::shop
