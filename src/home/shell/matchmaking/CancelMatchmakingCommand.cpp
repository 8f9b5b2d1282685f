/*
 * Runs on the cancel signal and clears the client side before it makes the server call, so the
 * player leaves the search whatever the answer. Either service may be absent; the call is made
 * regardless.
 */
#include "home/shell/matchmaking/CancelMatchmakingCommand.h"

#include "data/api/ApiCalls.h"
#include "home/shell/HomeSignals.h"
#include "platform/ioc/DeclarationRegistry.h"
#include "platform/ioc/Declarations.h"

namespace vexa::game::home::shell
{

void CancelMatchmakingCommand::Execute()
{
    if (OverlayManager) OverlayManager->Close({});
    if (auto socket = Injector ? Injector->TryGet<ISocketService>() : nullptr) socket->Disconnect();
    Call(ApiCalls::CancelMatchmaking);
}

}  // namespace vexa::game::home::shell

VEXA_IOC_DECLARE("VEXA.Game.Home.Config")
{
    using namespace vexa::game::home::shell;
    declare.Fires<CancelMatchmakingSignal, CancelMatchmakingCommand>();
}
