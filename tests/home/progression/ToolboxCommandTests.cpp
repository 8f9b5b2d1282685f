// Opening and unlocking toolboxes, and the free power-up's reward: the requests, the opening overlay they
// ask for first, what a success, a refusal or an empty answer leaves behind.

#include "home/progression/ProgressionTestContext.h"

#include "app/main/RewardAdSaleVideoSignal.h"
#include "app/modals/PopupManager.h"
#include "data/api/RemoteCommand.h"
#include "framework/localisation/Translator.h"
#include "home/progression/CardRewardIcons.h"
#include "home/progression/OpenToolboxPopup.h"
#include "home/progression/ToolboxRewardsOverlay.h"
#include "home/shell/HomeSignals.h"
#include "platform/core/EngineTime.h"

#include <gtest/gtest.h>

namespace vexa::game::home::testing
{
namespace
{
using progression::ToolboxRewardsOverlay;

// Drives opening and unlocking toolboxes, and the free power-up's reward, by dispatching the
// signals Home listens to and then playing the server by hand. SetUp stores the slots, the box
// kind, the price settings and two cards, and a test dispatches a signal, steps frames until the
// overlay is up, and completes or fails the recorded request by its index in remote->Calls. What
// follows is read from the reminders, the analytics, the journal, the popup and the overlay. These
// records outlive a pass of a case loop, so a loop clears what it counts and must end its opening
// before the next case starts.
class ToolboxCommandTest : public ProgressionFixture
{
protected:
    void SetUp() override
    {
        // Slot 3 is the one box counting down, with half an hour left. Slot 5 stays locked beside
        // it and slot 9 holds a token box ready to open; the tests name these ids directly.
        Slot(3, "normal", "unlocking")->UnlockedDateTime = In(1800);
        Slot(5, "normal", "locked");
        Slot(9, "token", "unlocked");
        Toolbox("gold", 3, 10800);
        Config(6, 600);
        Card(7, "epic");
        Card(8, "common");
        // A fatal failure inside a helper returns from that helper alone, so the wrapper is what
        // stops SetUp from going on with a half-started home.
        ASSERT_NO_FATAL_FAILURE(Start());
        // Journals the id of a slot whose row is sent out again, from here on. The tests use it to
        // see whether the slot's views were told to redraw after an opening failed.
        connections.push_back(Root().Get<ToolboxSlotNotificationSignal>()->AddListener(
            [](const std::shared_ptr<ToolboxSlotEntity>& slot) {
                Journal::Add("slot row " + std::to_string(slot->id));
            }));
    }

