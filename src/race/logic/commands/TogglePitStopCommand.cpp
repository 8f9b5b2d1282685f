/*
 * Turns a pit-stop toggle into one socket message made of the player's car id and the requested
 * state.
 */
#include "race/logic/commands/TogglePitStopCommand.h"

#include "platform/ioc/DeclarationRegistry.h"
#include "platform/ioc/Declarations.h"
#include "race/logic/messages/PlayerRaceMessages.h"
#include "race/logic/RaceSignals.h"

namespace vexa::game::race::logic
{

void TogglePitStopCommand::Execute()
{
    // The car id comes from the setup; without one nothing is sent.
    if (!RaceSetupModel) return;
    Send(PlayerRaceMessages::TogglePitStop(RaceSetupModel->PlayerCarId(), *IsOn));
}

}  // namespace vexa::game::race::logic

VEXA_IOC_DECLARE("VEXA.Game.Race.Config")
{
    using namespace vexa::game::race::logic;
    declare.Fires<TogglePitStopSignal, TogglePitStopCommand>();
}
