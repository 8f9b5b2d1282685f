#include "app/login/LoginContext.h"

#include "app/login/EnterLoginContextCommand.h"
#include "app/contexts/ExitContextCommand.h"
#include "app/login/LoginSignals.h"
#include "data/ApplicationState.h"
#include "data/MainSignals.h"

namespace vexa::game::login
{

void LoginContext::MapBindings()
{
    Scan("VEXA.Game.Login");
    Commands().Bind<EnterContextSignal, EnterLoginContextCommand>();
    Commands().Bind<ExitContextSignal, contexts::ExitContextCommand>();
    // A signal whose command the scan bound already has its instance; binding it again would replace it.
    if (!GetInjector().HasBinding<LoginSignal>()) GetInjector().Bind<LoginSignal>().ToSingleton();
    if (!GetInjector().HasBinding<InitSignal>()) GetInjector().Bind<InitSignal>().ToSingleton();
}

void LoginContext::Launch()
{
    Context::Launch();
    ApplicationState::ActiveContext = ContextType::Login;
}

}  // namespace vexa::game::login
