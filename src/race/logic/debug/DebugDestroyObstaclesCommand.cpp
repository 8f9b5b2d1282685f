/*
 * Sends the obstacle removal request, which takes no arguments. The command and its signal binding
 * exist only where VEXA_DEVELOPER_BUILD is nonzero, so other builds have neither.
 */
#include "race/logic/debug/DebugDestroyObstaclesCommand.h"

#if VEXA_DEVELOPER_BUILD

#include "platform/ioc/DeclarationRegistry.h"
#include "platform/ioc/Declarations.h"
#include "race/logic/messages/PlayerRaceMessages.h"
#include "race/logic/RaceSignals.h"

namespace vexa::game::race::logic
{

void DebugDestroyObstaclesCommand::Execute() { Send(PlayerRaceMessages::DebugDestroyObstacles()); }

}  // namespace vexa::game::race::logic

VEXA_IOC_DECLARE("VEXA.Game.Race.Config")
{
    using namespace vexa::game::race::logic;
    declare.Fires<DebugDestroyObstaclesSignal, DebugDestroyObstaclesCommand>();
}

#endif
