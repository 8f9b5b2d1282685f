/*
 * Sends the chosen emoticon over the game socket, tagged with the player's car id from the race
 * setup; without a setup model nothing is sent.
 */
#include "race/logic/commands/SendEmoticonCommand.h"

#include "platform/ioc/DeclarationRegistry.h"
#include "platform/ioc/Declarations.h"
#include "race/logic/messages/PlayerRaceMessages.h"
#include "race/logic/RaceSignals.h"

namespace vexa::game::race::logic
{

void SendEmoticonCommand::Execute()
{
    if (!RaceSetupModel) return;
    Send(PlayerRaceMessages::SendEmoticon(RaceSetupModel->PlayerCarId(), *EmoticonId));
}

}  // namespace vexa::game::race::logic

VEXA_IOC_DECLARE("VEXA.Game.Race.Config")
{
    using namespace vexa::game::race::logic;
    declare.Fires<SendEmoticonSignal, SendEmoticonCommand>();
}
