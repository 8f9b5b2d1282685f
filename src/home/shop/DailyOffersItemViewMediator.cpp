/*
 * Fills the daily offers block from the slot list its view holds and counts down to the first
 * slot's expiry, passing the remaining time to the view and asking for the shop offers again at
 * the end.
 */
#include "home/shop/DailyOffersItemViewMediator.h"

#include "framework/views/OwnerLife.h"
#include "platform/ioc/DeclarationRegistry.h"
#include "platform/ioc/Declarations.h"

namespace vexa::game::home::shop
{

void DailyOffersItemViewMediator::OnViewInitialized()
{
    DailyOffersItemView* view = View.Get();
    if (view == nullptr || view->Item == nullptr) return;
    // Initialising again ends the earlier countdown, so that two do not feed one view.
    RemoveTimer();
    const auto& slots = *view->Item;
    if (!slots.empty() && TimerManager)
    {
        // The first slot's expiry counts for the whole block; without slots no countdown starts.
        _timerId = TimerManager->AddTimer(slots.front()->ExpiresDateTime,
                                          WhileAlive(this,
                                                     [this](TimeSpan remaining) {
                                                         if (DailyOffersItemView* shown = View.Get())
                                                             shown->UpdateOfferTimer(remaining);
                                                     }),
                                          WhileAlive(this, [this] {
                                              // Cleared before the dispatch, so RemoveTimer has no
                                              // ended timer left to remove.
                                              _timerId = 0;
                                              if (GetShopOffersSignal) GetShopOffersSignal->Dispatch();
                                          }));
    }
    view->SetData(slots);
}

void DailyOffersItemViewMediator::OnRemove()
{
    RemoveTimer();
    ItemMediator::OnRemove();
}

void DailyOffersItemViewMediator::RemoveTimer()
{
    if (_timerId > 0 && TimerManager) TimerManager->Remove(_timerId);
    _timerId = 0;
}

}  // namespace vexa::game::home::shop

VEXA_IOC_DECLARE("VEXA.Game.Home.View")
{
    using namespace vexa::game::home::shop;
    declare.Mediates<DailyOffersItemViewMediator, DailyOffersItemView>();
}
