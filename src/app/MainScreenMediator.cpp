/*
 * Dispatches false on ShowLoadingOverlaySignal once the main screen is registered, which fades out
 * the overlay that entering Login requested.
 */
#include "app/MainScreenMediator.h"

#include "platform/ioc/DeclarationRegistry.h"
#include "platform/ioc/Declarations.h"

namespace vexa::game
{

void MainScreenMediator::OnRegister()
{
    if (ShowLoadingOverlaySignal) ShowLoadingOverlaySignal->Dispatch(false);
}

}  // namespace vexa::game

VEXA_IOC_DECLARE("VEXA.Game.Home.View")
{
    using namespace vexa::game;
    declare.Mediates<MainScreenMediator, MainScreen>();
}
