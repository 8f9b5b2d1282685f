/*
 * Checks the numbers on the navigation badges: upgradable cards, unread team items plus a
 * card-request flag, and the special offer. A test fills the stores, loads a small scene holding
 * the widget, then stores more rows or dispatches signals and reads the labels back. Rows are
 * stored before their signal goes out, since the counts are taken from the stores. Table tests
 * that open the widget in a loop unload the scene after each case, so the next one starts with a
 * new widget.
 */
#include "home/shell/HomeTestContext.h"

#include "data/api/HandleNotificationCommand.h"
#include "data/rows/AccountRows.h"
#include "data/rows/CardRows.h"
#include "data/rows/ShopRows.h"
#include "data/stores/TeamModel.h"
#include "data/rows/TeamRows.h"
#include "framework/views/UiBuilder.h"
#include "home/shell/HomeEnums.h"
#include "home/shell/HomeSignals.h"
#include "home/shell/NotificationBadge.h"
#include "home/shell/NotificationMediator.h"
#include "home/shell/NotificationWidget.h"
#include "platform/ioc/CommandOptions.h"
#include "platform/ui/Text.h"

#include <gmock/gmock.h>

#include <limits>

namespace vexa::game::home::testing
{
namespace
{
using shell::HomeScreens;
using shell::NotificationBadge;
using shell::NotificationWidget;
using vexa::platform::GameObject;

constexpr std::int32_t BadgeScene = 200;

// Builds a small tree for the widget, with badges named by the widget's own constants. Each badge
// gets its text before its badge component, and the widget comes last, when the badges already
// stand below it.
void BuildBadges(vexa::platform::Scene& scene)
{
    GameObject& root = *GameObject::CreateInScene("NotificationWidget", scene);
    Stretch(root);
    for (const char* name :
         {NotificationWidget::CardUpgradesBadgeName, NotificationWidget::DonatableBadgeName,
          NotificationWidget::SpecialOfferBadgeName})
    {
        GameObject& badge = Child(root, name);
        Stretch(badge);
        AddText(badge, "TxtLabel", {0.0f, 0.0f}, {60.0f, 60.0f});
        badge.AddComponent<NotificationBadge>();
    }
    root.AddComponent<NotificationWidget>();
}

// A power-up card is ready once amount reaches upgradeAmount: 4 of 4 counts, 9 of 10 does not, and
// neither does 5 with an upgradeAmount of 0.
std::shared_ptr<CollectionCardEntity> Card(std::uint32_t id, const char* type, int amount, int upgradeAmount)
{
    auto card = std::make_shared<CollectionCardEntity>();
    card->id = id;
    card->type = type;
    card->amount = amount;
    card->v_card_upgrade_amount = upgradeAmount;
    return card;
}

// Changes the card it is given and hands the same pointer back, so it can wrap Card inside a batch
// list.
std::shared_ptr<CollectionCardEntity> Sharded(std::shared_ptr<CollectionCardEntity> card, std::int32_t shard)
{
    card->shard = shard;
    return card;
}

// A deletion carries none of the row's content, just the table's name in type and the id of the
// row to take out.
std::shared_ptr<DeletedEntity> Deleted(const char* table, std::uint32_t id)
{
    auto row = std::make_shared<DeletedEntity>();
    row->id = id;
    row->type = table;
    return row;
}

std::shared_ptr<MessageEntity> Message(std::uint32_t id)
{
    auto row = std::make_shared<MessageEntity>();
    row->id = id;
    return row;
}

// The slot id is fixed at 1, so a new offer replaces the stored one; offers differ in offerId and
// expiry.
std::shared_ptr<SpecialShopOfferSlotEntity> Offer(std::int32_t offerId, DateTime expires)
{
    auto slot = std::make_shared<SpecialShopOfferSlotEntity>();
    slot->id = 1;
    slot->special_shop_offer_id = offerId;
    slot->ExpiresDateTime = expires;
    return slot;
}

// The navigation badges on a Home context whose stores the test fills before the widget loads.
class NavigationBadgeTest : public HomeFixture
{
protected:
    void SetUp() override
    {
        // Has to be assigned before StartMain builds the root context. SetUp stops short of
        // loading the widget, because the tests fill the bound stores first.
        extendRoot = [this](vexa::platform::Injector& injector) {
            injector.Bind<IEntityModel>().ToValue(account).ToName(ModelTypes::Account).CrossContext();
            injector.Bind<IEntityModel>().ToValue(gameData).ToName(ModelTypes::GameData).CrossContext();
            injector.Bind<ITeamModel>().ToValue(team).ToName(ModelTypes::Team).CrossContext();
            injector.Bind<CollectionCardNotificationSignal>().ToSingleton().CrossContext();
            injector.Bind<SpecialShopOfferSlotNotificationSignal>().ToSingleton().CrossContext();
            injector.Bind<TeamStreamItemAddedSignal>().ToSingleton().CrossContext();
            injector.Bind<DecreaseChatBadgeCounterSignal>().ToSingleton().CrossContext();
            injector.Bind<LeftTeamNotificationSignal>().ToSingleton().CrossContext();
        };
        StartMain();
        engine.Scenes().RegisterScene(BadgeScene, "NotificationWidget", &BuildBadges);
        StartHome();
    }

