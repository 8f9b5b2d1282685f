#pragma once

#include "data/MainSignals.h"
#include "data/stores/IEntityModel.h"
#include "framework/views/ModalManagers.h"
#include "framework/views/ScreenMediator.h"
#include "home/shell/HomeSignals.h"
#include "home/team/screen/TeamScreen.h"
#include "platform/core/GameObject.h"
#include "platform/ioc/BindingName.h"
#include "platform/ioc/Inject.h"
#include "platform/ioc/SignalBase.h"

#include <cstdint>
#include <memory>

namespace vexa::game
{
class UserConfigEntity;
}

namespace vexa::game::home::team
{

// Locks the team screen below the team configuration's level (or while a row it needs is missing) and
// unlocks it in place when a progression row reaches it; picks the tab, pins it while a challenge waits,
// asks for suggestions on the teamless team tab and for the stream once per membership, and asks for the
// social tutorial at most once while the screen lives.
class TeamScreenMediator : public ScreenMediator<TeamScreen>
{
public:
    vexa::platform::Inject<IEntityModel> AccountModel{this, ModelTypes::Account};
    vexa::platform::Inject<IEntityModel> GameDataModel{this, ModelTypes::GameData};
    vexa::platform::Inject<shell::GetTeamStreamSignal> GetTeamStreamSignal{this};
    vexa::platform::Inject<shell::GetTeamSuggestionsSignal> GetTeamSuggestionsSignal{this};
    vexa::platform::Inject<IOverlayManager> OverlayManager{this};
    vexa::platform::Inject<::vexa::game::ProgressionNotificationSignal> ProgressionNotificationSignal{this};
    vexa::platform::Inject<shell::ScreenChangedSignal> ScreenChangedSignal{this};
    vexa::platform::Inject<vexa::platform::GameObject> ContextView{this,
                                                                   vexa::platform::ContextKeys::ContextView};

    void OnRegister() override;
    void OnRemove() override;

    void OnUserConfigChanged(const std::shared_ptr<UserConfigEntity>& userConfig);
    void OnJoinedTeam();
    void OnLeftTeam();

    // Whether the player's rows open the screen: every row there and the level reached.
    static bool Unlocked(const IEntityModel* account, const IEntityModel* gameData);

private:
    void SetUp();
    void ApplyChallengeState(const UserConfigEntity& userConfig);
    void OnScreenChanged(shell::HomeScreens screen);
    void OnTabChange(std::int32_t tabIndex);
    void OnProgression(const std::shared_ptr<ProgressionEntity>& progression);
    void LoadStreamOnce();
    bool HasTeam() const;

    bool _loadedTeamStream = false;
    bool _setUp = false;
    bool _tutorialAsked = false;
    vexa::platform::SignalConnection _onProgression;
};

}  // namespace vexa::game::home::team
