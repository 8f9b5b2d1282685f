/*
 * Runs the inbox page and the achievements list against recorded remote calls, dialogs and opened
 * links. Inbox is handed its messages through SetData, whereas Achievements takes none, so its
 * slots must be in the account store before it is built. Taps on rows then lead to a server call,
 * a dialog, an opened link or a home signal, and the tests read these back from the records.
 * Notifications are dispatched by hand to show how the rows follow them.
 */
#include "home/team/TeamTestContext.h"

#include "data/MainSignals.h"
#include "data/rows/AccountRows.h"
#include "framework/Scenes.h"
#include "framework/localisation/Translator.h"
#include "home/shell/HomeSignals.h"
#include "home/team/TeamScenes.h"
#include "home/team/commands/TeamTextRules.h"
#include "home/team/inbox/AchievementFriendInviteItem.h"
#include "home/team/inbox/UserProfileAchievements.h"
#include "home/team/inbox/UserProfileInbox.h"
#include "platform/core/RectTransform.h"
#include "platform/device/IUrlOpener.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace vexa::game::home::testing
{
namespace
{
// Notes each address instead of opening it, and reports success.
class RecordingUrlOpener final : public vexa::platform::IUrlOpener
{
public:
    bool OpenUrl(std::string_view url) override
    {
        // Copied into a string of its own, because the view may not outlive the call.
        Opened.emplace_back(url);
        return true;
    }
    std::vector<std::string> Opened;
};

// Builds a message with neither link nor buttons, which each test then turns into the kind it
// needs.
std::shared_ptr<MessageEntity> Message(std::uint32_t id, const std::string& type)
{
    auto message = std::make_shared<MessageEntity>();
    message->id = id;
    message->type = type;
    // Holds a backslash and the letter n, not a line break. The row is expected to turn the pair
    // into a real one.
    message->text = "First line\\nsecond line";
    // Noon UTC on May 1, 2024, so the day stays the same in time zones less than twelve hours
    // away.
    message->CreatedTime = DateTime::FromUnixMilliseconds(1714564800000);
    return message;
}

// The targets are 5, 10 and 20, and the level says how many of them are already reached: a slot on
// level 1 works towards 10. Only the second step has its rewards filled in, so a row showing 30
// and 4 must have picked the right step.
std::shared_ptr<AchievementSlotEntity> Slot(std::uint32_t id, const std::string& name, std::int32_t level,
                                            std::int32_t counter)
{
    auto slot = std::make_shared<AchievementSlotEntity>();
    slot->id = id;
    slot->level = level;
    slot->counter = counter;
    slot->v_achievement->name = name;
    slot->v_achievement->amount_1 = 5;
    slot->v_achievement->amount_2 = 10;
    slot->v_achievement->amount_3 = 20;
    slot->v_achievement->reward_xp_2 = 30;
    slot->v_achievement->reward_hard_2 = 4;
    return slot;
}

class InboxTest : public TeamFixture
{
protected:
    void SetUp() override
    {
        // Kept in a member so that a test can move the player in and out of a team.
        user = AddUser(900);
        extendTeam = [this](vexa::platform::Injector& injector) {
            injector.Bind<vexa::platform::IUrlOpener>().ToValue(urls).CrossContext();
            injector.Bind<InboxNotificationSignal>().ToSingleton().CrossContext();
            injector.Bind<AchievementNotificationSignal>().ToSingleton().CrossContext();
        };
        ASSERT_NO_FATAL_FAILURE(StartTeam());
    }
    // The rows are filled first and one frame is run after that, so callers measure and tap a page
    // that has already had a frame with its rows.
    team::UserProfileInbox& Inbox(const std::vector<std::shared_ptr<MessageEntity>>& messages)
    {
        team::UserProfileInbox& inbox =
            BuildPage<team::UserProfileInbox>(&team::TeamScenes::BuildUserProfileInbox);
        inbox.SetData(messages);
        engine.StepFrames(1);
        return inbox;
    }
    // Runs no frame, so the tests step one themselves before they tap or dispatch.
    team::UserProfileAchievements& Achievements()
    {
        return BuildPage<team::UserProfileAchievements>(&team::TeamScenes::BuildUserProfileAchievements);
    }

    std::shared_ptr<UserEntity> user;
    std::shared_ptr<RecordingUrlOpener> urls = std::make_shared<RecordingUrlOpener>();
};

// All kinds are shown in one list, so the test checks both the buttons of each row and how the
// taller rows push down those below.
TEST_F(InboxTest, ARowOffersTheButtonsOfItsKindAndGrowsForThem)
{
    const LanguageAsset& texts = Translator::GetTranslation();
    struct Case
    {
        std::string name;
        std::function<void(MessageEntity&)> kind;
        bool accept;
        bool decline;
        std::string acceptLabel;
        bool buttonRow;
    };
    // The cases also fix which label wins: OK comes before the link, a link's own label before the
    // general one. The plain notice has to stay last, since its height is the measure for the
    // others.
    const std::vector<Case> cases{
        {"a decision", [](MessageEntity& m) { m.v_decision = true; }, true, true, texts.label_accept, true},
        {"OK over a link",
         [](MessageEntity& m) {
             m.v_ok_button = true;
             m.link = "https://example.org";
         },
         true, false, Translator::ToUpper(texts.label_ok), true},
        {"a link without a label", [](MessageEntity& m) { m.link = "https://example.org"; }, true, false,
         texts.label_go, true},
        {"a labelled link",
         [](MessageEntity& m) {
             m.link = "https://example.org";
             m.link_label = "Read";
         },
         true, false, "Read", true},
        {"a plain notice", [](MessageEntity&) {}, false, false, texts.label_accept, false},
    };
    std::vector<std::shared_ptr<MessageEntity>> messages;
    for (std::size_t index = 0; index < cases.size(); ++index)
    {
        messages.push_back(Message(static_cast<std::uint32_t>(index + 1), "notice"));
        cases[index].kind(*messages.back());
    }
    team::UserProfileInbox& inbox = Inbox(messages);
    const std::vector<team::InboxMessageItem*> rows = inbox.ShownRows();
    ASSERT_EQ(rows.size(), cases.size());
    // The last row has no buttons, so the others must be this high, plus the button row where they
    // have one.
    const float plain = rows.back()->RectTransform()->Height();
    float y = 0.0f;
    for (std::size_t index = 0; index < cases.size(); ++index)
    {
        const Case& c = cases[index];
        SCOPED_TRACE(c.name);
        team::InboxMessageItem& row = *rows[index];
        EXPECT_EQ(row.Parts().BtnAccept->GetGameObject().ActiveSelf(), c.accept);
        EXPECT_EQ(row.Parts().BtnDecline->GetGameObject().ActiveSelf(), c.decline);
        // The label of a hidden button is not compared.
        if (c.accept)
        {
            EXPECT_EQ(row.Parts().TxtAccept->GetText(), c.acceptLabel);
        }
        EXPECT_EQ(row.RectTransform()->Height(),
                  plain + (c.buttonRow ? team::InboxMessageItem::ButtonRowHeight : 0.0f));
        EXPECT_EQ(row.RectTransform()->AnchoredPosition().y, y);
        // Adds up the real heights, because rows with and without buttons differ: each row starts
        // where the previous one ended, less one gap.
        y -= row.RectTransform()->Height() + team::UserProfileInbox::GapY;
        EXPECT_EQ(row.Parts().TxtMessage->GetText(), "First line\nsecond line");
        EXPECT_EQ(row.Parts().TxtTime->GetText(), "May 1, 2024");
    }
    inbox.SetData({});
    EXPECT_TRUE(inbox.ShownRows().empty());
    // An empty list still leaves one gap of content height, not 0.
    EXPECT_EQ(inbox.Parts().ScrollRect->Content()->Height(), team::UserProfileInbox::GapY);
}

// One tap on Accept can end in four ways: a server call, the news dialog, an opened web address or
// nothing at all. Only a team invitation to a player who is in a team asks first.
TEST_F(InboxTest, AcceptFollowsTheMessageAndATeamInvitationAsksOnlyAPlayerInATeam)
{
    struct Case
    {
        std::string name;
        std::string type;
        std::string link;
        std::uint32_t teamId;
        // The confirmation's answer, when one is asked.
        std::optional<bool> answer;
        std::vector<std::string> accepted;
        std::vector<std::string> opened;
        bool news;
    };
    // A missing answer means that no confirmation may appear. The two file addresses expect
    // nothing to happen: no call, no opened link and no news dialog.
    const std::vector<Case> cases{
        {"a notice", "notice", "", 900, std::nullopt, {R"({"message_id":1})"}, {}, false},
        {"an invitation in a team, cancelled", "team_invite", "", 900, false, {}, {}, false},
        {"an invitation in a team, confirmed",
         "team_invite",
         "",
         900,
         true,
         {R"({"message_id":1})"},
         {},
         false},
        {"an invitation without a team: no team to leave",
         "team_invite",
         "",
         0,
         std::nullopt,
         {R"({"message_id":1})"},
         {},
         false},
        {"news on the web", "news", "https://example.org/news", 900, std::nullopt, {}, {}, true},
        {"a web link",
         "notice",
         "https://example.org/help",
         900,
         std::nullopt,
         {},
         {"https://example.org/help"},
         false},
        {"a file link", "notice", "file:///data/data/secret", 900, std::nullopt, {}, {}, false},
        {"news from a file", "news", "file:///sdcard/x.html", 900, std::nullopt, {}, {}, false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        user->team_id = c.teamId;
        auto message = Message(1, c.type);
        message->link = c.link;
        // A message with a link gets the OK button and one without gets the decision buttons, so
        // in either case there is an Accept button to tap.
        message->v_ok_button = !c.link.empty();
        message->v_decision = c.link.empty();
        // The records outlast a round, so they are emptied to make the checks below see this case
        // alone.
        remote->Calls.clear();
        urls->Opened.clear();
        teamDialogs->Requests.clear();
        team::UserProfileInbox& inbox = Inbox({message});
        Tap(inbox.ShownRows().at(0)->Parts().BtnAccept.Get());
        EXPECT_EQ(teamDialogs->Last(Scenes::ConfirmationDialog) != nullptr, c.answer.has_value());
        // Answered before the calls are compared, because the call has to wait for a yes: a no
        // leaves the list empty.
        if (c.answer) teamDialogs->Answer(Scenes::ConfirmationDialog, *c.answer);
        EXPECT_EQ(ParametersOf("/misc/acceptMessageAction"), c.accepted);
        EXPECT_EQ(urls->Opened, c.opened);
        const auto* news = teamDialogs->Last(Scenes::StartUpNewsDialog);
        // Fatal if the dialog is missing or unexpected, so the address is compared only where both
        // sides agree.
        ASSERT_EQ(news != nullptr, c.news);
        if (news != nullptr)
        {
            EXPECT_EQ(std::any_cast<std::string>(news->Data), c.link);
        }
        // Answers whatever is still open, so that no call is left pending when the page goes.
        for (std::size_t index = 0; index < remote->Calls.size(); ++index)
            if (!remote->Calls[index].Answered) remote->Complete(index);
        // The next round builds a page of its own. The inbox reference must not be used after
        // this.
        vexa::platform::GameObject::DestroyImmediate(&inbox.GetGameObject());
    }
}

// Covers two separate things: declining names only the tapped message, while opening the inbox
// marks both as read, and not before the server has agreed.
TEST_F(InboxTest, DeclineSendsTheMessageAndReadingMarksEveryMessageOnlyOnceTheServerConfirms)
{
    auto first = Message(1, "notice");
    first->v_decision = true;
    auto second = Message(2, "notice");
    account->AddOrUpdate(first);
    account->AddOrUpdate(second);
    team::UserProfileInbox& inbox = Inbox({first, second});
    Tap(inbox.ShownRows().at(0)->Parts().BtnDecline.Get());
    EXPECT_EQ(ParametersOf("/misc/declineMessageAction"), std::vector<std::string>{R"({"message_id":1})"});

    int announced = 0;
    connections.push_back(Root().Get<InboxNotificationSignal>()->AddListener([&] { ++announced; }));
    Home().Get<shell::InboxOpenedSignal>()->Dispatch();
    ASSERT_EQ(remote->Calls.back().Path, "/misc/openedInbox");
    // The first attempt fails, so neither message may be marked.
    remote->Fail(remote->Calls.size() - 1);
    EXPECT_FALSE(first->opened || second->opened) << "a failed call leaves them unread";
    Home().Get<shell::InboxOpenedSignal>()->Dispatch();
    remote->Complete(remote->Calls.size() - 1);
    EXPECT_TRUE(first->opened && second->opened);
    // Counted over both attempts, so the failed one announced nothing.
    EXPECT_EQ(announced, 1);
}

// Six slots, each in a different state, are built into one list and looked up by slot id.
TEST_F(InboxTest, AnAchievementRowShowsItsLevelRewardsAndProgress)
{
    auto levelOne = Slot(1, "races", 1, 7);
    auto completed = Slot(2, "victories", 2, 20);
    completed->completed = true;
    auto fulfilled = Slot(3, "races", 1, 10);
    fulfilled->fulfilled = true;
    auto noTarget = Slot(4, "races", 1, 3);
    // The slot is on level 1 and works towards amount_2, so this gives it a target of 0.
    noTarget->v_achievement->amount_2 = 0;
    // With all three levels reached there is no next target, and the progress is expected to be 0.
    auto pastTheLevels = Slot(5, "races", 3, 3);
    auto invite = Slot(6, "invite_friends", 0, 1);
    for (const auto& slot : {levelOne, completed, fulfilled, noTarget, pastTheLevels, invite})
        account->AddOrUpdate(slot);
    team::UserProfileAchievements& list = Achievements();
    ASSERT_EQ(list.RowCount(), 6u);
    const LanguageAsset& texts = Translator::GetTranslation();

    const team::AchievementSlotItem& row = *list.RowOf(1);
    EXPECT_EQ(row.Parts().TxtAlreadyDone->GetText(), "7");
    EXPECT_EQ(row.Parts().TxtMaximum->GetText(), "/ 10");
    EXPECT_EQ(row.Parts().TxtXpReward->GetText(), "30");
    EXPECT_EQ(row.Parts().TxtAntimatterReward->GetText(), "4");
    // 7 of 10, the target of the second step.
    EXPECT_FLOAT_EQ(row.Progress(), 0.7f);
    EXPECT_EQ(row.Parts().TxtDescription->GetText(),
              Translator::Format(team::TeamTextRules::NamedText("text_achievement_", "races"), 10));
    // The slot has reached level 1, so that level's image must carry the completed sprite.
    EXPECT_EQ(row.Parts().Lvl1Image->GetSprite(), row.Parts().CompleteImage->GetSprite());
    EXPECT_EQ(row.Parts().CollectGroup->Alpha(), 0.0f);
    EXPECT_EQ(row.Parts().SliderGroup->Alpha(), 1.0f);

    const team::AchievementSlotItem& done = *list.RowOf(2);
    EXPECT_EQ(done.Parts().Finished->Alpha(), 1.0f);
    EXPECT_EQ(done.Parts().NotFinished->Alpha(), 0.0f);
    // A completed slot on level 2 still names its last target, 20.
    EXPECT_EQ(done.Parts().TxtDescription->GetText(),
              Translator::Format(team::TeamTextRules::NamedText("text_achievement_", "victories"), 20));

    // A fulfilled slot offers its reward, so the collect group takes the place of the progress
    // slider.
    EXPECT_EQ(list.RowOf(3)->Parts().CollectGroup->Alpha(), 1.0f);
    EXPECT_EQ(list.RowOf(3)->Parts().SliderGroup->Alpha(), 0.0f);
    EXPECT_EQ(list.RowOf(4)->Progress(), 0.0f) << "a target of 0 divides by nothing";
    EXPECT_EQ(list.RowOf(5)->Progress(), 0.0f);
    // The invite slot gets a row type of its own, and the cast gives null if the list built an
    // ordinary row.
    auto* inviteRow = dynamic_cast<team::AchievementFriendInviteItem*>(list.RowOf(6));
    ASSERT_NE(inviteRow, nullptr);
    EXPECT_EQ(inviteRow->Parts().TxtInviteFriendButtonLabel->GetText(), texts.label_invite);

    // The list was built without a frame, so one is run before the taps.
    engine.StepFrames(1);
    int invites = 0;
    connections.push_back(Home().Get<shell::SendAppInviteSignal>()->AddListener([&] { ++invites; }));
    Tap(inviteRow->Parts().BtnInviteFriend.Get());
    EXPECT_EQ(invites, 1);
    Tap(list.RowOf(3)->Parts().BtnCollect.Get());
    // Only slot 3 was tapped, so its id must be the only one sent.
    EXPECT_EQ(ParametersOf("/misc/collectAchievementReward"),
              std::vector<std::string>{R"({"achievement_slot_id":3})"});
}

TEST_F(InboxTest, ASlotNotificationRefreshesOnlyItsOwnRow)
{
    account->AddOrUpdate(Slot(1, "races", 0, 1));
    team::UserProfileAchievements& list = Achievements();
    engine.StepFrames(1);
    // A new object with the same id and a counter of 4 instead of 1. It isn't stored, so the row
    // has to take the value from the signal.
    Root().Get<AchievementNotificationSignal>()->Dispatch(Slot(1, "races", 0, 4));
    EXPECT_EQ(list.RowOf(1)->Parts().TxtAlreadyDone->GetText(), "4");
    // No row belongs to id 9, and the notification must not add one.
    Root().Get<AchievementNotificationSignal>()->Dispatch(Slot(9, "races", 0, 4));
    EXPECT_EQ(list.RowCount(), 1u) << "a slot without a row waits for the next build";
}

}  // namespace
}  // namespace vexa::game::home::testing
