/*
 * Binds the progression area's three shared objects as singletons, so whatever is resolved from
 * the same injector works on one signal, one toolbox opening and one running challenge.
 */
#include "home/progression/ProgressionBindings.h"

#include "home/progression/ProgressionSignals.h"
#include "home/progression/ToolboxOpening.h"
#include "home/progression/challenges/RunningChallenge.h"
#include "platform/ioc/Injector.h"

namespace vexa::game::home::progression
{

void ProgressionBindings::Bind(vexa::platform::Injector& injector)
{
    injector.Bind<OpenToolboxRequestFailedSignal>().ToSingleton();
    injector.Bind<ToolboxOpening>().ToSingleton();
    injector.Bind<RunningChallenge>().ToSingleton();
}

}  // namespace vexa::game::home::progression
