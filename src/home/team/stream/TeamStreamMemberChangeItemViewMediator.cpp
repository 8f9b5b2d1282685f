/*
 * Passes a member change row's names and join state to its view, and has the view rebuild its
 * sentence when the localization is updated.
 */
#include "home/team/stream/TeamStreamMemberChangeItemViewMediator.h"

#include "platform/ioc/DeclarationRegistry.h"
#include "platform/ioc/Declarations.h"

namespace vexa::game::home::team
{

void TeamStreamMemberChangeItemViewMediator::Fill(TeamStreamMemberChangeItemView& view)
{
    const auto row = RowAs<TeamStreamMemberChangeEntity>();
    if (row == nullptr) return;
    view.SetData(row->user->name, row->moderator->name, row->join_state);
}

void TeamStreamMemberChangeItemViewMediator::UpdateLocalization()
{
    // Until the view has its Item there is nothing to translate; Fill brings the text later
    // through SetData.
    if (auto* view = View.Get(); view != nullptr && view->Item != nullptr) view->UpdateLocalization();
}

}  // namespace vexa::game::home::team

VEXA_IOC_DECLARE("VEXA.Game.Home.Team.View")
{
    using namespace vexa::game::home::team;
    declare.Mediates<TeamStreamMemberChangeItemViewMediator, TeamStreamMemberChangeItemView>();
}
