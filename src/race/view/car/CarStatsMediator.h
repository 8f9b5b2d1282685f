#pragma once

#include "framework/assets/IAssetManager.h"
#include "framework/views/ScreenMediator.h"
#include "platform/audio/ISoundManager.h"
#include "platform/ioc/Inject.h"
#include "race/logic/messages/CarStatsVos.h"
#include "race/logic/messages/RaceMessageEnums.h"
#include "race/logic/messages/RaceStateVos.h"
#include "race/logic/track/IRaceSetupModel.h"
#include "race/view/car/CarStatsView.h"

#include <cstdint>

namespace vexa::game::race::view
{

// Fills its car's stats panel: team, name and trophies once, the hit points on every change, and the low-HP
// blink from the fall into the red until the car recovers or the race ends.
class CarStatsMediator : public ScreenMediator<CarStatsView>
{
public:
    vexa::platform::Inject<IAssetManager> AssetManager{this};
    vexa::platform::Inject<logic::IRaceSetupModel> RaceSetupModel{this};
    vexa::platform::Inject<vexa::platform::ISoundManager> SoundManager{this};

    void OnRegister() override;

    void OnUserInfo(const logic::UserInfoStatsVo& userInfo);
    void OnHpChanged(const logic::HpStatsVo& hp);
    void OnEndRace(const logic::RaceEndStateVo& end);

private:
    bool IsRelevant(std::int32_t carId) const;
    void ShowTeam(CarStatsView& view);

    // -1 until the first hit-point message.
    std::int32_t _currentHp = -1;
    logic::PerformanceSteps _currentPerformanceStep = logic::PerformanceSteps::Green;
};

}  // namespace vexa::game::race::view
