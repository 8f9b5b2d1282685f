#pragma once

#include "data/stores/IEntityModel.h"
#include "framework/views/ScreenMediator.h"
#include "platform/audio/ISoundManager.h"
#include "platform/ioc/Inject.h"
#include "race/logic/RaceSignals.h"
#include "race/logic/track/IRaceSetupModel.h"
#include "race/view/HeaderView.h"
#include "race/view/MediatorDelayedCalls.h"

#include <cstdint>
#include <string_view>
#include <vector>

namespace vexa::game::race::view
{

// Counts the player's laps and plays their sounds, shows the position, the countdown, the wall's countdown
// (red when the player is last), the lap tokens of both cars and the result. Tutorial races show no tokens,
// and after the first one no laps either.
class HeaderMediator : public ScreenMediator<HeaderView>
{
public:
    static constexpr std::string_view FinalLapSound = "sfx_race_final_lap";
    static constexpr std::string_view FinalLapVoiceSound = "sfx_race_final_lap_voice";
    static constexpr std::string_view LapCompleteSound = "sfx_race_lap_complete";
    static constexpr std::string_view FinalLapCompleteSound = "sfx_race_final_lap_complete";
    static constexpr std::string_view TokenEarnedSound = "sfx_race_token_earned";

    vexa::platform::Inject<IEntityModel> AccountModel{this, ModelTypes::Account};
    vexa::platform::Inject<IEntityModel> GameDataModel{this, ModelTypes::GameData};
    vexa::platform::Inject<logic::LapTimeChangedSignal> LapTimeChangedSignal{this};
    vexa::platform::Inject<logic::IRaceSetupModel> RaceSetupModel{this};
    vexa::platform::Inject<vexa::platform::ISoundManager> SoundManager{this};

    void OnRegister() override;
    void OnRemove() override;

    void OnPosition(const logic::PositionStatsVo& position);
    void OnLapToken(const logic::LapTokenStatsVo& token);
    void OnCountdown(const logic::RaceCountdownStateVo& countdown);
    void OnEliminationDelay(float delay);
    void OnEndRace(const logic::RaceEndStateVo& end);

    // The sounds of a lap message once the header counts laps: the final lap begins, the race is finished,
    // or another lap is done. None for `lap` 0.
    static std::vector<std::string_view> LapSounds(std::int32_t lap, std::int32_t maxLaps);

private:
    void OnLap(const logic::LapTimeStatsVo& lap);
    bool IsTutorialRace() const;

    bool _isLapInitialized = false;
    std::int32_t _currentPosition = 0;
    std::int32_t _maxLaps = 0;
    MediatorDelayedCalls _delayedCalls;
};

}  // namespace vexa::game::race::view
