/*
 * Drives the loading overlay from two signals: one fades it in or out, the other moves its
 * progress. The two handlers are independent, so progress is passed on whether or not the overlay
 * is shown. Without a view both do nothing.
 */
#include "app/LoadingOverlayMediator.h"

#include "data/MainSignals.h"
#include "platform/ioc/DeclarationRegistry.h"
#include "platform/ioc/Declarations.h"

namespace vexa::game
{

void LoadingOverlayMediator::OnShow(bool show)
{
    LoadingOverlay* view = View.Get();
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

}  // namespace vexa::game

VEXA_IOC_DECLARE("VEXA.Game.Main.View")
{
    using namespace vexa::game;
    declare.Mediates<LoadingOverlayMediator, LoadingOverlay>();
    declare.Listens<&LoadingOverlayMediator::OnShow, ShowLoadingOverlaySignal>();
    declare.Listens<&LoadingOverlayMediator::OnSceneLoadingProgressed, SceneLoadingProgressSignal>();
}
