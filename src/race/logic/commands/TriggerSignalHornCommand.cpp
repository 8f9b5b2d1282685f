/*
 * Turns the horn signal into one socket message that names the player's car, whose id is read from
 * the race setup at the moment of sending.
 */
#include "race/logic/commands/TriggerSignalHornCommand.h"

#include "platform/ioc/DeclarationRegistry.h"
#include "platform/ioc/Declarations.h"
#include "race/logic/messages/PlayerRaceMessages.h"
#include "race/logic/RaceSignals.h"

namespace vexa::game::race::logic
{

void TriggerSignalHornCommand::Execute()
{
    // Without a setup there is no car id to send.
    if (!RaceSetupModel) return;
    Send(PlayerRaceMessages::TriggerSignalHorn(RaceSetupModel->PlayerCarId()));
}

}  // namespace vexa::game::race::logic

VEXA_IOC_DECLARE("VEXA.Game.Race.Config")
{
    using namespace vexa::game::race::logic;
    declare.Fires<TriggerSignalHornSignal, TriggerSignalHornCommand>();
}