    // The cost never reaches the server: the request carries the slot and the skip flag, while the
    // amount shows up in the analytics event of a skipped opening.
    void Open(std::uint32_t slot, bool skip = false, std::int32_t cost = 0)
    {
        Home().Get<shell::OpenToolboxSignal>()->Dispatch(slot, skip, cost);
    }
    // The overlay's scene loads over a few frames; the request follows.
    void LetTheOverlayOpen() { engine.StepFrames(4); }
    // Builds a server result with two copies of each card, no icon and an empty rarity, since
    // those two are filled in on the client from the account's own card rows. The kind is fixed to
    // gold, whichever slot was opened.
    std::shared_ptr<ResultOpenToolboxEntity> Contents(std::vector<std::pair<std::uint32_t, bool>> cards,
                                                      std::int16_t hard, std::int16_t soft)
    {
        auto result = std::make_shared<ResultOpenToolboxEntity>();
        result->toolbox_type = "gold";
        for (const auto& [id, isNew] : cards) result->cards.push_back({id, 2, std::nullopt, "", isNew});
        result->hard = hard;
        result->soft = soft;
        return result;
    }
    // The reply's notification rows are stored before the command hears of it.
    void Answer(std::size_t call, const std::shared_ptr<ResultOpenToolboxEntity>& result)
    {
        // A null result is sent as a successful reply with an empty list, which is a different
        // path from remote->Fail.
        remote->Complete(call, result ? EntityList({result}) : EntityList{});
    }
    // The tests need the concrete manager for HasPopup. The cast is to a reference, so another
    // type bound to the interface throws std::bad_cast instead of giving null.
    modals::PopupManager& Popups()
    {
        return dynamic_cast<modals::PopupManager&>(*Root().Get<IPopupManager>());
    }
    // Flattens each event to its name, a space and its parameters as JSON, for example
    // open_toolbox {"type":"gold"}, so that one vector comparison checks names, values, order and
    // the absence of further events.
    std::vector<std::string> Events() const
    {
        std::vector<std::string> events;
        for (const auto& event : analytics->Events())
            events.push_back(event.Name + " " + event.Parameters.dump());
        return events;
    }
};

// The parameters are compared as dumped text, so a changed key order, a number sent as a string or
// a flag sent as 1 fails here even where the values would mean the same.
TEST_F(ToolboxCommandTest, TheCommandsSendTheirKeysInOrderWithTheirTypes)
{
    struct Case
    {
        const char* name;
        std::function<void()> send;
        const char* path;
        const char* parameters;
    };
    const std::vector<Case> cases{
        {"unlock", [this] { Home().Get<shell::UnlockToolboxSignal>()->Dispatch(5); },
         "/toolbox/unlockToolbox", R"({"toolbox_slot_id":5})"},
        {"open for antimatter", [this] { Open(3, true, 18); }, "/toolbox/openToolbox",
         R"({"toolbox_slot_id":3,"skip":true})"},
        {"open", [this] { Open(9); }, "/toolbox/openToolbox", R"({"toolbox_slot_id":9,"skip":false})"},
        {"free power-up", [this] { Home().Get<main::RewardAdSaleVideoSignal>()->Dispatch(0, ""); },
         "/misc/rewardAdSaleVideo", R"({"toolbox_slot_id":0,"boost_type":""})"},
        {"slot boost", [this] { Home().Get<main::RewardAdSaleVideoSignal>()->Dispatch(3, "time"); },
         "/misc/rewardAdSaleVideo", R"({"toolbox_slot_id":3,"boost_type":"time"})"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // The calls are not cleared between cases, so the count before sending is also the index
        // of the new call, which the Fail below relies on.
        const std::size_t before = remote->Calls.size();
        c.send();
        LetTheOverlayOpen();
        ASSERT_EQ(remote->Calls.size(), before + 1);
        EXPECT_EQ(remote->Calls.back().Path, c.path);
        EXPECT_EQ(remote->Calls.back().Parameters.dump(), c.parameters);
        // Failing the request ends the command. An opening left under way would make the next
        // case's opening be dropped without a request; the two frames after it let the overlay go.
        remote->Fail(before);
        engine.StepFrames(2);
    }
}

TEST_F(ToolboxCommandTest, TheOverlayOpensBeforeTheRequestAndAFreeOpeningLeavesRemindersAndPopupAlone)
{
    Open(3);
    EXPECT_EQ(remote->Calls.size(), 0u) << "nothing is asked before the overlay is open";
    LetTheOverlayOpen();
    ASSERT_NE(Find<ToolboxRewardsOverlay>(), nullptr);
    ASSERT_EQ(remote->Calls.size(), 1u);
    // Plays the slot row that arrives with the reply and is stored before the command hears of it.
    // The box is already gone from the slot by then, yet the event below must still name its kind.
    account->GetElementById<ToolboxSlotEntity>(3)->state = "empty";
    Answer(0, Contents({{7, true}}, 0, 250));
    // One event and no skip event: a box opened for free reports its kind but no antimatter spent.
    EXPECT_EQ(Events(), (std::vector<std::string>{R"(open_toolbox {"type":"gold"})"}));
    EXPECT_TRUE(reminders->Cancelled.empty());
}

TEST_F(ToolboxCommandTest, ASkipOpeningEndsTheReminderOnlyOfTheSlotThatWasUnlocking)
{
    struct Case
    {
        const char* name;
        std::uint32_t slot;
        std::vector<std::string> cancelled;
    };
    // Slot 3 counts down and holds the one normal-slot reminder; slot 5 is locked.
    const std::vector<Case> cases{
        {"the unlocking slot", 3, {"notification.normal_slot"}},
        {"a locked slot while another unlocks", 5, {}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        reminders->Cancelled.clear();
        // A fresh recorder is bound for each case because Events() reads the whole history; the
        // second case would otherwise also see the two events of the first.
        analytics = std::make_shared<vexa::platform::AnalyticsStandIn>();
        Root().Unbind<vexa::platform::IAnalytics>();
        Root().Bind<vexa::platform::IAnalytics>().ToValue(analytics).CrossContext();
        // Index 0 is slot 3 in both cases, so the second case also shows that the popup closes
        // after the opening of a slot other than its own.
        Popups().Show(Scenes::OpenToolboxPopup, home->ContextViewObject(), nullptr, std::any(std::int32_t{0}),
                      nullptr);
        engine.StepFrames(3);
        ASSERT_TRUE(Popups().HasPopup());

        Open(c.slot, true, 120);
        LetTheOverlayOpen();
        ASSERT_EQ(remote->Calls.size(), 1u);
        auto before = account->GetElementById<ToolboxSlotEntity>(c.slot);
        Answer(0, Contents({{8, false}}, 0, 0));
        // Both normal slots share one reminder tag. Opening slot 5 must not cancel it, as it still
        // announces slot 3, which nothing in the first case took out of its countdown.
        EXPECT_EQ(reminders->Cancelled, c.cancelled);
        EXPECT_EQ(Events(), (std::vector<std::string>{R"(open_toolbox {"type":"gold"})",
                                                      R"(skip_toolbox_opening {"hard":120})"}));
        EXPECT_FALSE(Popups().HasPopup()) << "the popup that offered the skip closes";
        remote->Calls.clear();
        // Ends the overlay by hand instead of playing its presentation through, so that the next
        // case starts without an overlay and with its request at index 0 again.
        Find<ToolboxRewardsOverlay>()->GetGameObject().SetActive(false);
        Root().Get<IOverlayManager>()->Close({});
        engine.StepFrames(2);
    }
}

TEST_F(ToolboxCommandTest, OpeningTheLapTokenBoxRemindsOfItsNextBoxOnlyWhenThatLiesAhead)
{
    // Four hours ahead earns a reminder. Zero is the boundary: a next box due at this very moment
    // no longer lies ahead, so nothing is scheduled.
    for (const double ahead : {4.0 * 3600.0, 0.0})
    {
        SCOPED_TRACE(ahead);
        reminders->Scheduled.clear();
        remote->Calls.clear();
        Open(9);
        LetTheOverlayOpen();
        ASSERT_EQ(remote->Calls.size(), 1u);
        // Set after the request went out and before the answer, as the reply's own row would be:
        // the token slot is locked again and its time is that of the next box. The reminder must
        // take this new time, not the one from before the opening.
        auto slot = Slot(9, "token", "locked");
        slot->UnlockedDateTime = In(ahead);
        Answer(0, Contents({}, 5, 0));
        if (ahead > 0.0)
        {
            ASSERT_EQ(reminders->Scheduled.size(), 1u);
            EXPECT_EQ(reminders->Scheduled[0].Tag, "notification.unlocked_lap_token_box");
            EXPECT_EQ(reminders->Scheduled[0].Title, device->ProductName);
            EXPECT_EQ(reminders->Scheduled[0].Message,
                      Translator::GetTranslation("text_notification_unlocked_lap_token_box"));
            EXPECT_EQ(reminders->Scheduled[0].Time, slot->UnlockedDateTime);
        }
        else
        {
            EXPECT_TRUE(reminders->Scheduled.empty());
        }
        // Closes the overlay and makes the token box ready again, so that the second pass can open
        // it like the first.
        Root().Get<IOverlayManager>()->Close({});
        engine.StepFrames(2);
        Slot(9, "token", "unlocked");
    }
}

TEST_F(ToolboxCommandTest,
       AConfirmedUnlockRemindsWhenTheBoxIsDueAndClosesThePopupButAPastTimeRemindsOfNothing)
{
    struct Case
    {
        const char* name;
        // No value means that the slot's row is taken out of the account before the reply is
        // heard.
        std::optional<double> dueIn;
        bool refused;
        bool reminded;
        bool popupClosed;
    };
    const std::vector<Case> cases{
        {"due in 3 h", 3.0 * 3600.0, false, true, true},
        {"a stamp already past", -5.0, false, false, true},
        {"no slot row after the reply", std::nullopt, false, false, true},
        {"refused", 3.0 * 3600.0, true, false, false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        reminders->Scheduled.clear();
        remote->Calls.clear();
        // Index 1 is slot 5, the second of the normal slots, and the same slot is unlocked below.
        Popups().Show(Scenes::UnlockToolboxPopup, home->ContextViewObject(), nullptr,
                      std::any(std::int32_t{1}), nullptr);
        engine.StepFrames(3);
        ASSERT_TRUE(Popups().HasPopup());
        Home().Get<shell::UnlockToolboxSignal>()->Dispatch(5);
        ASSERT_EQ(remote->Calls.size(), 1u);
        // Stands for the row stored with the reply. It is changed in the refused case too, which
        // proves that the refusal, and not a missing time, is what keeps the reminder away.
        auto slot = Slot(5, "normal", "unlocking");
        if (c.dueIn)
            slot->UnlockedDateTime = In(*c.dueIn);
        else
            account->Entities().erase(
                std::find(account->Entities().begin(), account->Entities().end(), slot));
        // The log is collected from just before the reply, so the warning counted below can come
        // from nothing earlier in the case.
        LogLines log;
        if (c.refused)
            remote->Fail(0);
        else
            remote->Complete(0);
        ASSERT_EQ(reminders->Scheduled.size(), c.reminded ? 1u : 0u);
        if (c.reminded)
        {
            EXPECT_EQ(reminders->Scheduled[0].Tag, "notification.normal_slot");
            EXPECT_EQ(reminders->Scheduled[0].Title, device->ProductName);
            // The message is a translated pattern with the translated name of the box kind put in,
            // so a reminder with the bare pattern or the raw kind fails.
            EXPECT_EQ(reminders->Scheduled[0].Message,
                      Translator::Format(Translator::GetTranslation("text_notification_unlocked_box"),
                                         Translator::GetTranslation("label_toolbox_gold")));
            EXPECT_EQ(reminders->Scheduled[0].Time, slot->UnlockedDateTime);
        }
        else if (!c.refused)
        {
            // A confirmed unlock without a usable time still closes the popup, but says once in
            // the log why no reminder was set. A refusal takes neither path.
            EXPECT_EQ(log.Count(vexa::platform::LogLevel::Warning, "no reminder"), 1u);
        }
        EXPECT_EQ(Popups().HasPopup(), !c.popupClosed);
        // The refused case leaves its popup open for another try, so it is closed here before the
        // next case shows its own.
        if (Popups().HasPopup()) Popups().Close({});
        engine.StepFrames(2);
        // Puts back the row that was erased above before slot 5 is locked again for the next case.
        if (!c.dueIn) account->AddOrUpdate(slot);
        Slot(5, "normal", "locked");
    }
}

TEST_F(ToolboxCommandTest, AnOpeningWithoutContentsClosesItsOverlayAtNormalSpeedWithItsBlockReleased)
{
    struct Case
    {
        const char* name;
        std::function<void()> end;
        // After a refusal the slot's row is sent again so that its views redraw the box; a
        // successful but empty answer sends none.
        bool rowSentAgain;
    };
    const std::vector<Case> cases{
        {"refused", [this] { remote->Fail(0); }, true},
        {"answered without a result", [this] { Answer(0, nullptr); }, false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        remote->Calls.clear();
        Journal::Lines.clear();
        Open(3);
        LetTheOverlayOpen();
        ToolboxRewardsOverlay* overlay = Find<ToolboxRewardsOverlay>();
        ASSERT_NE(overlay, nullptr);
        ASSERT_EQ(remote->Calls.size(), 1u);
        // A tap while it waits hurries the clock.
        Click(*overlay);
        // The time scale is read from a static and so is not tied to this overlay. A failed
        // opening that left it at 2 would have whatever runs next play at double speed.
        EXPECT_EQ(vexa::platform::EngineTime::TimeScale(), 2.0f);
        c.end();
        // Checked before any frame is stepped: the speed must be back as soon as the reply is
        // handled, while the overlay itself is given two frames to go.
        EXPECT_EQ(vexa::platform::EngineTime::TimeScale(), 1.0f);
        engine.StepFrames(2);
        EXPECT_EQ(Find<ToolboxRewardsOverlay>(), nullptr) << "the overlay does not stay for ever";
        // The blocks are a count that the overlay raises while it is up, so zero means that its
        // own hold was given back, on a path where no presentation ever ran.
        EXPECT_EQ(animations->AllBlocks, 0) << "every reward animation may play again";
        EXPECT_EQ(Journal::Contains("slot row 3"), c.rowSentAgain)
            << "the slot's views draw it as it still is";
    }
}

TEST_F(ToolboxCommandTest, AnOpeningThatCannotBeSentClosesItsOverlay)
{
    // Another command of the class holding the server's slot keeps the request from going out.
    RemoteCommand::ConcurrentRequests.push_back("OpenToolboxCommand");
    LogLines log;
    Open(3);
    LetTheOverlayOpen();
    // The refusal to send is local: one warning, no recorded call, and the overlay that was opened
    // ahead of the request is taken down again.
    EXPECT_EQ(log.Count(vexa::platform::LogLevel::Warning, "was not sent"), 1u);
    EXPECT_TRUE(remote->Calls.empty());
    EXPECT_EQ(Find<ToolboxRewardsOverlay>(), nullptr);
    EXPECT_EQ(animations->AllBlocks, 0);
    // The list is static, so clearing it frees the command's place for the opening below and also
    // keeps the entry from reaching later tests.
    RemoteCommand::ConcurrentRequests.clear();
    Open(3);
    LetTheOverlayOpen();
    EXPECT_EQ(remote->Calls.size(), 1u) << "the opening it held has ended";
}

// The free power-up's reward and an opening count as the same thing under way. Further openings
// are tried in the same frame and one frame later, both before the overlay has had its frames to
// load and before a request exists that could block them.
TEST_F(ToolboxCommandTest, AFurtherOpeningWhileOneIsUnderWayIsDroppedBeforeAnyOverlay)
{
    struct Case
    {
        const char* name;
        std::function<void()> first;
        std::function<void(std::size_t)> answer;
    };
    const std::vector<Case> cases{
        {"an opening", [this] { Open(3); },
         [this](std::size_t call) {
             Answer(call, Contents({{7, false}}, 0, 0));
         }},
        {"the free power-up's reward",
         [this] { Home().Get<main::RewardAdSaleVideoSignal>()->Dispatch(0, ""); },
         [this](std::size_t call) {
             Answer(call, Contents({{7, false}}, 0, 0));
         }},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        remote->Calls.clear();
        c.first();
        Open(3);
        engine.StepFrames(1);
        Open(3);
        LetTheOverlayOpen();
        EXPECT_EQ(All<ToolboxRewardsOverlay>().size(), 1u);
        ASSERT_EQ(remote->Calls.size(), 1u);
        c.answer(0);
        // Long enough for one card to be dealt. The overlay must be done before the click, since a
        // tap before that hurries the clock instead of closing.
        Advance(3.0);
        ToolboxRewardsOverlay* overlay = Find<ToolboxRewardsOverlay>();
        ASSERT_NE(overlay, nullptr);
        ASSERT_TRUE(overlay->IsDone());
        Click(*overlay);
        // Six frames are more than the four an overlay gets to open, so a second one that had been
        // queued would be found by now and would have sent its request.
        engine.StepFrames(6);
        EXPECT_EQ(Find<ToolboxRewardsOverlay>(), nullptr) << "no second overlay was queued";
        EXPECT_EQ(remote->Calls.size(), 1u) << "the box already opened is not asked for again";
    }
    // Once it is over, the next opening goes ahead.
    Open(3);
    LetTheOverlayOpen();
    // The calls were last cleared at the start of the second case, so this is its one request plus
    // the new one.
    EXPECT_EQ(remote->Calls.size(), 2u);
}

TEST_F(ToolboxCommandTest, TheCardsGetTheirIconAndRarityAndACardTheAccountDoesNotHoldIsLeftOut)
{
    std::shared_ptr<ResultOpenToolboxEntity> delivered;
    connections.push_back(Home().Get<shell::OpenToolboxRequestCompleteSignal>()->AddListener(
        [&](const std::shared_ptr<ResultOpenToolboxEntity>& result) { delivered = result; }));
    Open(3);
    LetTheOverlayOpen();
    LogLines log;
    // Card 99 has no row in the account and sits between two known cards, so leaving it out must
    // move card 8 from index 2 to index 1 without disturbing the order.
    Answer(0, Contents({{7, true}, {99, false}, {8, false}}, 0, 0));
    ASSERT_NE(delivered, nullptr);
    ASSERT_EQ(delivered->cards.size(), 2u);
    const auto seven = account->GetElementById<CollectionCardEntity>(7);
    EXPECT_EQ(delivered->cards[0].Icon,
              assets->GetCardSprite(progression::CardRewardIcons::KeyOf(*seven), AssetSize::L, true));
    // The server result came with an empty rarity; epic and common are read from the card rows
    // stored in SetUp.
    EXPECT_EQ(delivered->cards[0].rarity, "epic");
    EXPECT_EQ(delivered->cards[1].collection_card_id, 8u);
    EXPECT_EQ(delivered->cards[1].rarity, "common");
    EXPECT_EQ(log.Count(vexa::platform::LogLevel::Warning, "collection card 99"), 1u);
}

// A refusal sends the slot's row again, and the row still says that the free box is unlocked,
// which is the very state that makes Home open it. Without a memory of the refusal the two would
// call each other in a loop.
TEST_F(ToolboxCommandTest, AFreeBoxTheServerRefusesIsNotAskedForAgainByTheAutomaticOpening)
{
    Slot(20, "free", "unlocked");
    OpenHomeView();
    LetTheOverlayOpen();
    // Requests are counted by path, so others that the home view may send do not disturb the
    // number.
    ASSERT_EQ(remote->CountOf("/toolbox/openToolbox"), 1u) << "Home opens an unlocked free box by itself";
    remote->Fail(0);
    // Gives the repeated row two seconds to start another opening before the count is taken again.
    Advance(2.0);
    EXPECT_EQ(remote->CountOf("/toolbox/openToolbox"), 1u)
        << "the row sent again after the refusal opens nothing";
    EXPECT_EQ(Find<ToolboxRewardsOverlay>(), nullptr);
}

}  // namespace
}  // namespace vexa::game::home::testing