    // Call it once the stores are filled, as the widget takes its first counts while loading.
    // After an unload it can be called again, and widget then points to the new instance.
    NotificationWidget& Open()
    {
        engine.Scenes().LoadSceneAsync(BadgeScene, vexa::platform::LoadSceneMode::Additive);
        engine.StepFrames(3);
        widget = engine.FindObjectOfType<NotificationWidget>();
        EXPECT_NE(widget, nullptr);
        return *widget;
    }

    // The team badge's label, or "" while it is hidden.
    std::string TeamBadge() const
    {
        NotificationBadge* badge = widget->DonatableBadge();
        return badge->IsShown() ? badge->Label() : std::string();
    }
    // Reads the stored count, not the badge, so a test can tell a count that was lowered from one
    // that is merely not shown. A missing row reads as 0.
    std::int32_t Unread() const
    {
        auto unread = gameData->GetElement<UnreadTeamStreamEntity>();
        return unread ? unread->amount : 0;
    }
    void SetUnread(std::int32_t amount)
    {
        auto unread = std::make_shared<UnreadTeamStreamEntity>();
        unread->amount = amount;
        gameData->AddOrUpdate(unread);
    }
    // A membership whose next card request lies this far from the server's present.
    void Member(TimeSpan fromNow)
    {
        auto member = std::make_shared<TeamMemberEntity>();
        member->id = 5;
        member->NextCardRequestDateTime = serverModel->GetTime() + fromNow;
        team->AddOrUpdate(member);
    }
    // A reply's notification rows through the client's own handling: each card stored, then announced;
    // deletions taken away together before the next row.
    void Notify(std::vector<EntityPtr> rows)
    {
        // A test may call Notify several times; the signal and its command are bound on the first
        // call and reused after that.
        if (!Root().HasBinding<HandleNotificationSignal>())
        {
            Root().Bind<HandleNotificationSignal>().ToSingleton();
            root->Commands().Bind<HandleNotificationSignal, HandleNotificationCommand>(
                vexa::platform::CommandOptions::Pooled);
        }
        // The handling's signals of the other tables are not bound here; their error lines are kept apart.
        const vexa::game::testing::ErrorLines unbound;
        Root().Get<HandleNotificationSignal>()->Dispatch(EntityList(std::move(rows)));
    }
    // The card-upgrades badge's label, or "" while it is hidden.
    std::string CardBadge() const
    {
        NotificationBadge* badge = widget->CardUpgradesBadge();
        return badge->IsShown() ? badge->Label() : std::string();
    }
    // What a count over the whole store shows.
    std::string StoreCount() const
    {
        // Counts from scratch, independently of how the widget arrives at its number, and gives ""
        // for 0 to match a hidden badge.
        int count = 0;
        for (const auto& card : account->Entities().OfType<CollectionCardEntity>())
            count += card->type == "power_up" && card->CanBeUpgraded() ? 1 : 0;
        return count > 0 ? std::to_string(count) : std::string();
    }
    // Notes, at every card announcement, the badge beside a count over the whole store.
    vexa::platform::SignalConnection CompareEveryAnnouncement(std::vector<std::string>& shown,
                                                              std::vector<std::string>& counted)
    {
        // The listener reads the badge through widget, so Open must come first. It holds both
        // vectors by reference; callers declare them before the connection, so they are destroyed
        // after it.
        return Root().Get<CollectionCardNotificationSignal>()->AddListener(
            [this, &shown, &counted](const std::shared_ptr<CollectionCardEntity>&) {
                shown.push_back(CardBadge());
                counted.push_back(StoreCount());
            });
    }
    void Screen(HomeScreens screen) { Home().Get<shell::ScreenChangedSignal>()->Dispatch(screen); }
    void AddItem(std::shared_ptr<TeamStreamEntity> item)
    {
        Root().Get<TeamStreamItemAddedSignal>()->Dispatch(item);
    }

