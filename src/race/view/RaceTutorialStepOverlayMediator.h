#pragma once

#include "framework/views/ModalManagers.h"
#include "platform/ioc/Inject.h"
#include "platform/ioc/Mediator.h"
#include "race/logic/RaceSignals.h"
#include "race/view/RaceTutorialStepOverlay.h"

namespace vexa::game::race::view
{

// Continuing closes the step's overlay, so that the next step's can show; on a step the server waits for it
// first tells the server the step is done. Only the first tap counts.
class RaceTutorialStepOverlayMediator : public vexa::platform::Mediator<RaceTutorialStepOverlay>
{
public:
    vexa::platform::Inject<IOverlayManager> OverlayManager{this};
    vexa::platform::Inject<logic::TutorialSignal> TutorialSignal{this};

    void OnRegister() override;
    void OnRemove() override;

private:
    void OnContinue();

    vexa::platform::UiListenerId _continueListener = 0;
    bool _continued = false;
};

}  // namespace vexa::game::race::view
