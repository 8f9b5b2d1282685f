/*
 * Fills a join request row and sends the player's answer as an accept or a decline signal with the
 * request's id.
 */
#include "home/team/stream/TeamStreamJoinRequestItemViewMediator.h"

#include "platform/ioc/DeclarationRegistry.h"
#include "platform/ioc/Declarations.h"

namespace vexa::game::home::team
{

void TeamStreamJoinRequestItemViewMediator::Fill(TeamStreamJoinRequestItemView& view)
{
    const auto row = RowAs<TeamStreamJoinRequestEntity>();
    if (row == nullptr) return;
    // Fill can run repeatedly on one view; without the flag a further pair of listeners would
    // answer one tap twice.
    if (!_listensToButtons)
    {
        _listensToButtons = true;
        Listen(view.OnAccept, [this] { Answer(true); });
        Listen(view.OnDecline, [this] { Answer(false); });
    }
    view.SetData(row->id, row->user->name);
}

void TeamStreamJoinRequestItemViewMediator::UpdateLocalization()
{
    if (auto* view = View.Get(); view != nullptr && view->Item != nullptr) view->UpdateLocalization();
}

// Leaves the row in place. The id is copied first, so nothing after the dispatch reads the view,
// which handling the answer may remove.
void TeamStreamJoinRequestItemViewMediator::Answer(bool accept)
{
    const TeamStreamJoinRequestItemView* view = View.Get();
    if (view == nullptr) return;
    const std::uint32_t id = view->JoinRequestId;
    if (accept && AcceptJoinRequestSignal) AcceptJoinRequestSignal->Dispatch(id);
    if (!accept && DeclineJoinRequestSignal) DeclineJoinRequestSignal->Dispatch(id);
    // Runs after both kinds of answer.
    if (PopupManager) PopupManager->Close({});
}

}  // namespace vexa::game::home::team

VEXA_IOC_DECLARE("VEXA.Game.Home.Team.View")
{
    using namespace vexa::game::home::team;
    declare.Mediates<TeamStreamJoinRequestItemViewMediator, TeamStreamJoinRequestItemView>();
}
