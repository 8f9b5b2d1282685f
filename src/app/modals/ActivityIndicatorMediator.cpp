/*
 * Passes the flag of ShowActivityIndicatorSignal on to the spinner overlay. The declaration block
 * at the end ties the mediator to its view and its handler to the signal.
 */
#include "app/modals/ActivityIndicatorMediator.h"

#include "data/MainSignals.h"
#include "platform/ioc/DeclarationRegistry.h"
#include "platform/ioc/Declarations.h"

namespace vexa::game::modals
{

void ActivityIndicatorMediator::OnShowActivityIndicator(bool show)
{
    ActivityIndicatorOverlay* view = View.Get();
    // A signal that comes while no view is attached is dropped, not kept for later.
    if (view == nullptr) return;
    if (show)
        view->ShowLoading();
    else
        view->StopLoading();
}

}  // namespace vexa::game::modals

VEXA_IOC_DECLARE("VEXA.Game.Main.View")
{
    using namespace vexa::game;
    declare.Mediates<modals::ActivityIndicatorMediator, modals::ActivityIndicatorOverlay>();
    declare
        .Listens<&modals::ActivityIndicatorMediator::OnShowActivityIndicator, ShowActivityIndicatorSignal>();
}
