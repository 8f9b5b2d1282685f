/*
 * Sends the refusal of an inbox message's offer, naming it by the message id alone. The
 * declaration at the end binds the command to its signal, and Execute needs the id payload filled
 * in.
 */
#include "home/team/commands/DeclineMessageActionCommand.h"

#include "data/api/ApiCalls.h"
#include "data/api/EntityParamKeys.h"
#include "home/shell/HomeSignals.h"
#include "platform/ioc/DeclarationRegistry.h"
#include "platform/ioc/Declarations.h"

namespace vexa::game::home::team
{

void DeclineMessageActionCommand::Execute()
{
    CallParameters parameters = CallParameters::object();
    parameters[std::string(EntityParamKeys::MessageId)] = *MessageId;
    Call(ApiCalls::DeclineMessageAction, parameters);
}

}  // namespace vexa::game::home::team

VEXA_IOC_DECLARE("VEXA.Game.Home.Team.Config")
{
    using namespace vexa::game::home;
    declare.Fires<shell::DeclineMessageActionSignal, team::DeclineMessageActionCommand>();
}
