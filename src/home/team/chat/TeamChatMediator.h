#pragma once

#include "data/stores/IEntityModel.h"
#include "data/stores/ITeamModel.h"
#include "data/stores/ServerModel.h"
#include "framework/assets/IAssetManager.h"
#include "framework/views/ModalManagers.h"
#include "framework/views/ScreenMediator.h"
#include "home/shell/HomeEnums.h"
#include "home/shell/HomeSignals.h"
#include "home/shell/ITimerManager.h"
#include "home/team/chat/TeamChatView.h"
#include "platform/core/GameObject.h"
#include "platform/ioc/BindingName.h"
#include "platform/ioc/Inject.h"

#include <cstdint>
#include <memory>

namespace vexa::game
{
class TeamEntity;
class TeamMemberEntity;
class TeamStreamEntity;
class UserConfigEntity;
}  // namespace vexa::game

namespace vexa::game::home::team
{

// Fills the team page from the team, member and user-config rows and turns its buttons into requests. It
// reports the stream as seen when it registers, whenever the team screen becomes current and for every
// new stream row while it is. Each member row decides the request lock anew: a countdown started for an
// earlier row stops.
class TeamChatMediator : public ScreenMediator<TeamChatView>
{
public:
    vexa::platform::Inject<IEntityModel> AccountModel{this, ModelTypes::Account};
    vexa::platform::Inject<IEntityModel> GameDataModel{this, ModelTypes::GameData};
    vexa::platform::Inject<ITeamModel> TeamModel{this, ModelTypes::Team};
    vexa::platform::Inject<IAssetManager> AssetManager{this};
    vexa::platform::Inject<IDialogManager> DialogManager{this};
    vexa::platform::Inject<IServerModel> ServerModel{this};
    vexa::platform::Inject<shell::ITimerManager> TimerManager{this};
    vexa::platform::Inject<vexa::platform::GameObject> ContextView{this,
                                                                   vexa::platform::ContextKeys::ContextView};
    vexa::platform::Inject<shell::CancelFriendlyRaceRequestSignal> CancelFriendlyRaceRequestSignal{this};
    vexa::platform::Inject<shell::WriteMessageSignal> WriteMessageSignal{this};
    vexa::platform::Inject<shell::TeamStreamUpToDateSignal> TeamStreamUpToDateSignal{this};

    void OnRegister() override;
    void OnRemove() override;

    void OnTeamChanged(const std::shared_ptr<TeamEntity>& team);
    void OnMemberChanged(const std::shared_ptr<TeamMemberEntity>& member);
    void OnUserConfigChanged(const std::shared_ptr<UserConfigEntity>& config);
    void OnScreenChanged(shell::HomeScreens screen);
    void OnStreamItemAdded(const std::shared_ptr<TeamStreamEntity>& row);

private:
    void OnFriendlyBattle();
    void OnNewMessage(const std::string& message);
    void OpenTeamInfo();
    void ApplyChallengeState();
    void StopCountdown();
    void ShowDialog(DialogRequest request);

    shell::HomeScreens _screen = shell::HomeScreens::Team;
    std::int32_t _timerId = 0;
};

}  // namespace vexa::game::home::team
