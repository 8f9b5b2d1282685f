/*
 * Fades the Home view in or out as SetMainViewVisibilitySignal carries true or false, and declares
 * the mediator for that view and signal.
 */
#include "app/ViewControllerMediator.h"

#include "data/MainSignals.h"
#include "platform/ioc/DeclarationRegistry.h"
#include "platform/ioc/Declarations.h"

namespace vexa::game
{

void ViewControllerMediator::OnSetHomeViewVisibility(bool show)
{
    ViewController* view = View.Get();
    // With no view to fade the request is dropped, not kept for later.
    if (view == nullptr) return;
    if (show)
        view->FadeIn(FadeSeconds);
    else
        view->FadeOut(FadeSeconds);
}

}  // namespace vexa::game

VEXA_IOC_DECLARE("VEXA.Game.Home.View")
{
    using namespace vexa::game;
    declare.Mediates<ViewControllerMediator, ViewController>();
    declare.Listens<&ViewControllerMediator::OnSetHomeViewVisibility, SetMainViewVisibilitySignal>();
}
