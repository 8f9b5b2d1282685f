#pragma once

#include "platform/ioc/Inject.h"
#include "platform/ioc/Mediator.h"
#include "platform/ui/UiEvent.h"
#include "race/logic/RaceSignals.h"
#include "race/view/PowerUpSlotsView.h"

namespace vexa::game::race::view
{

// Turns a click on a power-up slot into the trigger of that slot's power-up.
class PowerUpSlotsMediator : public vexa::platform::Mediator<PowerUpSlotsView>
{
public:
    vexa::platform::Inject<logic::TriggerPowerUpSlotSignal> TriggerPowerUpSlotSignal{this};

    void OnRegister() override;
    void OnRemove() override;

private:
    vexa::platform::UiListenerId _triggerListener = 0;
};

}  // namespace vexa::game::race::view
