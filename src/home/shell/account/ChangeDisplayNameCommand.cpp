/*
 * Sends the new display name to the server and dispatches the app restart from the completion
 * handler, so sending the request alone restarts nothing.
 */
#include "home/shell/account/ChangeDisplayNameCommand.h"

#include "data/api/ApiCalls.h"
#include "data/api/EntityParamKeys.h"
#include "data/MainSignals.h"
#include "home/shell/HomeSignals.h"
#include "platform/ioc/DeclarationRegistry.h"
#include "platform/ioc/Declarations.h"

namespace vexa::game::home::shell
{

void ChangeDisplayNameCommand::Execute()
{
    CallParameters parameters = CallParameters::object();
    parameters[std::string(EntityParamKeys::DisplayName)] = *NewName;
    Call(ApiCalls::ChangeDisplayName, parameters);
}

void ChangeDisplayNameCommand::OnCompleted(const EntityList& entities)
{
    // Held: the restart may end the context this command was fired in.
    const auto restart = RestartAppSignal.Shared();
    // The base class finishes with the returned entities first, because after the dispatch this
    // command's context may be gone.
    RemoteCommand::OnCompleted(entities);
    if (restart) restart->Dispatch();
}

}  // namespace vexa::game::home::shell

VEXA_IOC_DECLARE("VEXA.Game.Home.Config")
{
    using namespace vexa::game::home::shell;
    declare.Fires<ChangeDisplayNameSignal, ChangeDisplayNameCommand>();
}
