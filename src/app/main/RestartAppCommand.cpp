#include "app/main/RestartAppCommand.h"

#include "data/ApplicationState.h"
#include "data/ISocketService.h"
#include "framework/NLog.h"
#include "framework/Scenes.h"
#include "platform/ioc/CommandOptions.h"
#include "platform/ioc/DeclarationRegistry.h"
#include "platform/ioc/Declarations.h"

namespace vexa::game::main
{

void RestartAppCommand::Execute()
{
    if (ApplicationState::CurrentLoginState == LoginState::LoggingIn) return;
    NLog::Log("restarting: logging in again");
    if (TickController) TickController->StopTicking();
    if (auto socket = Injector ? Injector->TryGet<ISocketService>() : nullptr) socket->Disconnect();
    if (RemoteService) RemoteService->AbortAll();
    ApplicationState::IsPurchasing = false;
    ApplicationState::IsWatchingAd = false;
    ApplicationState::CurrentLoginState = LoginState::LoggingIn;
    if (SwitchContextSignal) SwitchContextSignal->Dispatch(Scenes::Login);
}

}  // namespace vexa::game::main

VEXA_IOC_DECLARE("VEXA.Game.Main.Config")
{
    using namespace vexa::game;
    declare.Fires<RestartAppSignal, main::RestartAppCommand>(vexa::platform::CommandOptions::CrossContext);
}
