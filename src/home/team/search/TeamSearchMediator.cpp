/*
 * Runs the team search page: it sets up the filters from the team configuration, sends a search
 * built from them and shows the teams that come back. The teams shown are kept in _shownTeams, and
 * a tapped row is resolved by its index there, so the list and the rows must change together.
 * Joining or leaving a team empties both.
 */
#include "home/team/search/TeamSearchMediator.h"

#include "data/MainSignals.h"
#include "data/rows/AccountRows.h"
#include "data/rows/TeamRows.h"
#include "framework/Scenes.h"
#include "framework/views/StoreRows.h"
#include "home/shell/HomeValueObjects.h"
#include "platform/ioc/DeclarationRegistry.h"
#include "platform/ioc/Declarations.h"

#include <algorithm>

namespace vexa::game::home::team
{

void TeamSearchMediator::OnRegister()
{
    ScreenMediator::OnRegister();
    TeamSearchView* view = View.Get();
    if (view == nullptr) return;
    const auto user = RowOf<UserEntity>(AccountModel);
    view->HasTeam = user != nullptr && user->HasTeam();
    // Without the configuration row the filters are not initialised, but the taps are still
    // connected below.
    if (const auto config = RowOf<TeamConfigEntity>(GameDataModel))
        view->Init(config->search_locations, config->max_members, config->search_min_trophies_min,
                   config->search_min_trophies_max, config->search_min_trophies_step_size,
                   config->min_name_length);
    Listen(view->OnItemClick, &TeamSearchMediator::OnItemClick);
    Listen(view->OnSearchClick, &TeamSearchMediator::OnSearch);
}

shell::TeamSearchVo TeamSearchMediator::SearchFor(const TeamSearchView& view, const TeamConfigEntity* config)
{
    shell::TeamSearchVo vo;
    vo.Joinable = view.Joinable();
    const int region = view.RegionIndex();
    // A negative index or one past the list leaves Location at its default. The sign is tested
    // first, because a negative value cast to an unsigned size would turn into a huge number.
    if (config != nullptr && region >= 0 &&
        static_cast<std::size_t>(region) < config->search_locations.size())
        vo.Location = config->search_locations[static_cast<std::size_t>(region)];
    vo.MinMembers = view.MinMembers();
    // The view gives a step index, not a trophy count: with a minimum of 100, a step of 200 and
    // index 3, this asks for 100 + 3 * 200 = 700. A negative step counts as 0, so each index then
    // gives the minimum.
    if (config != nullptr)
        vo.MinTrophies = config->search_min_trophies_min +
                         view.TeamTrophiesIndex() * std::max(config->search_min_trophies_step_size, 0);
    vo.Name = view.Name();
    return vo;
}

void TeamSearchMediator::OnSearch()
{
    TeamSearchView* view = View.Get();
    if (view == nullptr) return;
    view->SetAdvancedOptionsVisibility(false);
    // The configuration is read anew for each search, and SearchFor accepts null when the row is
    // missing.
    const auto config = RowOf<TeamConfigEntity>(GameDataModel);
    if (SearchTeamSignal) SearchTeamSignal->Dispatch(SearchFor(*view, config.get()));
}

void TeamSearchMediator::OnDeliverFoundTeams(const std::vector<std::shared_ptr<TeamEntity>>& teams,
                                             bool suggested)
{
    TeamSearchView* view = View.Get();
    if (view == nullptr) return;
    // The old rows and teams go first, so nothing of an earlier result stays behind when the new
    // one is shorter or empty.
    Clear();
    // The rows shown and the teams a tap finds are the same, bounded, list.
    _shownTeams.assign(teams.begin(), teams.begin() + static_cast<std::ptrdiff_t>(
                                                          std::min(teams.size(), TeamSearchView::MaxRows)));
    const auto config = RowOf<TeamConfigEntity>(GameDataModel);
    // Without the configuration the member maximum is passed as 0.
    view->ShowTeams(_shownTeams, suggested, config != nullptr ? config->max_members : 0, AssetManager.Get());
}

void TeamSearchMediator::OnItemClick(std::size_t index)
{
    // The bounds check also covers a tap that arrives after the list was emptied. Null teams stay
    // in the list, which keeps the indices in line with the rows, and a tap on one does nothing.
    if (index >= _shownTeams.size() || _shownTeams[index] == nullptr || !DialogManager) return;
    DialogManager->Show({.SceneId = Scenes::TeamProfileDialog,
                         .ContextView = ContextView.Get(),
                         .Data = _shownTeams[index]->id});
}

void TeamSearchMediator::Clear()
{
    if (TeamSearchView* view = View.Get()) view->ClearList();
    // Emptied along with the view's rows, so no old index can open a team that is no longer
    // listed.
    _shownTeams.clear();
}

void TeamSearchMediator::OnJoinedTeam()
{
    if (TeamSearchView* view = View.Get()) view->HasTeam = true;
    // Runs even without a view, so the stored teams are dropped either way.
    Clear();
}

void TeamSearchMediator::OnLeftTeam()
{
    TeamSearchView* view = View.Get();
    if (view == nullptr) return;
    view->HasTeam = false;
    Clear();
    // Unlike after joining, the view is also given an empty result, not marked as suggested; later
    // teams arrive through OnDeliverFoundTeams.
    view->ShowTeams({}, false, 0, AssetManager.Get());
}

}  // namespace vexa::game::home::team

VEXA_IOC_DECLARE("VEXA.Game.Home.Team.View")
{
    using namespace vexa::game;
    using namespace vexa::game::home::team;
    declare.Mediates<TeamSearchMediator, TeamSearchView>();
    // Search results and suggestions arrive by this one signal, told apart by its second argument.
    declare.Listens<&TeamSearchMediator::OnDeliverFoundTeams, home::shell::DeliverFoundTeamsSignal>();
    declare.Listens<&TeamSearchMediator::OnJoinedTeam, JoinedTeamNotificationSignal>();
    declare.Listens<&TeamSearchMediator::OnLeftTeam, LeftTeamNotificationSignal>();
}
