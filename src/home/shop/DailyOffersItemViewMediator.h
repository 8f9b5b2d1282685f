#pragma once

#include "framework/views/ItemMediator.h"
#include "home/shell/HomeSignals.h"
#include "home/shell/ITimerManager.h"
#include "home/shop/DailyOffersItemView.h"
#include "platform/ioc/Inject.h"

#include <cstdint>

namespace vexa::game::home::shop
{

// Builds the daily offers and counts down to their change, when the offers are fetched again. One
// countdown at a time.
class DailyOffersItemViewMediator : public ItemMediator<DailyOffersItemView, OfferSlotList>
{
public:
    vexa::platform::Inject<shell::ITimerManager> TimerManager{this};
    vexa::platform::Inject<shell::GetShopOffersSignal> GetShopOffersSignal{this};

    void OnViewInitialized() override;
    void OnRemove() override;

private:
    void RemoveTimer();

    std::int32_t _timerId = 0;
};

}  // namespace vexa::game::home::shop
