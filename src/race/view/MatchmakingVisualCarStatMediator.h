#pragma once

#include "data/stores/IEntityModel.h"
#include "framework/views/ScreenMediator.h"
#include "platform/ioc/Inject.h"
#include "race/logic/track/IRaceSetupModel.h"
#include "race/view/MatchmakingVisualCarStatView.h"

namespace vexa::game::race::view
{

// Fills the car stat bars from both cars of the race setup; a car the setup does not hold compares as one
// with every stat at 0.
class MatchmakingVisualCarStatMediator : public ScreenMediator<MatchmakingVisualCarStatView>
{
public:
    vexa::platform::Inject<IEntityModel> AccountModel{this, ModelTypes::Account};
    vexa::platform::Inject<logic::IRaceSetupModel> RaceSetupModel{this};

    void OnRegister() override;
};

}  // namespace vexa::game::race::view
