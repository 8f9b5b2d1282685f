/*
 * Maps each connectivity status that arrives by signal onto the indicator view: good stops the
 * blinking and hides it, slow and bad show it, tint the mark and restart the blink. The
 * declarations at the end tie the mediator to its view and route the signal to the handler.
 */
#include "race/view/ConnectivityIndicatorMediator.h"

#include "framework/views/ColorConstants.h"
#include "platform/ioc/DeclarationRegistry.h"
#include "platform/ioc/Declarations.h"
#include "race/logic/RaceSignals.h"

namespace vexa::game::race::view
{

void ConnectivityIndicatorMediator::OnRegister()
{
    if (auto* view = View.Get()) view->Hide();
}

void ConnectivityIndicatorMediator::OnConnectivityStatus(logic::ConnectivityStatus status)
{
    ConnectivityIndicatorView* view = View.Get();
    // Tinting and blinking need the parts, so a status that comes before they are set is dropped.
    if (view == nullptr || !view->HasParts()) return;
    switch (status)
    {
        case logic::ConnectivityStatus::Good:
            view->StopBlinking();
            view->Hide();
            return;
        case logic::ConnectivityStatus::Slow:
        case logic::ConnectivityStatus::Bad:
        {
            const bool bad = status == logic::ConnectivityStatus::Bad;
            view->Show();
            view->SetMarkColor(bad ? ColorConstants::PerformanceRed : ColorConstants::PaintYellow);
            view->StartBlinking();
            // Runs for each slow or bad status handled, so slow followed by bad makes two calls,
            // first with false and then with true.
            if (LatencyTrackingService) LatencyTrackingService->LatencyIndicatorShown(bad);
            return;
        }
    }
}

}  // namespace vexa::game::race::view

VEXA_IOC_DECLARE("VEXA.Game.Race.View")
{
    using namespace vexa::game::race;
    using view::ConnectivityIndicatorMediator;
    declare.Mediates<ConnectivityIndicatorMediator, view::ConnectivityIndicatorView>();
    declare.Listens<&ConnectivityIndicatorMediator::OnConnectivityStatus, logic::ConnectivityStatusSignal>();
}
