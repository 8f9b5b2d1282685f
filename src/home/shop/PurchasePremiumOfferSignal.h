#pragma once

#include "platform/device/IStoreBilling.h"
#include "platform/ioc/Signal.h"

namespace vexa::game::home::shop
{

// Starts the platform store purchase of a real-money offer: the store product to buy.
class PurchasePremiumOfferSignal : public vexa::platform::Signal<vexa::platform::StoreProduct>
{
};

}  // namespace vexa::game::home::shop
