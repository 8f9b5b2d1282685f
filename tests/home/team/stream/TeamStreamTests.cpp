/*
 * Checks the team chat's stream: where the marker for unread messages goes, how rows become
 * stacked items, and what taps on those items send. Static helpers of the views are tested on
 * plain values first. The fixture then builds the chat in a started Home and feeds it through
 * signals, whole deliveries through Home() and single additions or removals through Root().
 * Results are read back as short row descriptions and as item positions. The unread row is shared
 * between test and list: a test sets its amount before a delivery, and the list resets it on
 * leaving the screen.
 */
#include "home/team/TeamTestContext.h"

#include "data/MainSignals.h"
#include "data/MainValueObjects.h"
#include "data/rows/AccountRows.h"
#include "data/rows/ServerConfigRows.h"
#include "data/rows/TeamRows.h"
#include "framework/Scenes.h"
#include "home/shell/HomeEnums.h"
#include "home/shell/HomeSignals.h"
#include "home/shell/HomeValueObjects.h"
#include "home/team/TeamScenes.h"
#include "home/team/stream/TeamStreamFriendlyBattleRequestItemView.h"
#include "home/team/stream/TeamStreamJoinRequestItemView.h"
#include "home/team/stream/TeamStreamListView.h"
#include "home/team/stream/TeamStreamMarker.h"
#include "home/team/stream/TeamStreamMemberChangeItemView.h"
#include "home/team/stream/TeamStreamMessageItemView.h"

#include <gmock/gmock.h>

namespace vexa::game::home::testing
{
namespace
{
using shell::HomeScreens;
using team::TeamStreamListView;
using ::testing::ElementsAre;

// Works for row types whose constructor already creates the user object, since the id and name are
// written through it. User 7 stands for another person throughout; the tests below use 42 for the
// player.
template <typename TRow>
std::shared_ptr<TRow> Row(std::uint32_t id, std::uint32_t userId = 7, std::string name = "Eve")
{
    auto row = std::make_shared<TRow>();
    row->id = id;
    row->user->id = userId;
    row->user->name = std::move(name);
    return row;
}

// The user name stays the default of Row() even when another user id is passed, so tests tell
// authors apart by id and not by name.
std::shared_ptr<TeamStreamMessageEntity> StreamMessage(std::uint32_t id, std::string text = "hello",
                                                       std::uint32_t userId = 7)
{
    auto row = Row<TeamStreamMessageEntity>(id, userId);
    row->message = std::move(text);
    return row;
}

// Message, message, member change, message, card request: oldest first.
std::vector<std::shared_ptr<TeamStreamEntity>> Delivery()
{
    // Each call creates new rows with the same ids 1 to 5, so a repeated delivery brings equal
    // content in different objects.
    return {StreamMessage(1), StreamMessage(2), Row<TeamStreamMemberChangeEntity>(3), StreamMessage(4),
            Row<TeamStreamCardRequestEntity>(5)};
}

std::string Describe(const std::shared_ptr<TeamStreamEntity>& row)
{
    // Cuts the ten characters of the "TeamStream" prefix, so "TeamStreamMessage" with id 1 reads
    // "Message 1". A table name shorter than ten characters would make substr throw. The marker is
    // a row too, with id 0, and reads "NewMessages 0".
    return row == nullptr ? "none"
                          : std::string(row->GetTableName()).substr(10) + " " + std::to_string(row->id);
}

TEST(TeamStreamMarkerTest, TheMarkerGoesAboveTheUnreadCountsRowCountingOnlyMessagesAndRequests)
{
    // Counting runs from the newest row backwards. For 2, the card request is one and message 4 is
    // two, giving index 3. For 3, the member change at index 2 is passed over and message 2 gives
    // index 1. The delivery has four rows that count, so 5 or more finds no place, and neither
    // does 0 or a negative count.
    const std::vector<std::pair<int, std::optional<std::size_t>>> cases{
        {0, std::nullopt}, {-1, std::nullopt}, {1, 4}, {2, 3}, {3, 1}, {4, 0},
        {5, std::nullopt}, {9, std::nullopt}};
    for (const auto& [unread, index] : cases)
    {
        SCOPED_TRACE(unread);
        EXPECT_EQ(team::TeamStreamMarker::PlaceAbove(Delivery(), unread), index);
    }
}

TEST(TeamStreamMessageTimeTest, DayAndMonthHaveTwoDigitsAndTheHourNone)
{
    // Times are shown in UTC, and a stamp without a zone is read as UTC. In the last case midnight
    // at +02:00 is 22:00 of the day before, so the date changes along with the hour.
    const std::vector<std::pair<std::string, std::string>> cases{
        {"2024-03-01T09:05:00Z", "01/03/2024 - 9:05"},
        {"2024-03-01T23:05:59", "01/03/2024 - 23:05"},
        {"2024-12-31T00:00:00+02:00", "30/12/2024 - 22:00"},
    };
    for (const auto& [stamp, shown] : cases)
    {
        SCOPED_TRACE(stamp);
        // The parse result is dereferenced unchecked, so each stamp in the table must be one that
        // ParseIso8601 accepts.
        EXPECT_EQ(team::TeamStreamMessageItemView::FormatTime(*DateTime::ParseIso8601(stamp)), shown);
    }
}

TEST(TeamStreamMemberChangeTest, EachJoinStateHasItsTextAndAnyOtherReadsAsLeft)
{
    // The expected values are translation keys, so the test does not depend on the language that
    // is loaded.
    const std::vector<std::pair<std::string, std::string>> cases{{"joined", "text_user_joined"},
                                                                 {"kicked", "text_user_kicked"},
                                                                 {"created", "text_user_created"},
                                                                 {"left", "text_user_left"},
                                                                 {"", "text_user_left"}};
    for (const auto& [state, key] : cases)
    {
        SCOPED_TRACE(state);
        EXPECT_EQ(team::TeamStreamMemberChangeItemView::KeyFor(state), key);
    }
}

class TeamStreamTest : public TeamFixture
{
protected:
    void SetUp() override
    {
        AddUser(900);
        AddConfig();
        unread->id = 1;
        gameData->AddOrUpdate(unread);
        // A fatal assertion inside a helper returns from that helper alone. The wrapper passes the
        // failure on, so that SetUp stops here and does not build the chat on a Home that failed
        // to start.
        ASSERT_NO_FATAL_FAILURE(StartTeam());
        team::TeamScenes::BuildTeamChat(*home->ContextViewObject());
        // The pointer is borrowed from the scene; the fixture does not own the list.
        list = engine.FindObjectOfType<TeamStreamListView>();
        ASSERT_NE(list, nullptr);
    }

