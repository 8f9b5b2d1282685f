/*
 * Requests the overlay and sets LoggingIn before LoginSignal goes out, so whatever handles that
 * signal already finds the state set.
 */
#include "app/EnterLoginContextCommand.h"

#include "data/ApplicationState.h"

namespace vexa::game
{

void EnterLoginContextCommand::Execute()
{
    EnterContextCommand::Execute();
    ShowLoadingOverlaySignal->Dispatch(true);
    ApplicationState::CurrentLoginState = LoginState::LoggingIn;
    LoginSignal->Dispatch();
}

}  // namespace vexa::game
