#pragma once

#include "data/stores/IEntityModel.h"
#include "framework/assets/IAssetManager.h"
#include "framework/views/ModalManagers.h"
#include "framework/views/ScreenMediator.h"
#include "home/shell/HomeSignals.h"
#include "home/team/search/TeamSearchView.h"
#include "platform/core/GameObject.h"
#include "platform/ioc/BindingName.h"
#include "platform/ioc/Inject.h"

#include <memory>
#include <vector>

namespace vexa::game
{
class TeamConfigEntity;
class TeamEntity;
}  // namespace vexa::game

namespace vexa::game::home::team
{

// Sets the search page up from the team configuration, sends its searches and shows what the search and
// the suggestions deliver; a found team's row opens that team's profile.
class TeamSearchMediator : public ScreenMediator<TeamSearchView>
{
public:
    vexa::platform::Inject<IEntityModel> AccountModel{this, ModelTypes::Account};
    vexa::platform::Inject<IEntityModel> GameDataModel{this, ModelTypes::GameData};
    vexa::platform::Inject<IAssetManager> AssetManager{this};
    vexa::platform::Inject<IDialogManager> DialogManager{this};
    vexa::platform::Inject<shell::SearchTeamSignal> SearchTeamSignal{this};
    vexa::platform::Inject<vexa::platform::GameObject> ContextView{this,
                                                                   vexa::platform::ContextKeys::ContextView};

    void OnRegister() override;

    void OnDeliverFoundTeams(const std::vector<std::shared_ptr<TeamEntity>>& teams, bool suggested);
    void OnJoinedTeam();
    void OnLeftTeam();

    // What the page's filters ask for: the region code of the region option (empty when the configuration
    // offers none), the members and trophies the options stand for.
    static shell::TeamSearchVo SearchFor(const TeamSearchView& view, const TeamConfigEntity* config);

private:
    void OnSearch();
    void OnItemClick(std::size_t index);
    void Clear();

    std::vector<std::shared_ptr<TeamEntity>> _shownTeams;
};

}  // namespace vexa::game::home::team
