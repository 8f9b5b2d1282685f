/*
 * Keeps three badges up to date: donatable requests with unread team messages, card upgrades and
 * the special offer. The first adds the stored unread amount to RequestFlag, except on the team
 * screen, where the unread part is left out. The handlers therefore depend on _screen, which
 * OnScreenChanged maintains, and several call CheckForRequest before they compute the badge. The
 * special offer badge depends on a timer that is replaced with each new offer and removed in
 * OnRemove.
 */
#include "home/shell/NotificationMediator.h"

#include "data/rows/AccountRows.h"
#include "data/rows/CardRows.h"
#include "data/rows/ShopRows.h"
#include "data/rows/TeamRows.h"
#include "framework/views/StoreRows.h"
#include "home/shell/HomeSignals.h"
#include "platform/ioc/DeclarationRegistry.h"
#include "platform/ioc/Declarations.h"

#include <algorithm>
#include <limits>
#include <string_view>

namespace vexa::game::home::shell
{
namespace
{
// The unread amount is the game data's to hold: a count at the end of its range stays there rather than
// overflow.
std::int32_t SaturatingAdd(std::int32_t amount, std::int32_t more)
{
    // The sum is made in 64 bits, where two 32-bit values cannot overflow, and then clamped:
    // 2147483647 plus 1 stays 2147483647.
    const std::int64_t sum = std::int64_t{amount} + more;
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(sum, std::numeric_limits<std::int32_t>::min(),
                                                              std::numeric_limits<std::int32_t>::max()));
}

bool CountsAsUnread(std::string_view table)
{
    // Other kinds of stream item leave the unread amount unchanged.
    return table == TeamStreamMessageEntity::TableName || table == TeamStreamCardRequestEntity::TableName ||
           table == TeamStreamFriendlyBattleRequestEntity::TableName;
}
}  // namespace

void NotificationMediator::OnRegister()
{
    // Refreshes CanRequestCard before the first badge value is computed.
    CheckForRequest();
    if (NotificationWidget* view = View.Get())
        view->UpdateDonatableBadge(SaturatingAdd(UnreadAmount(), RequestFlag()));
    CountCardUpgrades();
    // Applies the offer already stored; a null row simply hides the badge.
    OnSpecialShopOfferSlotChanged(RowOf<SpecialShopOfferSlotEntity>(AccountModel));
    _screen = HomeScreens::Main;
}

void NotificationMediator::OnRemove()
{
    if (_specialTimerId != 0 && TimerManager) TimerManager->Remove(_specialTimerId);
    _specialTimerId = 0;
}

void NotificationMediator::CheckForRequest()
{
    // With no member row or no server clock, no request is possible. The comparison is strict, so
    // a request is not yet allowed at the exact moment stored in the row.
    auto member = RowOf<TeamMemberEntity>(TeamModel);
    // The server sets the time on its own clock, so it is compared with that clock, never the device's.
    CanRequestCard =
        member != nullptr && ServerModel && member->NextCardRequestDateTime < ServerModel->GetTime();
}

std::int32_t NotificationMediator::UnreadAmount() const
{
    // A missing row means nothing is unread.
    auto unread = RowOf<UnreadTeamStreamEntity>(GameDataModel);
    return unread != nullptr ? unread->amount : 0;
}

void NotificationMediator::SetUnreadAmount(std::int32_t amount)
{
    if (!GameDataModel) return;
    auto unread = GameDataModel->GetElement<UnreadTeamStreamEntity>();
    // The row is created on the first write, so callers need not check that it exists.
    if (unread == nullptr)
    {
        unread = std::make_shared<UnreadTeamStreamEntity>();
        GameDataModel->AddOrUpdate(unread);
    }
    unread->amount = amount;
}

void NotificationMediator::CountCardUpgrades()
{
    NotificationWidget* view = View.Get();
    if (view == nullptr || !AccountModel) return;
    // Counts all cards once at registration; OnCollectionCardChanged then hands the same counter
    // only the card that changed.
    view->UpdateCardUpgradesBadge(_cardUpgrades.Recount(*AccountModel));
}

void NotificationMediator::OnCollectionCardChanged(std::shared_ptr<CollectionCardEntity> card)
{
    NotificationWidget* view = View.Get();
    if (view == nullptr || !AccountModel) return;
    view->UpdateCardUpgradesBadge(_cardUpgrades.Changed(*AccountModel, card));
}

