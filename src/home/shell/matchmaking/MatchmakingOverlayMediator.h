#pragma once

#include "data/stores/IEntityModel.h"
#include "framework/views/ScreenMediator.h"
#include "home/shell/HomeSignals.h"
#include "home/shell/matchmaking/MatchmakingOverlay.h"
#include "platform/audio/ISoundManager.h"
#include "platform/audio/SoundHandle.h"
#include "platform/device/DeviceInfo.h"
#include "platform/ioc/Inject.h"

namespace vexa::game::home::shell
{

// Arms the PvE offer from the race configuration, plays the search sound and keeps the screen awake while
// the overlay is up; cancel gives the race button back and ends the search, PvE asks for the bot race.
class MatchmakingOverlayMediator : public ScreenMediator<MatchmakingOverlay>
{
public:
    static constexpr float SoundFadeSeconds = 0.2f;

    vexa::platform::Inject<IEntityModel> GameDataModel{this, ModelTypes::GameData};
    vexa::platform::Inject<IEntityModel> AccountModel{this, ModelTypes::Account};
    vexa::platform::Inject<shell::CancelMatchmakingSignal> CancelMatchmakingSignal{this};
    vexa::platform::Inject<shell::StartPveMatchmakingSignal> StartPveMatchmakingSignal{this};
    vexa::platform::Inject<shell::RaceButtonInteractableSignal> RaceButtonInteractableSignal{this};
    vexa::platform::Inject<vexa::platform::ISoundManager> SoundManager{this};
    vexa::platform::Inject<vexa::platform::DeviceInfo> Device{this};

    void OnRegister() override;
    void OnRemove() override;

    // Whether the PvE offer is made: a positive delay and an entry for the reward level that allows it; a
    // reward level outside the configured entries is not allowed.
    static bool OptionalPveOption(int delay, const std::vector<bool>& activeForRewardLevel, int rewardLevel);

private:
    vexa::platform::SoundHandle _audioSource{};
    int _previousSleepTimeout = vexa::platform::DeviceInfo::SystemSetting;
};

}  // namespace vexa::game::home::shell
