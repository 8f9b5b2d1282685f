/*
 * Declares the mediator between a plain achievement row's collect button and the collect signal.
 */
#pragma once

#include "framework/views/ScreenMediator.h"
#include "home/shell/HomeSignals.h"
#include "home/team/inbox/AchievementSlotItem.h"
#include "platform/ioc/Inject.h"

namespace vexa::game::home::team
{

// Collects the reward of the row's slot.
class AchievementSlotItemMediator : public ScreenMediator<AchievementSlotItem>
{
public:
    // Tested at the tap, so without a signal the button does nothing.
    vexa::platform::Inject<shell::CollectAchievementActionSignal> CollectAchievementActionSignal{this};

    void OnRegister() override;
};

}  // namespace vexa::game::home::team
