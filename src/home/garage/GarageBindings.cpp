/*
 * Binds the garage's request and save holders and its two deck-saved signals as singletons, so
 * everyone injecting one from this injector shares the same instance.
 */
#include "home/garage/GarageBindings.h"

#include "home/garage/DeckRequests.h"
#include "home/garage/GarageSignals.h"
#include "home/garage/VehicleSaves.h"
#include "platform/ioc/Injector.h"

namespace vexa::game::home::garage
{

void GarageBindings::Bind(vexa::platform::Injector& injector)
{
    injector.Bind<DeckRequests>().ToSingleton();
    injector.Bind<VehicleSaves>().ToSingleton();
    injector.Bind<CardDeckSavedSignal>().ToSingleton();
    injector.Bind<PerkDeckSavedSignal>().ToSingleton();
}

}  // namespace vexa::game::home::garage
