#pragma once

#include "app/modals/DialogMediator.h"
#include "data/MainSignals.h"
#include "data/MainValueObjects.h"
#include "data/stores/IEntityModel.h"
#include "home/shell/HomeSignals.h"
#include "home/shell/RaceDecision.h"
#include "home/shell/info/RaceRewardLimitationsInfoDialog.h"
#include "platform/ioc/Inject.h"

#include <cstdint>
#include <string>

namespace vexa::game::home::shell
{

// Tells which limit the race meets; the race button starts matchmaking. Every close the notice makes keeps
// the player's "don't show again" in the settings file at once, and its end gives the race button back.
class RaceRewardLimitationsInfoMediator : public modals::DialogMediator<RaceRewardLimitationsInfoDialog>
{
public:
    struct Texts
    {
        std::string Title;
        std::string Text;
    };

    vexa::platform::Inject<IEntityModel> GameDataModel{this, ModelTypes::GameData};
    vexa::platform::Inject<::vexa::game::SettingsVo> Settings{this};
    vexa::platform::Inject<::vexa::game::SaveSettingsSignal> SaveSettingsSignal{this};
    vexa::platform::Inject<shell::StartMatchmakingSignal> StartMatchmakingSignal{this};
    vexa::platform::Inject<shell::RaceButtonInteractableSignal> RaceButtonInteractableSignal{this};

    void OnRegister() override;
    void OnRemove() override;
    void OnClosing() override;

    // The title and text for the limits met; credits limit alone names the day's maximum.
    static Texts TextsFor(std::int32_t flags, std::int32_t maxVictoryMoneyRewardsPerDay);

private:
    void OnStartBattle();
};

}  // namespace vexa::game::home::shell
