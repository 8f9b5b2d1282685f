#pragma once

#include "framework/views/ScreenMediator.h"
#include "platform/ioc/Inject.h"
#include "race/logic/messages/CarStatsVos.h"
#include "race/logic/messages/RaceStateVos.h"
#include "race/logic/track/IRaceSetupModel.h"
#include "race/view/car/CarFloatingUsername.h"

namespace vexa::game::race::view
{

// Names its car, and shows the name from the countdown message until a second before the start.
class CarFloatingUsernameMediator : public ScreenMediator<CarFloatingUsername>
{
public:
    vexa::platform::Inject<logic::IRaceSetupModel> RaceSetupModel{this};

    void OnRegister() override;
    void OnRemove() override;

    void OnUserInfo(const logic::UserInfoStatsVo& userInfo);
    void OnRaceCountdown(const logic::RaceCountdownStateVo& countdown);
};

}  // namespace vexa::game::race::view
