#pragma once

#include "framework/views/ScreenMediator.h"
#include "platform/ioc/Inject.h"
#include "race/logic/messages/CarStatsVos.h"
#include "race/logic/track/IRaceSetupModel.h"
#include "race/view/car/RacePerkItemListView.h"

namespace vexa::game::race::view
{

// Lists the perks of its side's car: the player's in the own row, every other car's in the other.
class RacePerkItemListViewMediator : public ScreenMediator<RacePerkItemListView>
{
public:
    vexa::platform::Inject<logic::IRaceSetupModel> RaceSetupModel{this};

    void OnPerkSetup(const logic::PerkSetupStatsVo& perks);
};

}  // namespace vexa::game::race::view
