/*
 * Adds the overlay, the login state and the heartbeat to the common steps of entering a context.
 */
#include "app/maintenance/EnterMaintenanceContextCommand.h"

#include "data/ApplicationState.h"

namespace vexa::game::maintenance
{

void EnterMaintenanceContextCommand::Execute()
{
    contexts::EnterContextCommand::Execute();
    if (ShowLoadingOverlaySignal) ShowLoadingOverlaySignal->Dispatch(true);
    // Set before the ticking starts, so that a tick already finds the client logged in.
    ApplicationState::CurrentLoginState = LoginState::LoggedIn;
    if (TickController) TickController->StartTicking();
}

}  // namespace vexa::game::maintenance
