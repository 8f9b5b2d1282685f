/*
 * Turns stream signals into calls on the list view: a delivery rebuilds the list, and later
 * signals append or remove single rows. Both ways of adding go through Add, which finds the item
 * template by the row's table name. The handlers share _screen and _newMessageMarkerAdded, which
 * decide whether an arriving row is preceded by a marker.
 */
#include "home/team/stream/TeamStreamListViewMediator.h"

#include "data/MainSignals.h"
#include "data/rows/AccountRows.h"
#include "data/rows/TeamRows.h"
#include "framework/views/StoreRows.h"
#include "home/shell/HomeSignals.h"
#include "home/team/stream/TeamStreamMarker.h"
#include "platform/ioc/DeclarationRegistry.h"
#include "platform/ioc/Declarations.h"

namespace vexa::game::home::team
{

// OnScreenChanged acts on leaving only when it is given another screen than Team, so this call
// just sets _screen and the unread count survives for the first delivery.
void TeamStreamListViewMediator::OnRegister()
{
    ScreenMediator::OnRegister();
    // The page is on the team screen: that screen counts as current until the pager says otherwise.
    OnScreenChanged(shell::HomeScreens::Team);
}

void TeamStreamListViewMediator::OnDeliverTeamStream(
    const std::vector<std::shared_ptr<TeamStreamEntity>>& rows)
{
    TeamStreamListView* view = View.Get();
    if (view == nullptr) return;
    view->Clear();
    // A flag left over from the previous list would keep Add from marking a later arrival in this
    // one.
    _newMessageMarkerAdded = false;
    // The delivery places its one marker itself, once every row stands.
    for (const auto& row : rows) Add(row, false);
    PlaceDeliveryMarker();
    view->ShowChat(true);
}

void TeamStreamListViewMediator::PlaceDeliveryMarker()
{
    TeamStreamListView* view = View.Get();
    const auto unread = RowOf<UnreadTeamStreamEntity>(GameDataModel);
    if (view == nullptr || unread == nullptr || !AssetManager) return;
    // Counted over the rows the view shows, not the delivered ones: Add skips rows without a
    // template and the view caps its items, so the delivery's own indexes could point elsewhere.
    const std::optional<std::size_t> index = TeamStreamMarker::PlaceAbove(view->ShownRows(), unread->amount);
    const vexa::platform::GameObject* marker =
        AssetManager->GetTeamStreamItem(TeamStreamNewMessagesEntity::TableName);
    if (!index || marker == nullptr) return;
    view->InsertTeamStreamItem(*index, std::make_shared<TeamStreamNewMessagesEntity>(), *marker);
    _newMessageMarkerAdded = true;
}

void TeamStreamListViewMediator::OnTeamStreamItemAdded(const std::shared_ptr<TeamStreamEntity>& row)
{
    Add(row, true);
}

void TeamStreamListViewMediator::Add(const std::shared_ptr<TeamStreamEntity>& row, bool markNew)
{
    TeamStreamListView* view = View.Get();
    if (view == nullptr || row == nullptr || !AssetManager) return;
    // Looked up before the marker is considered, so a row without a template never leaves a marker
    // with nothing below it.
    const vexa::platform::GameObject* itemTemplate = AssetManager->GetTeamStreamItem(row->GetTableName());
    if (itemTemplate == nullptr) return;
    // With the player on Shop, a first message adds the marker and then itself; a second finds the
    // flag set and adds only itself.
    if (markNew && _screen != shell::HomeScreens::Team && !_newMessageMarkerAdded &&
        TeamStreamMarker::IsCounted(*row))
        if (const vexa::platform::GameObject* marker =
                AssetManager->GetTeamStreamItem(TeamStreamNewMessagesEntity::TableName))
        {
            view->AddTeamStreamItem(std::make_shared<TeamStreamNewMessagesEntity>(), *marker);
            _newMessageMarkerAdded = true;
        }
    view->AddTeamStreamItem(row, *itemTemplate);
}

void TeamStreamListViewMediator::OnTeamStreamItemRemoved(const std::shared_ptr<TeamStreamEntity>& row)
{
    if (TeamStreamListView* view = View.Get(); view != nullptr && row != nullptr)
        view->RemoveTeamStreamItem(*row);
}

void TeamStreamListViewMediator::OnScreenChanged(shell::HomeScreens screen)
{
    // _screen still holds the screen being left, so it is compared before it is overwritten.
    // Moving from Shop to Team keeps the marker for the player to see.
    if (_screen == shell::HomeScreens::Team && screen != shell::HomeScreens::Team)
    {
        // Items match by id and table, so a fresh marker row finds the one that was inserted,
        // which was made the same way.
        if (TeamStreamListView* view = View.Get()) view->RemoveTeamStreamItem(TeamStreamNewMessagesEntity());
        _newMessageMarkerAdded = false;
        // With the amount at 0, PlaceAbove returns no index, so another delivery places no marker
        // until the amount rises again.
        if (const auto unread = RowOf<UnreadTeamStreamEntity>(GameDataModel)) unread->amount = 0;
    }
    _screen = screen;
}

}  // namespace vexa::game::home::team

VEXA_IOC_DECLARE("VEXA.Game.Home.Team.View")
{
    using namespace vexa::game;
    using namespace vexa::game::home::team;
    declare.Mediates<TeamStreamListViewMediator, TeamStreamListView>();
    declare.Listens<&TeamStreamListViewMediator::OnDeliverTeamStream, home::shell::DeliverTeamStreamSignal>();
    declare.Listens<&TeamStreamListViewMediator::OnTeamStreamItemAdded, TeamStreamItemAddedSignal>();
    declare.Listens<&TeamStreamListViewMediator::OnTeamStreamItemRemoved, TeamStreamItemRemovedSignal>();
    declare.Listens<&TeamStreamListViewMediator::OnScreenChanged, home::shell::ScreenChangedSignal>();
}
