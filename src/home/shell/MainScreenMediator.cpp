#include "home/shell/MainScreenMediator.h"

#include "platform/ioc/DeclarationRegistry.h"
#include "platform/ioc/Declarations.h"

namespace vexa::game::home::shell
{

void MainScreenMediator::OnRegister()
{
    if (ShowLoadingOverlaySignal) ShowLoadingOverlaySignal->Dispatch(false);
}

}  // namespace vexa::game::home::shell

VEXA_IOC_DECLARE("VEXA.Game.Home.View")
{
    using namespace vexa::game;
    declare.Mediates<home::shell::MainScreenMediator, home::shell::MainScreen>();
}