    void Deliver(const std::vector<std::shared_ptr<TeamStreamEntity>>& rows)
    {
        Home().Get<shell::DeliverTeamStreamSignal>()->Dispatch(rows);
    }
    void Add(const std::shared_ptr<TeamStreamEntity>& row)
    {
        Root().Get<TeamStreamItemAddedSignal>()->Dispatch(row);
    }
    void ChangeScreen(HomeScreens screen) { Home().Get<shell::ScreenChangedSignal>()->Dispatch(screen); }

    std::vector<std::string> Shown() const
    {
        std::vector<std::string> shown;
        for (const auto& row : list->ShownRows()) shown.push_back(Describe(row));
        return shown;
    }

    // Every item 20 below the one above it (the first 20 below the top), the content as high as they are.
    void ExpectStacked() const
    {
        // Positions run downwards from 0 as negative numbers. Two items 50 high stand at -20 and
        // -90, and y ends at -140, so the content must be 140 high: a gap above each item and none
        // below the last. An empty list must have height 0.
        float y = 0.0f;
        for (const auto& item : list->Items())
        {
            // Ends this helper on a missing item before it is dereferenced; the calling test
            // carries on.
            ASSERT_TRUE(item);
            const auto* rect = item->RectTransform();
            y -= TeamStreamListView::MessageGap;
            EXPECT_FLOAT_EQ(rect->AnchoredPosition().y, y) << Describe(item->Item);
            y -= rect->Height();
        }
        EXPECT_FLOAT_EQ(list->Parts().ContentRect->Height(), -y);
    }

