#pragma once

#include "app/main/StartTrainingRaceFailedSignal.h"
#include "data/stores/IEntityModel.h"
#include "data/stores/ITeamModel.h"
#include "data/MainSignals.h"
#include "data/MainValueObjects.h"
#include "data/stores/ServerModel.h"
#include "framework/assets/IAssetManager.h"
#include "framework/views/ModalManagers.h"
#include "framework/views/ScreenMediator.h"
#include "home/shell/HomeSignals.h"
#include "home/shell/MainScreen.h"
#include "home/shell/RaceDecision.h"
#include "platform/audio/ISoundManager.h"
#include "platform/device/IUrlOpener.h"
#include "platform/ioc/BindingName.h"
#include "platform/ioc/Inject.h"

#include <string_view>

namespace vexa::game::home::shell
{

// Fills the main screen, hides the loading overlay once it is there and decides what the race button leads
// to. The news address comes from the server: it is opened only through the platform's opener and only for
// the https and http schemes.
class MainScreenMediator : public ScreenMediator<MainScreen>
{
public:
    static constexpr float UpdateNoticeOffset = -80.0f;

    vexa::platform::Inject<IEntityModel> AccountModel{this, ModelTypes::Account};
    vexa::platform::Inject<IEntityModel> GameDataModel{this, ModelTypes::GameData};
    vexa::platform::Inject<ITeamModel> TeamModel{this, ModelTypes::Team};
    vexa::platform::Inject<IServerModel> ServerModel{this};
    vexa::platform::Inject<IDialogManager> DialogManager{this};
    vexa::platform::Inject<IAssetManager> AssetManager{this};
    vexa::platform::Inject<vexa::platform::ISoundManager> SoundManager{this};
    vexa::platform::Inject<SettingsVo> Settings{this};
    vexa::platform::Inject<vexa::platform::IUrlOpener> UrlOpener{this};
    vexa::platform::Inject<vexa::platform::GameObject> ContextView{this,
                                                                   vexa::platform::ContextKeys::ContextView};
    vexa::platform::Inject<::vexa::game::ProgressionNotificationSignal> ProgressionNotificationSignal{this};
    vexa::platform::Inject<shell::StartMatchmakingSignal> StartMatchmakingSignal{this};
    vexa::platform::Inject<::vexa::game::StartTrainingRaceSignal> StartTrainingRaceSignal{this};
    vexa::platform::Inject<::vexa::game::ShowLoadingOverlaySignal> ShowLoadingOverlaySignal{this};
    vexa::platform::Inject<shell::RaceButtonInteractableSignal> RaceButtonInteractableSignal{this};
    vexa::platform::Inject<main::StartTrainingRaceFailedSignal> StartTrainingRaceFailedSignal{this};

    void OnRegister() override;
    void OnRemove() override;

    void OnInboxChanged();
    void OnAchievementChanged(std::shared_ptr<AchievementSlotEntity> slot);
    void OnRaceButtonInteractable(bool interactable);
    void OnServerStatus(std::shared_ptr<ZentravoxEntity> status);
    void OnTeamChanged(std::shared_ptr<TeamEntity> team);
    void OnLeftTeam();
    void OnTutorialChanged(std::shared_ptr<TutorialEntity> tutorial);
    // No training race follows a refused request: the button comes back.
    void OnTrainingRaceFailed();

    // Only an absolute http or https address is handed to the opener.
    static bool IsOpenableNewsLink(std::string_view url);

private:
    void OnBattle();
    RaceDecision Decide(bool showRaceRewardLimitations) const;
    void FollowRoad(const RaceDecision& decision);
    void OnNews();
    void RecountBadge();
    // Under the Home context view.
    void ShowDialog(DialogRequest request);
};

}  // namespace vexa::game::home::shell
