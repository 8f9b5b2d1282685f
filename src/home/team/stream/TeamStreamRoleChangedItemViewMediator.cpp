/*
 * Passes a role change row's names and change type to its view, and has the view format them again
 * when the localization is updated.
 */
#include "home/team/stream/TeamStreamRoleChangedItemViewMediator.h"

#include "platform/ioc/DeclarationRegistry.h"
#include "platform/ioc/Declarations.h"

namespace vexa::game::home::team
{

void TeamStreamRoleChangedItemViewMediator::Fill(TeamStreamRoleChangedItemView& view)
{
    const auto row = RowAs<TeamStreamRoleChangeEntity>();
    if (row == nullptr) return;
    view.SetData(row->user->name, row->change_type, row->moderator->name);
}

void TeamStreamRoleChangedItemViewMediator::UpdateLocalization()
{
    // Without an Item the stored names would still be empty, so the view is left alone until Fill
    // has run.
    if (auto* view = View.Get(); view != nullptr && view->Item != nullptr) view->UpdateLocalization();
}

}  // namespace vexa::game::home::team

VEXA_IOC_DECLARE("VEXA.Game.Home.Team.View")
{
    using namespace vexa::game::home::team;
    declare.Mediates<TeamStreamRoleChangedItemViewMediator, TeamStreamRoleChangedItemView>();
}
