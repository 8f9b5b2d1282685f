/*
 * Passes a car's perk setup to the row it belongs to. Every mediator of this kind hears the same
 * signal and compares the message's car with the player's, so a row simply ignores a message for
 * the other side.
 */
#include "race/view/car/RacePerkItemListViewMediator.h"

#include "platform/ioc/DeclarationRegistry.h"
#include "platform/ioc/Declarations.h"
#include "race/logic/RaceSignals.h"

namespace vexa::game::race::view
{

void RacePerkItemListViewMediator::OnPerkSetup(const logic::PerkSetupStatsVo& perks)
{
    RacePerkItemListView* view = View.Get();
    // Without the setup model the message's side cannot be told, so it is dropped.
    if (view == nullptr || !RaceSetupModel) return;
    const bool players = perks.car_id == RaceSetupModel->PlayerCarId();
    // Both true or both false means a match: with player car 1, a message for car 0 is skipped by
    // the own row and shown by the other.
    if (players == view->IsOwn()) view->SetData(perks);
}

}  // namespace vexa::game::race::view

VEXA_IOC_DECLARE("VEXA.Game.Race.View.Car")
{
    using namespace vexa::game::race;
    using view::RacePerkItemListViewMediator;
    declare.Mediates<RacePerkItemListViewMediator, view::RacePerkItemListView>()
        .Listens<&RacePerkItemListViewMediator::OnPerkSetup, logic::PerkSetupSignal>();
}
