/*
 * Turns a fired SetReceiveInviteMessagesSignal into one server call: the declaration at the end
 * binds signal to command, and Execute sends the payload under the Active key.
 */
#include "home/shell/account/SetReceiveInviteMessagesCommand.h"

#include "data/api/ApiCalls.h"
#include "data/api/EntityParamKeys.h"
#include "home/shell/HomeSignals.h"
#include "platform/ioc/DeclarationRegistry.h"
#include "platform/ioc/Declarations.h"

namespace vexa::game::home::shell
{

void SetReceiveInviteMessagesCommand::Execute()
{
    CallParameters parameters = CallParameters::object();
    // The payload is dereferenced unchecked, so it must be set before Execute.
    parameters[std::string(EntityParamKeys::Active)] = *Active;
    Call(ApiCalls::ReceiveInviteMessages, parameters);
}

}  // namespace vexa::game::home::shell

VEXA_IOC_DECLARE("VEXA.Game.Home.Config")
{
    using namespace vexa::game::home::shell;
    declare.Fires<SetReceiveInviteMessagesSignal, SetReceiveInviteMessagesCommand>();
}
