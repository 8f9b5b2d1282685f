#pragma once

#include "data/stores/IEntityModel.h"
#include "framework/assets/IAssetManager.h"
#include "framework/views/ScreenMediator.h"
#include "home/shell/HomeEnums.h"
#include "home/team/stream/TeamStreamListView.h"
#include "platform/ioc/Inject.h"

#include <memory>
#include <vector>

namespace vexa::game
{
class TeamStreamEntity;
}

namespace vexa::game::home::team
{

// Builds the stream list from each delivery and follows the rows the Team model adds and removes. It keeps
// one marker above the first item the player has not seen: placed at a delivery from the server's unread
// count, or put before the first new message that arrives while the player is on another screen; leaving
// the team screen takes it away and the unread count with it.
class TeamStreamListViewMediator : public ScreenMediator<TeamStreamListView>
{
public:
    vexa::platform::Inject<IAssetManager> AssetManager{this};
    vexa::platform::Inject<IEntityModel> GameDataModel{this, ModelTypes::GameData};

    void OnRegister() override;

    void OnDeliverTeamStream(const std::vector<std::shared_ptr<TeamStreamEntity>>& rows);
    void OnTeamStreamItemAdded(const std::shared_ptr<TeamStreamEntity>& row);
    void OnTeamStreamItemRemoved(const std::shared_ptr<TeamStreamEntity>& row);
    void OnScreenChanged(shell::HomeScreens screen);

    bool HasMarker() const { return _newMessageMarkerAdded; }

private:
    // Appends the row when its table has an item template; `markNew` puts the marker before the first
    // counted row that arrives off the team screen.
    void Add(const std::shared_ptr<TeamStreamEntity>& row, bool markNew);
    void PlaceDeliveryMarker();

    shell::HomeScreens _screen = shell::HomeScreens::Shop;
    bool _newMessageMarkerAdded = false;
};

}  // namespace vexa::game::home::team
