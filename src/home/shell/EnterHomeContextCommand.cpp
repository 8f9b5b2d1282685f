/*
 * Runs the shared context entry first, then marks the login state as LoggedIn.
 */
#include "home/shell/EnterHomeContextCommand.h"

#include "data/ApplicationState.h"

namespace vexa::game::home::shell
{

void EnterHomeContextCommand::Execute()
{
    contexts::EnterContextCommand::Execute();
    ApplicationState::CurrentLoginState = LoginState::LoggedIn;
}

}  // namespace vexa::game::home::shell
