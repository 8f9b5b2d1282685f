#pragma once

#include "app/main/RewardAdSaleVideoSignal.h"
#include "data/api/GameCommand.h"
#include "data/services/IAdService.h"
#include "data/stores/IEntityModel.h"
#include "data/MainSignals.h"
#include "framework/views/ModalManagers.h"
#include "platform/device/IPreferences.h"
#include "platform/ioc/Inject.h"
#include "platform/ioc/Payload.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace vexa::game::main
{

// Plays one rewarded video and, once it was watched to the end, has the server grant its reward. A video
// for the free power-up (slot 0) is first explained by a confirmation dialog until the player ticks "don't
// show again". It waits as a game command, so a restart ends it and a late answer does nothing.
class ShowAdSaleVideoCommand final : public GameCommand
{
public:
    static constexpr std::string_view NewRewardVideoPreference = "info.new_reward_video";

    vexa::platform::Payload<std::uint32_t> ToolboxSlotId{this};
    vexa::platform::Payload<std::string> BoostType{this};

    vexa::platform::Inject<IEntityModel> GameDataModel{this, ModelTypes::GameData};
    vexa::platform::Inject<IDialogManager> DialogManager{this};
    vexa::platform::Inject<IAdService> AdService{this};
    vexa::platform::Inject<vexa::platform::IPreferences> Preferences{this};
    vexa::platform::Inject<vexa::game::main::RewardAdSaleVideoSignal> RewardAdSaleVideoSignal{this};
    vexa::platform::Inject<vexa::game::ShowActivityIndicatorSignal> ShowActivityIndicatorSignal{this};

    void Execute() override;

private:
    void ShowConfirmation();
    void OnDecision(const ModalResult& returnValue);
    void LoadAdSaleVideo();
    void OnCompleted();
    void OnFailed();
    // Ends the watching state shared with pause; false when the command no longer waits for the video.
    bool EndWatching();
};

}  // namespace vexa::game::main
