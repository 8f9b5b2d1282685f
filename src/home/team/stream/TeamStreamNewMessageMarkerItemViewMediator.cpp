/*
 * Labels the marker when it is filled and again when the localization is updated; the text depends
 * on no field of the row.
 */
#include "home/team/stream/TeamStreamNewMessageMarkerItemViewMediator.h"

#include "platform/ioc/DeclarationRegistry.h"
#include "platform/ioc/Declarations.h"

namespace vexa::game::home::team
{

void TeamStreamNewMessageMarkerItemViewMediator::Fill(TeamStreamNewMessageMarkerItemView& view)
{
    view.UpdateLocalization();
}

void TeamStreamNewMessageMarkerItemViewMediator::UpdateLocalization()
{
    // A marker that has no Item yet is passed over, as Fill will label it.
    if (auto* view = View.Get(); view != nullptr && view->Item != nullptr) view->UpdateLocalization();
}

}  // namespace vexa::game::home::team

VEXA_IOC_DECLARE("VEXA.Game.Home.Team.View")
{
    using namespace vexa::game::home::team;
    declare.Mediates<TeamStreamNewMessageMarkerItemViewMediator, TeamStreamNewMessageMarkerItemView>();
}
