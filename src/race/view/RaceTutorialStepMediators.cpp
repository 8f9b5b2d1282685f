/*
 * Ends the tutorial steps that wait for an action and ties each step overlay to its mediator. A
 * slot trigger is looked up in the race model and compared with the ids the step awaits; a match
 * closes the overlay and blocks input. The pit-stop step closes the same way, but from a flag
 * signal. Each path sets its closed flag first, so one mediator closes its overlay once.
 */
#include "race/view/RaceTutorialStepMediators.h"

#include "data/rows/CardRows.h"
#include "platform/ioc/DeclarationRegistry.h"
#include "platform/ioc/Declarations.h"

#include <algorithm>

namespace vexa::game::race::view
{

bool AwaitsPowerUp(std::span<const std::uint32_t> awaited, std::uint32_t powerUpId)
{
    return std::find(awaited.begin(), awaited.end(), powerUpId) != awaited.end();
}

template <typename TView>
void RaceTutorialPowerUpMediator<TView>::OnTrigger(std::int32_t slot)
{
    if (_closed || !RaceModel) return;
    const logic::PowerUpSlotMap& slots = RaceModel->PowerUpSlots();
    const auto found = slots.find(slot);
    // A slot that is not in the map, or that holds null, is ignored, which makes the dereference
    // on the next line valid.
    if (found == slots.end() || found->second == nullptr) return;
    // Race three's fourth step awaits two ids, the shield and the ghost, so a trigger of either
    // one ends it.
    if (!AwaitsPowerUp(Awaited(), found->second->power_up_id)) return;
    // Set before the calls below, so a trigger raised from inside them stops at the first guard.
    _closed = true;
    if (OverlayManager) OverlayManager->Close({});
    if (BlockInputSignal) BlockInputSignal->Dispatch(true);
}

// The body of OnTrigger lives in this file, so each overlay type used with the template needs a
// line here, or linking fails.
template class RaceTutorialPowerUpMediator<TutorialRaceOneStepTwoOverlay>;
template class RaceTutorialPowerUpMediator<TutorialRaceTwoStepTwoOverlay>;
template class RaceTutorialPowerUpMediator<TutorialRaceThreeStepThreeOverlay>;
template class RaceTutorialPowerUpMediator<TutorialRaceThreeStepFourOverlay>;

void TutorialRaceThreeStepTwoMediator::OnPitStopFlagChanged(const logic::PitStopFlagStatsVo& flag)
{
    // The signal speaks of the player's own car only.
    if (_closed || !flag.on) return;
    _closed = true;
    if (OverlayManager) OverlayManager->Close({});
}

// Complete calls this after the continue message and the close request. The progress goes out
// before the request to show the overlay.
void TutorialRaceThreeStepFiveMediator::AfterClose()
{
    if (SceneLoadingProgressSignal) SceneLoadingProgressSignal->Dispatch(0.0f);
    if (ShowLoadingOverlaySignal) ShowLoadingOverlaySignal->Dispatch(true);
}

}  // namespace vexa::game::race::view

VEXA_IOC_DECLARE("VEXA.Game.Race.View")
{
    using namespace vexa::game::race::view;
    declare.Mediates<TutorialRaceOneStepOneMediator, TutorialRaceOneStepOneOverlay>()
        .Mediates<TutorialRaceOneStepTwoMediator, TutorialRaceOneStepTwoOverlay>()
        .Mediates<TutorialRaceOneStepThreeMediator, TutorialRaceOneStepThreeOverlay>()
        .Mediates<TutorialRaceTwoStepOneMediator, TutorialRaceTwoStepOneOverlay>()
        .Mediates<TutorialRaceTwoStepTwoMediator, TutorialRaceTwoStepTwoOverlay>()
        .Mediates<TutorialRaceTwoStepThreeMediator, TutorialRaceTwoStepThreeOverlay>()
        .Mediates<TutorialRaceThreeStepOneMediator, TutorialRaceThreeStepOneOverlay>()
        .Mediates<TutorialRaceThreeStepTwoMediator, TutorialRaceThreeStepTwoOverlay>()
        .Mediates<TutorialRaceThreeStepThreeMediator, TutorialRaceThreeStepThreeOverlay>()
        .Mediates<TutorialRaceThreeStepFourMediator, TutorialRaceThreeStepFourOverlay>()
        .Mediates<TutorialRaceThreeStepFiveMediator, TutorialRaceThreeStepFiveOverlay>();
    // Only the pit-stop mediator is connected here; the power-up mediators subscribe to their
    // signal themselves in OnRegister.
    declare.Listens<&TutorialRaceThreeStepTwoMediator::OnPitStopFlagChanged,
                    vexa::game::race::logic::PitStopFlagChangedSignal>();
}
