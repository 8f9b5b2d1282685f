#pragma once

#include "data/stores/IEntityModel.h"
#include "data/stores/ITeamModel.h"
#include "data/MainSignals.h"
#include "data/stores/ServerModel.h"
#include "home/shell/HomeEnums.h"
#include "home/shell/ITimerManager.h"
#include "home/shell/NotificationWidget.h"
#include "home/shell/UpgradableCardCount.h"
#include "platform/ioc/Inject.h"
#include "platform/ioc/Mediator.h"

#include <cstdint>
#include <memory>

namespace vexa::game::home::shell
{

// Counts what the navigation bar's badges show: upgradable power-up cards, the team's unread stream items
// plus one while a card request may be made, and a running special offer until it expires. The unread count
// is the client's own row in the game data; on the team screen it is read away.
class NotificationMediator : public vexa::platform::Mediator<NotificationWidget>
{
public:
    static constexpr std::int32_t MaxUnreadAmount = 99;

    vexa::platform::Inject<IEntityModel> AccountModel{this, ModelTypes::Account};
    vexa::platform::Inject<IEntityModel> GameDataModel{this, ModelTypes::GameData};
    vexa::platform::Inject<ITeamModel> TeamModel{this, ModelTypes::Team};
    vexa::platform::Inject<IServerModel> ServerModel{this};
    vexa::platform::Inject<ITimerManager> TimerManager{this};

    // The membership's next card request time has passed on the server clock.
    bool CanRequestCard = false;

    void OnRegister() override;
    void OnRemove() override;

    void OnCollectionCardChanged(std::shared_ptr<CollectionCardEntity> card);
    void OnSpecialShopOfferSlotChanged(std::shared_ptr<SpecialShopOfferSlotEntity> slot);
    void OnTeamStreamItemAdded(std::shared_ptr<TeamStreamEntity> item);
    void OnJoinTeam(std::uint32_t teamId);
    void OnDecreaseChatBadgeCounter();
    void OnLeftTeam();
    void OnScreenChanged(HomeScreens screen);

private:
    void CheckForRequest();
    int RequestFlag() const { return CanRequestCard ? 1 : 0; }
    std::int32_t UnreadAmount() const;
    void SetUnreadAmount(std::int32_t amount);
    void CountCardUpgrades();

    std::int32_t _specialTimerId = 0;
    HomeScreens _screen = HomeScreens::Main;
    UpgradableCardCount _cardUpgrades;
};

}  // namespace vexa::game::home::shell
