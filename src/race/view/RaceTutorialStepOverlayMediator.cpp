/*
 * Turns the overlay's continue event into a close request, preceded by the tutorial signal on
 * steps that report CompletesStep. The listener is added in OnRegister and taken off in OnRemove.
 */
#include "race/view/RaceTutorialStepOverlayMediator.h"

#include "platform/ioc/DeclarationRegistry.h"
#include "platform/ioc/Declarations.h"

namespace vexa::game::race::view
{

void RaceTutorialStepOverlayMediator::OnRegister()
{
    // The lambda captures this mediator, so the listener must not outlive it; the stored id is
    // what OnRemove needs to take it off.
    if (auto* view = View.Get()) _continueListener = view->OnContinue.AddListener([this] { OnContinue(); });
}

void RaceTutorialStepOverlayMediator::OnRemove()
{
    if (auto* view = View.Get()) view->OnContinue.RemoveListener(_continueListener);
}

void RaceTutorialStepOverlayMediator::OnContinue()
{
    auto* view = View.Get();
    if (_continued || view == nullptr) return;
    // Latched before the signals, so a second tap during the closing neither sends the message
    // again nor closes the overlay that follows.
    _continued = true;
    // Race one's first step returns true and sends the signal before closing; its second step
    // returns false and only closes.
    if (view->CompletesStep() && TutorialSignal) TutorialSignal->Dispatch();
    if (OverlayManager) OverlayManager->Close({});
}

}  // namespace vexa::game::race::view

VEXA_IOC_DECLARE("VEXA.Game.Race.View")
{
    using namespace vexa::game::race::view;
    declare.Mediates<RaceTutorialStepOverlayMediator, TutorialRaceOneStepOneOverlay>()
        .Mediates<RaceTutorialStepOverlayMediator, TutorialRaceOneStepTwoOverlay>()
        .Mediates<RaceTutorialStepOverlayMediator, TutorialRaceOneStepThreeOverlay>()
        .Mediates<RaceTutorialStepOverlayMediator, TutorialRaceTwoStepOneOverlay>()
        .Mediates<RaceTutorialStepOverlayMediator, TutorialRaceTwoStepTwoOverlay>()
        .Mediates<RaceTutorialStepOverlayMediator, TutorialRaceTwoStepThreeOverlay>()
        .Mediates<RaceTutorialStepOverlayMediator, TutorialRaceThreeStepOneOverlay>()
        .Mediates<RaceTutorialStepOverlayMediator, TutorialRaceThreeStepTwoOverlay>()
        .Mediates<RaceTutorialStepOverlayMediator, TutorialRaceThreeStepThreeOverlay>()
        .Mediates<RaceTutorialStepOverlayMediator, TutorialRaceThreeStepFourOverlay>()
        .Mediates<RaceTutorialStepOverlayMediator, TutorialRaceThreeStepFiveOverlay>();
}
