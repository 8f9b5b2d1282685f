#pragma once

#include "app/modals/DialogMediator.h"
#include "data/MainSignals.h"
#include "data/stores/IEntityModel.h"
#include "data/stores/ITeamModel.h"
#include "framework/assets/IAssetManager.h"
#include "home/shell/HomeSignals.h"
#include "home/team/leaderboard/LeaderboardDialog.h"
#include "platform/core/GameObject.h"
#include "platform/ioc/BindingName.h"
#include "platform/ioc/Inject.h"
#include "platform/ioc/SignalBase.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace vexa::game::home::team
{

// Asks for the board of the tab and region shown, on every change and when the player joins or leaves a
// team, and shows a board only when it answers the tab and region shown now: a board still on its way from
// an earlier choice is passed over. Until the first league the board is locked and nothing is asked; the
// progression row that brings a league unlocks it. A row opens the team's or the player's profile.
class LeaderboardMediator : public modals::DialogMediator<LeaderboardDialog>
{
public:
    vexa::platform::Inject<IEntityModel> AccountModel{this, ModelTypes::Account};
    vexa::platform::Inject<ITeamModel> TeamModel{this, ModelTypes::Team};
    vexa::platform::Inject<IAssetManager> AssetManager{this};
    vexa::platform::Inject<IEntityModel> GameDataModel{this, ModelTypes::GameData};
    vexa::platform::Inject<shell::GetUserTrophiesLeaderboardSignal> GetUserTrophiesLeaderboardSignal{this};
    vexa::platform::Inject<shell::GetTeamTrophiesLeaderboardSignal> GetTeamTrophiesLeaderboardSignal{this};
    vexa::platform::Inject<::vexa::game::ProgressionNotificationSignal> ProgressionNotificationSignal{this};
    vexa::platform::Inject<vexa::platform::GameObject> ContextView{this,
                                                                   vexa::platform::ContextKeys::ContextView};

    void OnRegister() override;
    void OnRemove() override;

    void OnLeaderboardReceived(const std::vector<std::shared_ptr<ResultUserTrophyLeaderboardEntity>>& list,
                               bool local);
    void OnTeamLeaderboardReceived(
        const std::vector<std::shared_ptr<ResultTeamTrophyLeaderboardEntity>>& list, bool local);
    void OnJoinedTeam();
    void OnLeftTeam();
    void OnProgressionChanged(const std::shared_ptr<ProgressionEntity>& progression);

private:
    // Listens to the view and asks for the board shown.
    void Open();
    void OnTabChanged(std::int32_t tabIndex);
    void OnRegionChanged(bool showLocal);
    void OnItemClicked(std::size_t itemIndex);
    void RequestCurrentTab();
    bool IsVisible() const;

    std::int32_t _currentTabIndex = LeaderboardDialog::PlayersTab;
    bool _showLocalLeaderboards = false;
    bool _unlocked = false;
    std::vector<std::shared_ptr<ResultTeamTrophyLeaderboardEntity>> _teamTrophies;
    std::vector<std::shared_ptr<ResultUserTrophyLeaderboardEntity>> _userTrophies;
    vexa::platform::SignalConnection _onProgression;
};

}  // namespace vexa::game::home::team
