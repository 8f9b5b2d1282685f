/*
 * Sends the payload's tag as the only parameter of a remote call and leaves the reply to the base
 * class.
 */
#include "home/team/commands/RemoveFriendCommand.h"

#include "data/api/ApiCalls.h"
#include "data/api/EntityParamKeys.h"
#include "home/shell/HomeSignals.h"
#include "platform/ioc/DeclarationRegistry.h"
#include "platform/ioc/Declarations.h"

namespace vexa::game::home::team
{

void RemoveFriendCommand::Execute()
{
    CallParameters parameters = CallParameters::object();
    // The friend is named by a tag string, not by a numeric id as in GetUserInfoCommand.
    parameters[std::string(EntityParamKeys::Tag)] = *UserTag;
    Call(ApiCalls::RemoveFriend, parameters);
}

}  // namespace vexa::game::home::team

VEXA_IOC_DECLARE("VEXA.Game.Home.Team.Config")
{
    using namespace vexa::game::home;
    declare.Fires<shell::RemoveFriendSignal, team::RemoveFriendCommand>();
}
