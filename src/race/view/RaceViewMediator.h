#pragma once

#include "data/stores/IEntityModel.h"
#include "framework/views/ScreenMediator.h"
#include "platform/ioc/Inject.h"
#include "race/logic/RaceSignals.h"
#include "race/view/MediatorDelayedCalls.h"
#include "race/view/RaceView.h"

namespace vexa::game::race::view
{

// Shows the HUD for the countdown (fading it in two seconds before the last three) and the start, hides it
// at the race end. In a tutorial race only the race tutorial shows it.
class RaceViewMediator : public ScreenMediator<RaceView>
{
public:
    static constexpr float FadeInSeconds = 2.0f;
    static constexpr float TutorialFadeInSeconds = 0.2f;

    vexa::platform::Inject<IEntityModel> AccountModel{this, ModelTypes::Account};
    vexa::platform::Inject<IEntityModel> GameDataModel{this, ModelTypes::GameData};

    void OnRegister() override;
    void OnRemove() override;

    void OnCountdown(const logic::RaceCountdownStateVo& countdown);
    void OnRaceStart();
    void OnEndRace(const logic::RaceEndStateVo& end);
    void OnShowRaceView();

private:
    bool IsTutorialRace() const;

    MediatorDelayedCalls _delayedCalls;
};

}  // namespace vexa::game::race::view