    // Tests keep writing to this object after SetUp has added it, and one reads the amount back
    // from it.
    std::shared_ptr<UnreadTeamStreamEntity> unread = std::make_shared<UnreadTeamStreamEntity>();
    TeamStreamListView* list = nullptr;
};

TEST_F(TeamStreamTest, ADeliveryShowsTheStreamOldestFirstWithOneMarkerAboveTheUnreadRow)
{
    struct Case
    {
        int unread;
        std::vector<std::string> shown;
    };
    // All cases go to the same list, so each delivery must replace the rows of the one before. The
    // amounts 0 and 9 come after cases that showed a marker, which proves that an old marker goes
    // as well.
    const std::vector<Case> cases{
        {2, {"Message 1", "Message 2", "MemberChange 3", "NewMessages 0", "Message 4", "CardRequest 5"}},
        {3, {"Message 1", "NewMessages 0", "Message 2", "MemberChange 3", "Message 4", "CardRequest 5"}},
        {0, {"Message 1", "Message 2", "MemberChange 3", "Message 4", "CardRequest 5"}},
        {9, {"Message 1", "Message 2", "MemberChange 3", "Message 4", "CardRequest 5"}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.unread);
        unread->amount = c.unread;
        Deliver(Delivery());
        EXPECT_EQ(Shown(), c.shown);
        ExpectStacked();
        EXPECT_EQ(list->Parts().CanvasGroup->Alpha(), 1.0f);
    }
}

TEST_F(TeamStreamTest, ARowKindWithoutTemplateIsLeftOutAndTheMarkerStillStandsAboveAShownRow)
{
    // Rows of this kind now get no item, and they do not count as unread either. With amount 2 the
    // count takes message 4 and message 2, so the marker stands one message higher than in the
    // full delivery, where the card request was the first of the two.
    assets->WithoutTemplate = {"TeamStreamCardRequest"};
    unread->amount = 2;
    Deliver(Delivery());
    EXPECT_EQ(Shown(), (std::vector<std::string>{"Message 1", "NewMessages 0", "Message 2", "MemberChange 3",
                                                 "Message 4"}));
    unread->amount = 1;
    Deliver(Delivery());
    EXPECT_EQ(Shown(), (std::vector<std::string>{"Message 1", "Message 2", "MemberChange 3", "NewMessages 0",
                                                 "Message 4"}))
        << "the newest shown message, not a place past the end";
}

TEST_F(TeamStreamTest, OffTheTeamScreenTheFirstNewMessagePutsOneMarkerBeforeItAndADeliveryKeepsToOne)
{
    // Another screen must be current first, since the marker for single additions belongs to
    // messages that arrive while the player is elsewhere. The member change passes without one,
    // message 11 brings it, and message 12 finds it already there.
    ChangeScreen(HomeScreens::Main);
    Add(Row<TeamStreamMemberChangeEntity>(10));
    Add(StreamMessage(11));
    Add(StreamMessage(12));
    EXPECT_EQ(Shown(),
              (std::vector<std::string>{"MemberChange 10", "NewMessages 0", "Message 11", "Message 12"}));
    ExpectStacked();

    unread->amount = 2;
    Deliver(Delivery());
    EXPECT_EQ(Shown(), (std::vector<std::string>{"Message 1", "Message 2", "MemberChange 3", "NewMessages 0",
                                                 "Message 4", "CardRequest 5"}))
        << "the delivery's own marker only";
}

TEST_F(TeamStreamTest, LeavingTheTeamScreenTakesTheMarkerAndTheUnreadCountAway)
{
    unread->amount = 3;
    Deliver(Delivery());
    // Reporting the team screen as current also makes the change to the shop a departure. The six
    // entries are the five delivered rows and the marker.
    ChangeScreen(HomeScreens::Team);
    EXPECT_EQ(Shown().size(), 6u) << "staying on the team screen keeps it";
    ChangeScreen(HomeScreens::Shop);
    EXPECT_EQ(Shown(), (std::vector<std::string>{"Message 1", "Message 2", "MemberChange 3", "Message 4",
                                                 "CardRequest 5"}));
    ExpectStacked();
    EXPECT_EQ(unread->amount, 0);
}

TEST_F(TeamStreamTest, ItemsAppendInsertAndGoKeepingTheStackAndTheListKeepsTheNewest200)
{
    // The long text makes the second item taller than a one-line message, so the stack is checked
    // with unequal heights. A layout that assumed one fixed height would fail.
    Deliver({StreamMessage(1),
             StreamMessage(2, "a message long enough to take two lines in the bubble of the stream list"),
             Row<TeamStreamRoleChangeEntity>(3)});
    ExpectStacked();
    // Inserting at index 1 must push the items below further down, which the next stack check
    // confirms.
    list->InsertTeamStreamItem(1, Row<TeamStreamMemberChangeEntity>(4),
                               *assets->GetTeamStreamItem("TeamStreamMemberChange"));
    EXPECT_EQ(Shown(),
              (std::vector<std::string>{"Message 1", "MemberChange 4", "Message 2", "RoleChange 3"}));
    ExpectStacked();
    // The rows passed here are new objects, so an item has to be found by its values. The first
    // call matches, the second has an id that is not in the list, and the third shares id 1 with a
    // message but belongs to another table.
    Root().Get<TeamStreamItemRemovedSignal>()->Dispatch(StreamMessage(2));
    Root().Get<TeamStreamItemRemovedSignal>()->Dispatch(StreamMessage(99));
    Root().Get<TeamStreamItemRemovedSignal>()->Dispatch(Row<TeamStreamMemberChangeEntity>(1));
    EXPECT_EQ(Shown(), (std::vector<std::string>{"Message 1", "MemberChange 4", "RoleChange 3"}))
        << "by id and table together";
    ExpectStacked();

    std::vector<std::shared_ptr<TeamStreamEntity>> many;
    // Five more than the limit: messages 1 to 5 fall off the old end and 6 to 205 remain.
    for (std::uint32_t id = 1; id <= 205; ++id) many.push_back(StreamMessage(id));
    Deliver(many);
    // Fatal, because front() and back() below must not be called on an empty result.
    ASSERT_EQ(list->Items().size(), TeamStreamListView::MaxItems);
    EXPECT_EQ(Describe(list->ShownRows().front()), "Message 6");
    EXPECT_EQ(Describe(list->ShownRows().back()), "Message 205");
    ExpectStacked();
}

TEST_F(TeamStreamTest, MessagesLeanByAuthorShowTheirTextAsTypedAndATapOpensTheAuthorsMenu)
{
    Deliver({StreamMessage(1, "<b>Eve</b>", 7), StreamMessage(2, "mine", 42)});
    ASSERT_EQ(list->Items().size(), 2u);
    struct Case
    {
        std::size_t item;
        float x;
    };
    // Another's message leans left with its tip on the left; the player's own leans right, tip right.
    for (const Case& c : {Case{0, -30.0f}, Case{1, 30.0f}})
    {
        // The cast gives null for any other kind of item, so the assertion checks the item's type
        // as well as its presence.
        auto* message = dynamic_cast<team::TeamStreamMessageItemView*>(list->Items()[c.item].Get());
        ASSERT_NE(message, nullptr);
        const float width = message->RectTransform()->Width();
        EXPECT_FLOAT_EQ(message->RectTransform()->AnchoredPosition().x, c.x);
        // The tip sits 2 inside the edge on the author's side, so on a bubble 300 wide it would be
        // at 2 or at 298. Using the item's own width keeps this right for any length of text.
        EXPECT_FLOAT_EQ(message->Parts().ImgBubbleTip->AnchoredPosition().x,
                        c.item == 0 ? 2.0f : width - 2.0f);
        EXPECT_FLOAT_EQ(message->Parts().ImgBubbleTip->AnchoredPosition().y, 24.0f);
    }
    auto* first = dynamic_cast<team::TeamStreamMessageItemView*>(list->Items()[0].Get());
    EXPECT_EQ(first->Parts().TxtMessage->VisibleText(), "<b>Eve</b>") << "markup shows as typed";
    EXPECT_EQ(first->Parts().TxtUserName->VisibleText(), "Eve");

    vexa::platform::PointerEventData tap;
    first->OnPointerClick(tap);
    ASSERT_EQ(popups->Requests.size(), 1u);
    EXPECT_EQ(popups->Requests[0].SceneId, Scenes::UserContextMenuPopup);
    // Compared by address: the menu has to be tied to this very item, not to an equal one.
    EXPECT_EQ(popups->Requests[0].ContextElement, &first->GetGameObject());
    // The pointer form of any_cast gives null on a type mismatch where the value form would throw,
    // so a wrong payload fails the assertion below.
    const auto* vo = std::any_cast<shell::UserContextMenuVo>(&popups->Requests[0].Data);
    ASSERT_NE(vo, nullptr);
    EXPECT_EQ(vo->Context, shell::ScreenContext::Chat);
    EXPECT_EQ(vo->User->id, 7u);
}

TEST_F(TeamStreamTest, JoinAndBattleRequestsAnswerByTheirRowsId)
{
    // This row carries the races_active flag. It is left at its default here, which the first tap
    // on a battle request meets as switched off.
    auto status = std::make_shared<ZentravoxEntity>();
    status->id = 1;
    account->AddOrUpdate(status);
    std::vector<std::string> sent;
    connections.push_back(Home().Get<shell::AcceptJoinRequestSignal>()->AddListener(
        [&](std::uint32_t id) { sent.push_back("accept " + std::to_string(id)); }));
    connections.push_back(Home().Get<shell::DeclineJoinRequestSignal>()->AddListener(
        [&](std::uint32_t id) { sent.push_back("decline " + std::to_string(id)); }));
    connections.push_back(Home().Get<shell::AcceptFriendlyTeamBattleSignal>()->AddListener(
        [&](std::uint32_t id) { sent.push_back("battle " + std::to_string(id)); }));
    auto battle = Row<TeamStreamFriendlyBattleRequestEntity>(31);
    battle->race_mode = "destruction";
    // User 7 sends the join request and battle 31, while battle 32 comes from the player, 42. The
    // three different ids show whose row an answer carries.
    Deliver(
        {Row<TeamStreamJoinRequestEntity>(30), battle, Row<TeamStreamFriendlyBattleRequestEntity>(32, 42)});
    auto* join = dynamic_cast<team::TeamStreamJoinRequestItemView*>(list->Items()[0].Get());
    auto* other = dynamic_cast<team::TeamStreamFriendlyBattleRequestItemView*>(list->Items()[1].Get());
    auto* own = dynamic_cast<team::TeamStreamFriendlyBattleRequestItemView*>(list->Items()[2].Get());
    ASSERT_TRUE(join && other && own);
    EXPECT_FALSE(own->AcceptButton()->IsInteractable()) << "not the player's own challenge";
    EXPECT_TRUE(other->AcceptButton()->IsInteractable());
    EXPECT_THAT(other->Parts().TxtInfo->GetText(),
                ::testing::EndsWith(" (" + Translator::GetTranslation().label_game_mode_destruction + ")"));

    // Both join answers go out although races are off; the flag holds back battles alone.
    Tap(join->AcceptButton());
    Tap(join->DeclineButton());
    Tap(other->AcceptButton());
    EXPECT_THAT(sent, ElementsAre("accept 30", "decline 30")) << "races are off: nothing is accepted";
    ASSERT_NE(teamDialogs->Last(Scenes::ConfirmationDialog), nullptr);
    const auto* notice =
        std::any_cast<ConfirmationDialogVo>(&teamDialogs->Last(Scenes::ConfirmationDialog)->Data);
    ASSERT_NE(notice, nullptr);
    EXPECT_EQ(notice->Title, Translator::GetTranslation().label_races_deactivated);
    EXPECT_EQ(Journal::Count("popup close"), 2) << "each answer closes the menu";

    // The flag is read at the time of the tap: changing the row is enough, with no new delivery
    // and no rebuilt item.
    status->races_active = true;
    Tap(other->AcceptButton());
    EXPECT_THAT(sent, ElementsAre("accept 30", "decline 30", "battle 31"));
}

}  // namespace
}  // namespace vexa::game::home::testing