void NotificationMediator::OnSpecialShopOfferSlotChanged(std::shared_ptr<SpecialShopOfferSlotEntity> slot)
{
    NotificationWidget* view = View.Get();
    if (view == nullptr) return;
    // Only the newest offer's expiry may hide the badge: an earlier timer would hide it too soon.
    if (_specialTimerId != 0 && TimerManager) TimerManager->Remove(_specialTimerId);
    _specialTimerId = 0;
    // No slot, or an id of 0 or less, means there is no offer. The old timer has already been
    // removed by then.
    if (slot == nullptr || slot->special_shop_offer_id <= 0)
    {
        view->HideSpecialOfferBadge();
        return;
    }
    view->ShowSpecialOfferBadge();
    if (!TimerManager) return;
    // The timer may fire after this mediator is gone, so the callback checks the weak pointer
    // before it touches any member.
    std::weak_ptr<vexa::platform::Injectable> life = weak_from_this();
    _specialTimerId = TimerManager->AddTimer(slot->ExpiresDateTime, nullptr, [this, life] {
        if (!life.lock()) return;
        if (NotificationWidget* widget = View.Get()) widget->HideSpecialOfferBadge();
    });
}

void NotificationMediator::OnTeamStreamItemAdded(std::shared_ptr<TeamStreamEntity> item)
{
    NotificationWidget* view = View.Get();
    if (view == nullptr || item == nullptr) return;
    CheckForRequest();
    if (_screen == HomeScreens::Team)
    {
        // On the team screen new items count as read at once, so the stored amount returns to 0.
        SetUnreadAmount(0);
        view->UpdateDonatableBadge(RequestFlag());
        return;
    }
    if (!CountsAsUnread(item->GetTableName())) return;
    // Stored first, then read back for the badge: an amount of 2 becomes 3, and the badge shows 3
    // plus RequestFlag.
    SetUnreadAmount(SaturatingAdd(UnreadAmount(), 1));
    view->UpdateDonatableBadge(SaturatingAdd(UnreadAmount(), RequestFlag()));
}

void NotificationMediator::OnJoinTeam(std::uint32_t)
{
    CheckForRequest();
    if (NotificationWidget* view = View.Get())
        view->UpdateDonatableBadge(SaturatingAdd(UnreadAmount(), RequestFlag()));
}

void NotificationMediator::OnDecreaseChatBadgeCounter()
{
    NotificationWidget* view = View.Get();
    if (view == nullptr || _screen != HomeScreens::Team) return;
    // RequestFlag is the floor and MaxUnreadAmount the cap. With a flag of 0, an amount of 5
    // becomes 4, and an amount of 0 gives -1, which is raised to 0.
    const std::int32_t amount =
        std::min(std::max(SaturatingAdd(UnreadAmount(), -1), RequestFlag()), MaxUnreadAmount);
    SetUnreadAmount(amount);
    view->UpdateDonatableBadge(amount);
}

void NotificationMediator::OnLeftTeam()
{
    if (NotificationWidget* view = View.Get()) view->UpdateDonatableBadge(0);
}

void NotificationMediator::OnScreenChanged(HomeScreens screen)
{
    // Recorded for every screen, before the early return, because the stream and chat handlers
    // need to know when the team screen is left as well.
    _screen = screen;
    if (screen != HomeScreens::Team) return;
    if (NotificationWidget* view = View.Get()) view->UpdateDonatableBadge(RequestFlag());
}

}  // namespace vexa::game::home::shell

VEXA_IOC_DECLARE("VEXA.Game.Home.View")
{
    using namespace vexa::game;
    using namespace vexa::game::home::shell;
    declare.Mediates<NotificationMediator, NotificationWidget>();
    declare.Listens<&NotificationMediator::OnCollectionCardChanged, CollectionCardNotificationSignal>();
    declare.Listens<&NotificationMediator::OnSpecialShopOfferSlotChanged,
                    SpecialShopOfferSlotNotificationSignal>();
    // Delivers each stream item to the handler that either clears or raises the unread amount,
    // depending on the current screen.
    declare.Listens<&NotificationMediator::OnTeamStreamItemAdded, TeamStreamItemAddedSignal>();
    declare.Listens<&NotificationMediator::OnJoinTeam, JoinTeamSignal>();
    declare.Listens<&NotificationMediator::OnDecreaseChatBadgeCounter, DecreaseChatBadgeCounterSignal>();
    declare.Listens<&NotificationMediator::OnLeftTeam, LeftTeamNotificationSignal>();
    declare.Listens<&NotificationMediator::OnScreenChanged, ScreenChangedSignal>();
}
