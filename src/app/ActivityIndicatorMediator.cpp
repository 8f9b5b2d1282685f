/*
 * Turns the flag of ShowActivityIndicatorSignal into ShowLoading or StopLoading on the mediated
 * ActivityIndicatorOverlay. The declarations at the end tie mediator, view and signal together; a
 * signal that finds no view is dropped without being remembered.
 */
#include "app/ActivityIndicatorMediator.h"

#include "data/MainSignals.h"
#include "platform/ioc/DeclarationRegistry.h"
#include "platform/ioc/Declarations.h"

namespace vexa::game
{

void ActivityIndicatorMediator::OnShowActivityIndicator(bool show)
{
    ActivityIndicatorOverlay* view = View.Get();
    if (view == nullptr) return;
    if (show)
        view->ShowLoading();
    else
        view->StopLoading();
}

}  // namespace vexa::game

VEXA_IOC_DECLARE("VEXA.Game.Main.View")
{
    using namespace vexa::game;
    declare.Mediates<ActivityIndicatorMediator, ActivityIndicatorOverlay>();
    declare.Listens<&ActivityIndicatorMediator::OnShowActivityIndicator, ShowActivityIndicatorSignal>();
}
