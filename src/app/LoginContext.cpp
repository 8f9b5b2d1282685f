#include "app/LoginContext.h"

#include "app/EnterLoginContextCommand.h"
#include "app/ExitContextCommand.h"
#include "app/LoginSignals.h"
#include "data/ApplicationState.h"
#include "data/MainSignals.h"

namespace vexa::game
{

void LoginContext::MapBindings()
{
    Scan("VEXA.Game.Login");
    Commands().Bind<EnterContextSignal, EnterLoginContextCommand>();
    Commands().Bind<ExitContextSignal, ExitContextCommand>();
    // A signal whose command the scan bound already has its instance; binding it again would replace it.
    if (!GetInjector().HasBinding<LoginSignal>()) GetInjector().Bind<LoginSignal>().ToSingleton();
    if (!GetInjector().HasBinding<InitSignal>()) GetInjector().Bind<InitSignal>().ToSingleton();
}

void LoginContext::Launch()
{
    Context::Launch();
    ApplicationState::ActiveContext = ContextType::Login;
}

}  // namespace vexa::game
