/*
 * Passes the signal's car, power-up and area on to the server in one message. The car id comes
 * from the payload and not from the race setup, so it can name any car.
 */
#include "race/logic/debug/DebugTriggerPowerUpCommand.h"

#if VEXA_DEVELOPER_BUILD

#include "platform/ioc/DeclarationRegistry.h"
#include "platform/ioc/Declarations.h"
#include "race/logic/messages/PlayerRaceMessages.h"
#include "race/logic/RaceSignals.h"

namespace vexa::game::race::logic
{

void DebugTriggerPowerUpCommand::Execute()
{
    Send(PlayerRaceMessages::DebugTriggerPowerUp(*CarId, *PowerUpId, *AreaV));
}

}  // namespace vexa::game::race::logic

VEXA_IOC_DECLARE("VEXA.Game.Race.Config")
{
    using namespace vexa::game::race::logic;
    declare.Fires<DebugTriggerPowerUpSignal, DebugTriggerPowerUpCommand>();
}

#endif