    std::shared_ptr<EntityModel> account = std::make_shared<EntityModel>();
    std::shared_ptr<EntityModel> gameData = std::make_shared<EntityModel>();
    std::shared_ptr<TeamModel> team = std::make_shared<TeamModel>();
    NotificationWidget* widget = nullptr;
};

TEST_F(NavigationBadgeTest, OnlyUpgradablePowerUpCardsCount)
{
    // Of these six, card 1 alone counts: card 2 is one short, card 3 has no upgrade amount, and
    // cards 4 to 6 hold plenty but are not power-ups.
    account->AddOrUpdate(Card(1, "power_up", 4, 4));
    account->AddOrUpdate(Card(2, "power_up", 9, 10));
    account->AddOrUpdate(Card(3, "power_up", 5, 0));
    account->AddOrUpdate(Card(4, "car", 9, 2));
    account->AddOrUpdate(Card(5, "perk", 9, 2));
    account->AddOrUpdate(Card(6, "component", 9, 2));
    Open();
    EXPECT_TRUE(widget->CardUpgradesBadge()->IsShown());
    EXPECT_EQ(widget->CardUpgradesBadge()->Label(), "1");
    auto more = Card(2, "power_up", 10, 10);
    account->AddOrUpdate(more);
    Root().Get<CollectionCardNotificationSignal>()->Dispatch(more);
    EXPECT_EQ(widget->CardUpgradesBadge()->Label(), "2");
    // Spending both cards takes the count from 2 to 0, where the badge hides and does not show
    // "0".
    for (std::uint32_t id : {1u, 2u})
    {
        auto spent = Card(id, "power_up", 0, 10);
        account->AddOrUpdate(spent);
        Root().Get<CollectionCardNotificationSignal>()->Dispatch(spent);
    }
    EXPECT_FALSE(widget->CardUpgradesBadge()->IsShown());
}

TEST_F(NavigationBadgeTest, EveryCardOfABatchShowsTheCountOfTheWholeStore)
{
    // Each batch begins with a card of the store unchanged, so that the rows after it are counted in step
    // with the store rather than afresh.
    struct Case
    {
        const char* name;
        // Each deletion is followed by a card, because the comparison is made at card
        // announcements and would otherwise not see the store after the removal.
        std::vector<EntityPtr> batch;
        std::string after;
    };
    // Cards 1 and 4 are ready at the start, so the count is 2. The first batch announces 2, 3, 2
    // and 3, falls to 2 with the deletion and ends at 3 when card 2 reaches 10 of 10. In the shard
    // case, card 1 under shard 2 is a card of its own: it counts at 4 of 4 beside card 4, while
    // the card 1 without a shard is spent, which leaves 2.
    const std::vector<Case> cases{
        {"a card added, upgraded, ready again and removed",
         {Card(2, "power_up", 9, 10), Card(10, "power_up", 3, 3), Card(10, "power_up", 0, 6),
          Card(10, "power_up", 6, 6), Deleted("CollectionCard", 10), Card(2, "power_up", 10, 10)},
         "3"},
        {"a counted card removed before the store's last row",
         {Card(2, "power_up", 9, 10), Deleted("CollectionCard", 1), Card(3, "car", 9, 2)},
         "1"},
        {"the store's last row removed",
         {Card(2, "power_up", 9, 10), Deleted("CollectionCard", 4), Card(5, "power_up", 5, 5)},
         "2"},
        {"a card removed and stored again",
         {Card(2, "power_up", 9, 10), Deleted("CollectionCard", 1), Card(1, "power_up", 1, 4)},
         "1"},
        {"other rows added and removed between the cards",
         {Card(2, "power_up", 9, 10), Message(60), Card(6, "power_up", 8, 8), Deleted("Message", 50),
          Card(7, "power_up", 8, 8)},
         "4"},
        {"a card under a second shard",
         {Card(2, "power_up", 9, 10), Sharded(Card(1, "power_up", 0, 4), 2),
          Sharded(Card(1, "power_up", 4, 4), 2), Card(1, "power_up", 0, 4)},
         "2"},
        {"cards of the other kinds", {Card(2, "power_up", 9, 10), Card(3, "perk", 9, 2)}, "2"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // Refilled in the same order for each case, since some depend on it: card 4 has to be the
        // store's last row.
        account->Clear();
        account->AddOrUpdate(Card(1, "power_up", 4, 4));
        account->AddOrUpdate(Card(2, "power_up", 9, 10));
        account->AddOrUpdate(Card(3, "car", 9, 2));
        account->AddOrUpdate(Message(50));
        account->AddOrUpdate(Card(4, "power_up", 20, 5));
        Open();
        EXPECT_EQ(CardBadge(), "2");
        std::vector<std::string> shown, counted;
        const auto comparison = CompareEveryAnnouncement(shown, counted);
        Notify(c.batch);
        // Compares one entry per announced card. A count that went wrong midway and came right by
        // the end would pass the label check below.
        EXPECT_EQ(shown, counted);
        EXPECT_EQ(CardBadge(), c.after);
        engine.Scenes().UnloadSceneAsync(BadgeScene);
        engine.StepFrames(2);
    }
}

TEST_F(NavigationBadgeTest, CardsTheStoreWasNotToldOfCountOnTheNextAnnouncement)
{
    account->AddOrUpdate(Card(1, "power_up", 4, 4));
    account->AddOrUpdate(Card(2, "power_up", 9, 10));
    Open();
    std::vector<std::string> shown, counted;
    const auto comparison = CompareEveryAnnouncement(shown, counted);
    Notify({Card(3, "power_up", 1, 2)});

    // Card 4 is ready but unannounced, so the announcement of the unchanged card 1 has to lift the
    // badge from 1 to 2.
    account->AddOrUpdate(Card(4, "power_up", 2, 2));
    Notify({Card(1, "power_up", 4, 4)});
    EXPECT_EQ(CardBadge(), "2") << "a card stored without its announcement in the same frame";

    // Writes into the stored row, passing by both AddOrUpdate and the signal. The frame step then
    // separates the edit from the next announcement. Cards 1, 2 and 4 are ready by now, 3 and 5
    // are not.
    account->GetElementById<CollectionCardEntity>(2)->amount = 10;
    engine.StepFrames(1);
    Notify({Card(3, "power_up", 1, 2), Card(5, "power_up", 0, 2)});
    EXPECT_EQ(CardBadge(), "3") << "a card edited in place in an earlier frame";
    // Covers all three batches: four announcements, showing 1, 2, 3 and 3.
    EXPECT_EQ(shown, counted);
}

TEST_F(NavigationBadgeTest, TheTeamBadgeCountsUnreadItemsAndTheRequestFlag)
{
    struct Case
    {
        const char* name;
        bool member;
        TimeSpan nextRequest;
        std::int32_t unread;
        // Unread items plus 1 if a member's request time has passed: 3 and a passed time give 4. A
        // total of 0 is written as "", the hidden badge.
        std::string atRegistration;
    };
    const std::vector<Case> cases{
        {"no membership: unread only", false, {}, 3, "3"},
        {"request time passed", true, TimeSpan::FromSeconds(-1), 3, "4"},
        {"request time to come", true, TimeSpan::FromHours(1), 3, "3"},
        {"nothing at all", false, {}, 0, ""},
        {"only the request", true, TimeSpan::FromSeconds(-1), 0, "1"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // Emptied so that a membership from the case before cannot add its 1 to a case without
        // one.
        team->Entities().clear();
        gameData->Entities().clear();
        if (c.member) Member(c.nextRequest);
        SetUnread(c.unread);
        Open();
        EXPECT_EQ(TeamBadge(), c.atRegistration);
        engine.Scenes().UnloadSceneAsync(BadgeScene);
        engine.StepFrames(2);
    }
}

TEST_F(NavigationBadgeTest, TheCardRequestFlagReadsTheServerClockNotTheDevices)
{
    // The device clock is years ahead of the server's: only the server's present may decide.
    SystemClock::SetOffsetForTests(TimeSpan::FromHours(24 * 365));
    // A check against the device clock would take this time as long past and show 3 in place of 2.
    Member(TimeSpan::FromHours(1));
    SetUnread(2);
    Open();
    // Set back before the check, because the offset is set by a static call and would otherwise
    // stay in force for later tests.
    SystemClock::SetOffsetForTests({});
    EXPECT_EQ(TeamBadge(), "2") << "a request an hour away on the server clock is not yet allowed";
}

TEST_F(NavigationBadgeTest, StreamItemsRaiseTheCountOffTheTeamScreenAndAreReadAwayOnIt)
{
    SetUnread(1);
    Open();
    AddItem(std::make_shared<TeamStreamMessageEntity>());
    AddItem(std::make_shared<TeamStreamCardRequestEntity>());
    AddItem(std::make_shared<TeamStreamFriendlyBattleRequestEntity>());
    EXPECT_EQ(TeamBadge(), "4");
    AddItem(std::make_shared<TeamStreamJoinRequestEntity>());
    AddItem(std::make_shared<TeamStreamMemberChangeEntity>());
    AddItem(std::make_shared<TeamStreamRoleChangeEntity>());
    EXPECT_EQ(TeamBadge(), "4") << "join requests, member and role changes are not counted";
    EXPECT_EQ(Unread(), 4);

    Screen(HomeScreens::Team);
    EXPECT_EQ(TeamBadge(), "") << "the team screen shows only the request flag";
    EXPECT_EQ(Unread(), 4) << "the screen change leaves the count itself";
    // A join request adds nothing elsewhere, yet here it too brings the stored count to 0. That is
    // why the message received back on Main shows 1 and not 5.
    AddItem(std::make_shared<TeamStreamJoinRequestEntity>());
    EXPECT_EQ(Unread(), 0) << "any item on the team screen is read at once";
    Screen(HomeScreens::Main);
    AddItem(std::make_shared<TeamStreamMessageEntity>());
    EXPECT_EQ(TeamBadge(), "1");

    Root().Get<LeftTeamNotificationSignal>()->Dispatch();
    EXPECT_EQ(TeamBadge(), "");
}

TEST_F(NavigationBadgeTest, TheLoweringRuleStaysBetweenTheRequestFlagAnd99AndOnlyOnTheTeamScreen)
{
    struct Case
    {
        const char* name;
        bool canRequest;
        std::int32_t unread;
        std::int32_t after;
    };
    // The new count is one less, held between the flag (0 or 1) and 99. So 5 gives 4, 0 stays 0
    // where -1 would follow, 1 with the flag set stays 1, and 250 gives 249, cut to 99.
    const std::vector<Case> cases{
        {"one less", false, 5, 4},
        {"not below zero", false, 0, 0},
        {"not below the request flag", true, 1, 1},
        {"at most 99", false, 250, 99},
        {"from 100 to 99", true, 100, 99},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        team->Entities().clear();
        if (c.canRequest) Member(TimeSpan::FromSeconds(-1));
        SetUnread(c.unread);
        Open();
        Root().Get<DecreaseChatBadgeCounterSignal>()->Dispatch();
        EXPECT_EQ(Unread(), c.unread) << "off the team screen nothing is lowered";
        Screen(HomeScreens::Team);
        Root().Get<DecreaseChatBadgeCounterSignal>()->Dispatch();
        EXPECT_EQ(Unread(), c.after);
        // After the lowering the label is the count with no flag added on top: 100 with the flag
        // set shows "99".
        EXPECT_EQ(TeamBadge(), c.after > 0 ? std::to_string(c.after) : "");
        engine.Scenes().UnloadSceneAsync(BadgeScene);
        engine.StepFrames(2);
    }
}

TEST_F(NavigationBadgeTest, UnreadCountsAtTheEndsOfTheirRangeStayThere)
{
    constexpr std::int32_t Most = std::numeric_limits<std::int32_t>::max();
    const std::string most = std::to_string(Most);
    // Sets the flag, so the badge's sum would lie one above the largest 32-bit value; it has to
    // stop there and not wrap.
    Member(TimeSpan::FromSeconds(-1));
    SetUnread(Most);
    Open();
    EXPECT_EQ(TeamBadge(), most) << "with the request flag on top";
    AddItem(std::make_shared<TeamStreamMessageEntity>());
    EXPECT_EQ(Unread(), Most);
    EXPECT_EQ(TeamBadge(), most);
    Home().Get<shell::JoinTeamSignal>()->Dispatch(9);
    EXPECT_EQ(TeamBadge(), most);

    // Taking one from the smallest value would overflow as well, so the lower bound has to hold
    // without the arithmetic leaving the range.
    SetUnread(std::numeric_limits<std::int32_t>::min());
    Screen(HomeScreens::Team);
    Root().Get<DecreaseChatBadgeCounterSignal>()->Dispatch();
    EXPECT_EQ(Unread(), 1) << "lowered, then raised to the request flag";
}

TEST_F(NavigationBadgeTest, JoiningATeamRecountsTheTeamBadge)
{
    SetUnread(2);
    Open();
    EXPECT_EQ(TeamBadge(), "2");
    // The membership arrives after the widget has counted. The join signal brings the recount: 2
    // unread plus 1 for the passed request time.
    Member(TimeSpan::FromSeconds(-5));
    Home().Get<shell::JoinTeamSignal>()->Dispatch(9);
    EXPECT_EQ(TeamBadge(), "3");
}

TEST_F(NavigationBadgeTest, TheSpecialOfferBadgeShowsUntilTheNewestOffersExpiry)
{
    const DateTime now = serverModel->GetTime();
    // The expiry is a minute away, so it is the id 0 and not the time that hides the badge.
    account->AddOrUpdate(Offer(0, now + TimeSpan::FromSeconds(60)));
    Open();
    EXPECT_FALSE(widget->SpecialOfferBadge()->IsShown()) << "id 0 hides it at once";

    const auto dispatch = [this](std::shared_ptr<SpecialShopOfferSlotEntity> slot) {
        account->AddOrUpdate(slot);
        Root().Get<SpecialShopOfferSlotNotificationSignal>()->Dispatch(slot);
    };
    dispatch(Offer(3, now + TimeSpan::FromSeconds(10)));
    EXPECT_TRUE(widget->SpecialOfferBadge()->IsShown());
    EXPECT_EQ(widget->SpecialOfferBadge()->Label(), "1");
    dispatch(Offer(4, now + TimeSpan::FromSeconds(100)));
    // After 30 seconds offer 3, due at 10, has expired and offer 4, due at 100, has not; the
    // further 80 make 110 and pass that too. A timer left over from offer 3 would fail the first
    // check.
    engine.AdvanceSeconds(30.0);
    EXPECT_TRUE(widget->SpecialOfferBadge()->IsShown()) << "the older offer's expiry must not hide the newer";
    engine.AdvanceSeconds(80.0);
    EXPECT_FALSE(widget->SpecialOfferBadge()->IsShown()) << "hidden once the newest offer expired";
}

}  // namespace
}  // namespace vexa::game::home::testing
