/*
 * Runs the shared entry step, then marks the global login state as LoggedIn.
 */
#include "app/EnterHomeContextCommand.h"

#include "data/ApplicationState.h"

namespace vexa::game
{

void EnterHomeContextCommand::Execute()
{
    EnterContextCommand::Execute();
    ApplicationState::CurrentLoginState = LoginState::LoggedIn;
}

}  // namespace vexa::game
