/*
 * Hands a message row's author, text and creation time to the bubble view, along with whether the
 * row is the player's own, which picks the side. A row of another type leaves the view untouched.
 */
#include "home/team/stream/TeamStreamMessageItemViewMediator.h"

#include "platform/ioc/DeclarationRegistry.h"
#include "platform/ioc/Declarations.h"

namespace vexa::game::home::team
{

void TeamStreamMessageItemViewMediator::Fill(TeamStreamMessageItemView& view)
{
    const auto row = RowAs<TeamStreamMessageEntity>();
    if (row == nullptr) return;
    view.SetData(row->user->name, row->message, row->CreatedDateTime, IsOwn(*row));
}

}  // namespace vexa::game::home::team

VEXA_IOC_DECLARE("VEXA.Game.Home.Team.View")
{
    using namespace vexa::game::home::team;
    declare.Mediates<TeamStreamMessageItemViewMediator, TeamStreamMessageItemView>();
}
