#include "home/shell/HomeContext.h"

#include "home/shell/EnterHomeContextCommand.h"
#include "home/shell/ExitHomeContextCommand.h"
#include "data/ApplicationState.h"
#include "data/MainSignals.h"
#include "platform/core/Time.h"
#include "platform/device/IPreferences.h"

namespace vexa::game::home::shell
{

void HomeContext::MapBindings()
{
    Scan("VEXA.Game.Home");
    Commands().Bind<EnterContextSignal, EnterHomeContextCommand>();
    Commands().Bind<ExitContextSignal, ExitHomeContextCommand>();
}

void HomeContext::Launch()
{
    Context::Launch();
    auto preferences = GetInjector().TryGet<vexa::platform::IPreferences>();
    const bool batterySafe = preferences != nullptr && preferences->GetString(BatterySafeModeKey) == "True";
    vexa::platform::Time::SetTargetFrameRate(batterySafe ? BatterySafeFrameRate : FrameRate);
    ApplicationState::ActiveContext = ContextType::Home;
    if (auto progress = GetInjector().TryGet<SceneLoadingProgressSignal>()) progress->Dispatch(1.0f);
}

}  // namespace vexa::game::home::shell
