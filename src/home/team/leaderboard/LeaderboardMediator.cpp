/*
 * Connects the leaderboard dialog with the signals that fetch and deliver its boards. OnRegister
 * either opens the board at once or locks the view and waits for a progression row with a reward
 * level above 0; both ways end in Open, the one place that sets _unlocked. From then on tab,
 * region and team changes lead to RequestCurrentTab, and the answers come back through the two
 * received handlers. Those keep the list they show, because a tap comes back from the view only as
 * an index into it.
 */
#include "home/team/leaderboard/LeaderboardMediator.h"

#include "data/rows/AccountRows.h"
#include "data/rows/TeamRows.h"
#include "framework/Scenes.h"
#include "framework/views/StoreRows.h"
#include "home/team/commands/TeamTextRules.h"
#include "platform/ioc/DeclarationRegistry.h"
#include "platform/ioc/Declarations.h"

#include <algorithm>
#include <string>

namespace vexa::game::home::team
{
namespace
{
// Takes the list by value, so the sender's list keeps its nulls. The view and OnItemClicked must
// work on the same filtered list: [a, null, b] becomes [a, b], and index 1 means b in both. It
// also lets OnItemClicked dereference a row without a null check.
template <typename TRow>
std::vector<std::shared_ptr<TRow>> WithoutNulls(std::vector<std::shared_ptr<TRow>> rows)
{
    std::erase(rows, nullptr);
    return rows;
}

std::string RegionText(const std::string& location)
{
    return TeamTextRules::NamedText("label_team_location_", location);
}
}  // namespace

void LeaderboardMediator::OnRegister()
{
    DialogMediator::OnRegister();
    // Without a view there is nothing to lock or open, so no progression listener is made either.
    if (View.Get() == nullptr) return;
    const auto progression = RowOf<ProgressionEntity>(AccountModel);
    // A missing progression row counts like level 0: the board stays locked until a row with a
    // level arrives.
    if (progression != nullptr && progression->reward_level > 0)
    {
        Open();
        return;
    }
    View->Lock();
    if (ProgressionNotificationSignal)
        _onProgression = ProgressionNotificationSignal->AddListener(
            [this](const std::shared_ptr<ProgressionEntity>& row) { OnProgressionChanged(row); });
}

void LeaderboardMediator::OnRemove()
{
    // The listener captures this, so it is cut before the base class cleans up. After an unlock it
    // has already been disconnected, and after an immediate open it was never connected.
    _onProgression.Disconnect();
    DialogMediator::OnRemove();
}

void LeaderboardMediator::OnProgressionChanged(const std::shared_ptr<ProgressionEntity>& progression)
{
    // Rows that still have level 0 are passed over and leave the listener connected for the next
    // one.
    if (_unlocked || progression == nullptr || progression->reward_level <= 0 || View.Get() == nullptr)
        return;
    View->Unlock();
    Open();
    _onProgression.Disconnect();
}

void LeaderboardMediator::Open()
{
    // Set before the request at the end of this method, because both received handlers drop a
    // board while it is false.
    _unlocked = true;
    LeaderboardDialog* view = View.Get();
    Listen(view->OnItemClick, &LeaderboardMediator::OnItemClicked);
    Listen(view->OnTabChange, &LeaderboardMediator::OnTabChanged);
    Listen(view->OnRegionChanged, &LeaderboardMediator::OnRegionChanged);
    // Hands the remembered index back to itself, which changes nothing but sends the first
    // request. With the default values that is the global board of the players tab.
    OnTabChanged(_currentTabIndex);
}

void LeaderboardMediator::OnTabChanged(std::int32_t tabIndex)
{
    _currentTabIndex = tabIndex;
    RequestCurrentTab();
}

void LeaderboardMediator::OnRegionChanged(bool showLocal)
{
    // Stored before asking, since the answer is checked against this value when it arrives.
    _showLocalLeaderboards = showLocal;
    RequestCurrentTab();
}

void LeaderboardMediator::RequestCurrentTab()
{
    // Any index other than PlayersTab counts as the teams tab, here and in the received handlers.
    if (_currentTabIndex != LeaderboardDialog::PlayersTab)
    {
        if (GetTeamTrophiesLeaderboardSignal)
            GetTeamTrophiesLeaderboardSignal->Dispatch(_showLocalLeaderboards);
    }
    else if (GetUserTrophiesLeaderboardSignal)
        GetUserTrophiesLeaderboardSignal->Dispatch(_showLocalLeaderboards);
}

bool LeaderboardMediator::IsVisible() const
{
    const LeaderboardDialog* view = View.Get();
    return view != nullptr && view->GetGameObject().ActiveInHierarchy();
}

void LeaderboardMediator::OnJoinedTeam()
{
    // A hidden or locked board sends no request when the team changes.
    if (_unlocked && IsVisible()) RequestCurrentTab();
}

void LeaderboardMediator::OnLeftTeam()
{
    if (_unlocked && IsVisible()) RequestCurrentTab();
}

void LeaderboardMediator::OnLeaderboardReceived(
    const std::vector<std::shared_ptr<ResultUserTrophyLeaderboardEntity>>& list, bool local)
{
    LeaderboardDialog* view = View.Get();
    // The answer has to match the current choice. If the player asks for global and then switches
    // to local, the global answer arrives with local false while _showLocalLeaderboards is true,
    // and it is dropped with _userTrophies left as it was.
    if (view == nullptr || !_unlocked || _currentTabIndex != LeaderboardDialog::PlayersTab ||
        local != _showLocalLeaderboards)
        return;
    _userTrophies = WithoutNulls(list);
    const auto user = RowOf<UserEntity>(AccountModel);
    // Without an account row the id is 0 and the region text is made from an empty location.
    view->SetData(user != nullptr ? user->id : 0, _userTrophies, AssetManager.Get(),
                  RegionText(user != nullptr ? user->location : std::string()));
}

void LeaderboardMediator::OnTeamLeaderboardReceived(
    const std::vector<std::shared_ptr<ResultTeamTrophyLeaderboardEntity>>& list, bool local)
{
    LeaderboardDialog* view = View.Get();
    if (view == nullptr || !_unlocked || _currentTabIndex == LeaderboardDialog::PlayersTab ||
        local != _showLocalLeaderboards)
        return;
    _teamTrophies = WithoutNulls(list);
    const auto user = RowOf<UserEntity>(AccountModel);
    const auto team = RowOf<TeamEntity>(TeamModel);
    const auto config = RowOf<TeamConfigEntity>(GameDataModel);
    const bool hasTeam = user != nullptr && user->HasTeam() && team != nullptr;
    // Members see their team's region and others their own. A player whose team row is not loaded
    // also falls back to the own location, and without an account row the location is empty.
    const std::string location = hasTeam ? team->location : user != nullptr ? user->location : std::string();
    view->SetData(user != nullptr ? user->team_id : 0, _teamTrophies,
                  config != nullptr ? config->max_members : 0, AssetManager.Get(), RegionText(location));
}

void LeaderboardMediator::OnItemClicked(std::size_t itemIndex)
{
    LeaderboardDialog* view = View.Get();
    if (view == nullptr || !DialogManager) return;
    // The view's own tab decides which of the two kept lists the index belongs to.
    if (view->TabIndex() != LeaderboardDialog::PlayersTab)
    {
        // The bounds check comes first, because the second test already reads the row. Null rows
        // were removed on arrival, but a row may still lack its team.
        if (itemIndex >= _teamTrophies.size() || _teamTrophies[itemIndex]->team == nullptr) return;
        DialogManager->Show({.SceneId = Scenes::TeamProfileDialog,
                             .ContextView = ContextView.Get(),
                             .Data = _teamTrophies[itemIndex]->team->id});
        return;
    }
    if (itemIndex >= _userTrophies.size()) return;
    const ResultUserTrophyLeaderboardEntity& row = *_userTrophies[itemIndex];
    const auto user = RowOf<UserEntity>(AccountModel);
    // The player's own row opens the own profile, flagged by the server or not.
    if (LeaderboardDialog::IsOwnRow(row, user != nullptr ? user->id : 0))
        DialogManager->Show({.SceneId = Scenes::OwnUserProfileDialog, .ContextView = ContextView.Get()});
    else if (row.user != nullptr)
        DialogManager->Show(
            {.SceneId = Scenes::UserProfileDialog, .ContextView = ContextView.Get(), .Data = row.user->id});
}

}  // namespace vexa::game::home::team

VEXA_IOC_DECLARE("VEXA.Game.Home.Team.View")
{
    using namespace vexa::game::home::team;
    using namespace vexa::game::home::shell;
    declare.Mediates<LeaderboardMediator, LeaderboardDialog>();
    declare.Listens<&LeaderboardMediator::OnLeaderboardReceived, DeliverUserTrophiesLeaderboardSignal>();
    declare.Listens<&LeaderboardMediator::OnTeamLeaderboardReceived, DeliverTeamTrophiesLeaderboardSignal>();
    declare.Listens<&LeaderboardMediator::OnJoinedTeam, vexa::game::JoinedTeamNotificationSignal>();
    declare.Listens<&LeaderboardMediator::OnLeftTeam, vexa::game::LeftTeamNotificationSignal>();
}
