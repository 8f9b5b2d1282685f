#pragma once

#include "data/rows/AccountRows.h"
#include "framework/views/ModalManagers.h"
#include "platform/core/GameObject.h"
#include "platform/ioc/Command.h"
#include "platform/ioc/Inject.h"
#include "platform/ioc/Payload.h"
#include "race/logic/RaceSignals.h"

namespace vexa::game::race::logic
{

// A tutorial step the server announces during a tutorial race: opens that step's overlay under the race's
// root object, over the race (the main view stays), and tells the power-up slots whether to take input. A
// step without an overlay does nothing.
class ShowRaceTutorialStepCommand : public vexa::platform::Command
{
public:
    vexa::platform::Payload<TutorialSteps> TutorialStep{this};
    vexa::platform::Payload<vexa::platform::GameObject*> ContextView{this};
    vexa::platform::Inject<IOverlayManager> OverlayManager{this};
    vexa::platform::Inject<logic::BlockInputSignal> BlockInputSignal{this};

    void Execute() override;
};

}  // namespace vexa::game::race::logic
