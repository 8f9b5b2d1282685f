/*
 * Sends the GetSeasonReward remote call whenever GetSeasonRewardSignal fires; the declaration
 * block registers that pairing under the name VEXA.Game.Home.Config.
 */
#include "home/shell/GetSeasonRewardCommand.h"

#include "data/api/ApiCalls.h"
#include "home/shell/HomeSignals.h"
#include "platform/ioc/DeclarationRegistry.h"
#include "platform/ioc/Declarations.h"

namespace vexa::game::home::shell
{

void GetSeasonRewardCommand::Execute() { Call(ApiCalls::GetSeasonReward); }

}  // namespace vexa::game::home::shell

VEXA_IOC_DECLARE("VEXA.Game.Home.Config")
{
    using namespace vexa::game::home::shell;
    declare.Fires<GetSeasonRewardSignal, GetSeasonRewardCommand>();
}
