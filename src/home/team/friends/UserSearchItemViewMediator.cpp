/*
 * Gives a search result row its team logo: it reads the hit's team, fetches the layers by the
 * team's logo indexes and passes them to the view's SetData, which takes the texts from the Item
 * itself.
 */
#include "home/team/friends/UserSearchItemViewMediator.h"

#include "data/rows/AccountRows.h"
#include "data/rows/TeamRows.h"
#include "platform/ioc/DeclarationRegistry.h"
#include "platform/ioc/Declarations.h"

namespace vexa::game::home::team
{

void UserSearchItemViewMediator::OnViewInitialized()
{
    UserSearchItemView* view = View.Get();
    if (view == nullptr || view->Item == nullptr) return;
    const TeamEntity* team = view->Item->team.get();
    // SetData still runs with empty layers here, because it also writes the name, the points and
    // the no-team text.
    if (team == nullptr || team->id == 0 || !AssetManager)
    {
        view->SetData(std::nullopt, std::nullopt, std::nullopt);
        return;
    }
    view->SetData(AssetManager->GetTeamLogoL1(team->LogoIndex), AssetManager->GetTeamLogoL2(team->LogoIndex),
                  AssetManager->GetTeamLogoOverride(team->LogoOverrideIndex));
}

void UserSearchItemViewMediator::UpdateLocalization()
{
    if (UserSearchItemView* view = View.Get()) view->UpdateLocalization();
}

}  // namespace vexa::game::home::team

VEXA_IOC_DECLARE("VEXA.Game.Home.Team.View")
{
    using namespace vexa::game::home::team;
    declare.Mediates<UserSearchItemViewMediator, UserSearchItemView>();
}
