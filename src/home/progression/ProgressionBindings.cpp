#include "home/progression/ProgressionBindings.h"

#include "home/progression/ProgressionSignals.h"
#include "home/progression/ToolboxOpening.h"
#include "platform/ioc/Injector.h"

namespace vexa::game::home::progression
{

void ProgressionBindings::Bind(vexa::platform::Injector& injector)
{
    injector.Bind<OpenToolboxRequestFailedSignal>().ToSingleton();
    injector.Bind<ToolboxOpening>().ToSingleton();
}

}  // namespace vexa::game::home::progression
