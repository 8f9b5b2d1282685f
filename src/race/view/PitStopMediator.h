#pragma once

#include "data/stores/IEntityModel.h"
#include "framework/views/ScreenMediator.h"
#include "platform/ioc/Inject.h"
#include "race/logic/RaceEnums.h"
#include "race/logic/RaceSignals.h"
#include "race/logic/messages/RaceMessageEnums.h"
#include "race/logic/track/IRaceSetupModel.h"
#include "race/view/PitStopView.h"

namespace vexa::game::race::view
{

// Sends the player's pit-stop wish and shows the server's flag; hides the toggle in the early tutorial
// races, in destruction races and while the car is in the pit lane, and blinks it while the car's hit points
// are red and no stop is asked for.
class PitStopMediator : public ScreenMediator<PitStopView>
{
public:
    vexa::platform::Inject<IEntityModel> AccountModel{this, ModelTypes::Account};
    vexa::platform::Inject<IEntityModel> GameDataModel{this, ModelTypes::GameData};
    vexa::platform::Inject<logic::IRaceSetupModel> RaceSetupModel{this};
    vexa::platform::Inject<logic::TogglePitStopSignal> TogglePitStopSignal{this};

    void OnRegister() override;

    void OnPitStopFlagChanged(const logic::PitStopFlagStatsVo& flag);
    void OnPitLaneChanged(const logic::PitLaneStatsVo& pitLane);
    void OnHpChanged(const logic::HpStatsVo& hp);

private:
    bool IsPlayer(std::int32_t carId) const;

    logic::PerformanceSteps _currentPerformanceStep = logic::PerformanceSteps::Green;
};

}  // namespace vexa::game::race::view
