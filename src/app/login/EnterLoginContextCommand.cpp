#include "app/login/EnterLoginContextCommand.h"

#include "data/ApplicationState.h"

namespace vexa::game::login
{

void EnterLoginContextCommand::Execute()
{
    contexts::EnterContextCommand::Execute();
    ShowLoadingOverlaySignal->Dispatch(true);
    ApplicationState::CurrentLoginState = LoginState::LoggingIn;
    LoginSignal->Dispatch();
}

}  // namespace vexa::game::login
