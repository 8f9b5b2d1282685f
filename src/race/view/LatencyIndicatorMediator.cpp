/*
 * Passes each latency signal on to the readout; the declarations at the end tie the mediator to
 * its view and the handler to the signal.
 */
#include "race/view/LatencyIndicatorMediator.h"

#include "platform/ioc/DeclarationRegistry.h"
#include "platform/ioc/Declarations.h"
#include "race/logic/RaceSignals.h"

namespace vexa::game::race::view
{

void LatencyIndicatorMediator::OnLatency(std::int32_t milliseconds)
{
    // A value that arrives without a view is dropped.
    if (auto* view = View.Get()) view->SetLatency(milliseconds);
}

}  // namespace vexa::game::race::view

VEXA_IOC_DECLARE("VEXA.Game.Race.View")
{
    using namespace vexa::game::race;
    using view::LatencyIndicatorMediator;
    declare.Mediates<LatencyIndicatorMediator, view::LatencyIndicatorView>();
    declare.Listens<&LatencyIndicatorMediator::OnLatency, logic::LatencySignal>();
}
