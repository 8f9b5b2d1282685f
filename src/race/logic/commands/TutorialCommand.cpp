/*
 * Sends the tutorial message when its signal fires. The message takes no arguments, so this side
 * names neither a car nor a step to the server.
 */
#include "race/logic/commands/TutorialCommand.h"

#include "platform/ioc/DeclarationRegistry.h"
#include "platform/ioc/Declarations.h"
#include "race/logic/messages/PlayerRaceMessages.h"
#include "race/logic/RaceSignals.h"

namespace vexa::game::race::logic
{

void TutorialCommand::Execute() { Send(PlayerRaceMessages::Tutorial()); }

}  // namespace vexa::game::race::logic

VEXA_IOC_DECLARE("VEXA.Game.Race.Config")
{
    using namespace vexa::game::race::logic;
    declare.Fires<TutorialSignal, TutorialCommand>();
}
