/*
 * Passes two signals on to the overlay's view: one fades it in or out, the other moves its bar.
 * The declarations at the end tie the mediator to the view and each handler to its signal.
 */
#include "app/modals/LoadingOverlayMediator.h"

#include "data/MainSignals.h"
#include "platform/ioc/DeclarationRegistry.h"
#include "platform/ioc/Declarations.h"

namespace vexa::game::modals
{

void LoadingOverlayMediator::OnShow(bool show)
{
    LoadingOverlay* view = View.Get();
    // A signal that comes while no view is there is ignored.
    if (view == nullptr) return;
    if (show)
        view->FadeIn(FadeSeconds);
    else
        view->FadeOut(FadeSeconds);
}

void LoadingOverlayMediator::OnSceneLoadingProgressed(float progress)
{
    if (LoadingOverlay* view = View.Get()) view->SetProgress(progress);
}

}  // namespace vexa::game::modals

VEXA_IOC_DECLARE("VEXA.Game.Main.View")
{
    using namespace vexa::game;
    declare.Mediates<modals::LoadingOverlayMediator, modals::LoadingOverlay>();
    declare.Listens<&modals::LoadingOverlayMediator::OnShow, ShowLoadingOverlaySignal>();
    declare.Listens<&modals::LoadingOverlayMediator::OnSceneLoadingProgressed, SceneLoadingProgressSignal>();
}
