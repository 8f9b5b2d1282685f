/*
 * Drives the team chat page through taps, typed text, dispatched signals and a stepped engine,
 * then reads the outcome from labels, panel alphas, opened dialogs and a journal of outgoing
 * signals. SetUp stores the account, team and member rows before a test opens the page; tests then
 * change those rows or dispatch newer ones and check that the page follows. Stepping the engine or
 * shifting the server clock moves time, so countdown texts can be compared to the second.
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
#include "home/team/TeamScenes.h"
#include "home/team/chat/TeamChatView.h"
#include "platform/ui/TouchScreenKeyboard.h"

#include <gmock/gmock.h>

namespace vexa::game::home::testing
{
namespace
{
using team::TeamChatView;
using ::testing::ElementsAre;

class TeamChatTest : public TeamFixture
{
protected:
    void SetUp() override
    {
        AddUser(900);
        AddConfig();
        status->id = 1;
        account->AddOrUpdate(status);
        // A failed ASSERT inside StartTeam would return from StartTeam alone. The wrapper ends
        // SetUp too, and gtest then skips the test body instead of running it on a half-built
        // team.
        ASSERT_NO_FATAL_FAILURE(StartTeam());
        teamRow->id = 900;
        teamRow->name = "<i>Rockets</i>";
        teamRow->trophies = 12345;
        teamRow->member_count = 12;
        team->AddOrUpdate(teamRow);
        member = AddMember("member");
        // Outgoing signals become journal lines in the order they fire, so one ElementsAre checks
        // order, count and text together. The quotes make leftover spaces around a message
        // visible.
        connections.push_back(Home().Get<shell::WriteMessageSignal>()->AddListener(
            [](const std::string& message) { Journal::Add("write '" + message + "'"); }));
        connections.push_back(
            Home().Get<shell::TeamStreamUpToDateSignal>()->AddListener([] { Journal::Add("seen"); }));
    }

    TeamChatView& Open()
    {
        TeamChatView& view = BuildPage<TeamChatView>(&team::TeamScenes::BuildTeamChat);
        chat = &view;
        return view;
    }

    const std::string& LockText() const { return chat->Parts().TxtRequestLockTimer->GetText(); }
    bool RequestsLocked() const { return !chat->RequestCardsButton()->Interactable(); }

    // The phone's keyboard as the player uses it: the field takes the focus, the keyboard opens a frame
    // later.
    std::shared_ptr<vexa::platform::TouchScreenKeyboard> OpenKeyboard()
    {
        chat->MessageField()->ActivateInputField();
        engine.StepFrames(1);
        // An ASSERT cannot stand in a function that returns a value, so a keyboard that stayed
        // closed is recorded as a failure here and the pointer is returned regardless.
        EXPECT_TRUE(chat->IsKeyboardOpen());
        return vexa::platform::TouchScreenKeyboard::Current();
    }

    std::shared_ptr<ZentravoxEntity> status = std::make_shared<ZentravoxEntity>();
    std::shared_ptr<TeamEntity> teamRow = std::make_shared<TeamEntity>();
    std::shared_ptr<TeamMemberEntity> member;
    // Null until Open runs. LockText, RequestsLocked and OpenKeyboard dereference it unchecked, so
    // they need an open page; the lock test uses the null to recognise its first pass.
    TeamChatView* chat = nullptr;
};

TEST_F(TeamChatTest, TheHeaderShowsTheTeamAsItIsNamedAndTheMembersOfTheMost)
{
    Open();
    EXPECT_EQ(chat->Parts().TxtTeamName->VisibleText(), "<i>Rockets</i>");
    EXPECT_EQ(chat->Parts().TxtTrophies->GetText(), "12345") << "no thousands separator";
    EXPECT_EQ(chat->Parts().TxtMemberCount->GetText(), "12/50");
    Tap(chat->TeamInfoButton());
    ASSERT_NE(teamDialogs->Last(Scenes::TeamProfileDialog), nullptr);
    EXPECT_EQ(std::any_cast<std::uint32_t>(teamDialogs->Last(Scenes::TeamProfileDialog)->Data), 900u);
}

TEST_F(TeamChatTest, ARequestLockCountsDownFromItsWholeTimeAndUnlocksAtItsEnd)
{
    for (const bool epic : {false, true})
    {
        SCOPED_TRACE(epic);
        member->request_epic = epic;
        // The first pass meets the lock while the page is built, the second receives it as a
        // notification on the open page. By then the server clock has already been pushed 90
        // minutes ahead, hence the fresh GetTime.
        member->NextCardRequestDateTime = serverModel->GetTime() + TimeSpan::FromMinutes(90);
        if (chat == nullptr)
            Open();
        else
            Root().Get<TeamMemberNotificationSignal>()->Dispatch(member);
        EXPECT_TRUE(RequestsLocked());
        EXPECT_EQ(chat->Parts().RequestNotificationBadge->Alpha(), 0.0f);
        EXPECT_EQ(chat->Parts().PnlEpicRequest->Alpha(), 0.0f);
        EXPECT_EQ(LockText(), "01:30:00");
        engine.AdvanceSeconds(1.0);
        EXPECT_EQ(LockText(), "01:29:59");
        // Jumps the server clock rather than stepping 5400 seconds. With 01:29:59 left, 90 minutes
        // overshoot the end by a second, and the next engine second lets the countdown notice it.
        serverModel->Offset = serverModel->Offset + TimeSpan::FromMinutes(90);
        engine.AdvanceSeconds(1.0);
        EXPECT_FALSE(RequestsLocked());
        EXPECT_EQ(chat->Parts().RequestNotificationBadge->Alpha(), 1.0f);
        EXPECT_EQ(chat->Parts().PnlEpicRequest->Alpha(), epic ? 1.0f : 0.0f);
    }
    chat->UpdateRequestLockTimer(TimeSpan::FromHours(26));
    EXPECT_EQ(LockText(), "26:00:00") << "whole hours, days included";
}

TEST_F(TeamChatTest, EachMemberRowDecidesTheLockAnewAndAnEarlierCountdownEndsWithoutUnlocking)
{
    member->NextCardRequestDateTime = serverModel->GetTime() + TimeSpan::FromSeconds(10);
    Open();
    // A copy keeps the 10 second row unchanged while the 60 second one replaces it. After 15
    // seconds the first lock has run out and 60 - 15 = 45 remain; 46 more make 61, just past the
    // newer end.
    auto newer = std::make_shared<TeamMemberEntity>(*member);
    newer->NextCardRequestDateTime = serverModel->GetTime() + TimeSpan::FromSeconds(60);
    Root().Get<TeamMemberNotificationSignal>()->Dispatch(newer);
    engine.AdvanceSeconds(15.0);
    EXPECT_TRUE(RequestsLocked()) << "the first countdown's end must not unlock under the newer lock";
    EXPECT_EQ(LockText(), "00:00:45");
    engine.AdvanceSeconds(46.0);
    EXPECT_FALSE(RequestsLocked());

    auto past = std::make_shared<TeamMemberEntity>(*member);
    past->NextCardRequestDateTime = serverModel->GetTime() - TimeSpan::FromSeconds(1);
    Root().Get<TeamMemberNotificationSignal>()->Dispatch(past);
    EXPECT_FALSE(RequestsLocked());
}

TEST_F(TeamChatTest, AMessageIsSentTrimmedAndOnlyOncePerEdit)
{
    Open();
    // Spaces enable the button but trim to nothing, so this tap adds no journal line. The "seen"
    // line below comes from opening the page.
    chat->MessageField()->SetText("   ");
    EXPECT_TRUE(chat->SendButton()->Interactable()) << "any text enables the button";
    Tap(chat->SendButton());
    chat->MessageField()->SetText("  hi  ");
    Tap(chat->SendButton());
    EXPECT_THAT(Journal::Lines, ElementsAre("seen", "write 'hi'"));

    Journal::Lines.clear();
    auto keyboard = OpenKeyboard();
    ASSERT_NE(keyboard, nullptr);
    EXPECT_EQ(chat->Parts().ContActions->Alpha(), 0.0f) << "the keyboard hides the action row";
    keyboard->SetText("one");
    engine.StepFrames(1);
    EXPECT_EQ(chat->MessageField()->GetText(), "one") << "the field follows the keyboard";
    // Submit and Done both arrive before the next frame and belong to the same edit. If each sent
    // on its own, the journal would hold the message twice.
    chat->MessageField()->Submit();
    keyboard->SetStatus(vexa::platform::TouchScreenKeyboardStatus::Done);
    engine.StepFrames(1);
    EXPECT_THAT(Journal::Lines, ElementsAre("write 'one'"))
        << "the field's submit and the keyboard's done are one";
    EXPECT_FALSE(chat->IsKeyboardOpen());
    EXPECT_EQ(chat->Parts().ContActions->Alpha(), 1.0f);
    EXPECT_EQ(chat->MessageField()->GetText(), "");

    Journal::Lines.clear();
    keyboard = OpenKeyboard();
    keyboard->SetText(" two ");
    keyboard->SetStatus(vexa::platform::TouchScreenKeyboardStatus::Done);
    engine.StepFrames(1);
    keyboard = OpenKeyboard();
    keyboard->SetText("three");
    keyboard->SetStatus(vexa::platform::TouchScreenKeyboardStatus::Canceled);
    engine.StepFrames(1);
    EXPECT_THAT(Journal::Lines, ElementsAre("write 'two'")) << "a cancelled keyboard sends nothing";
    EXPECT_EQ(chat->MessageField()->GetText(), "");
    EXPECT_FALSE(chat->SendButton()->Interactable());
}

TEST_F(TeamChatTest, TheBattleButtonChallengesTheWholeTeamWhileRacesAreOn)
{
    Open();
    Tap(chat->FriendlyBattleButton());
    ASSERT_NE(teamDialogs->Last(Scenes::ConfirmationDialog), nullptr);
    EXPECT_EQ(teamDialogs->Last(Scenes::ConfirmationDialog)->ContextView, nullptr);
    // No signal follows this change, yet the next tap opens a different dialog: the flag is read
    // when the button is tapped, not when the page opens.
    status->races_active = true;
    Tap(chat->FriendlyBattleButton());
    ASSERT_NE(teamDialogs->Last(Scenes::ChoseFriendlyRaceTypeDialog), nullptr);
    EXPECT_EQ(std::any_cast<std::int32_t>(teamDialogs->Last(Scenes::ChoseFriendlyRaceTypeDialog)->Data), 0);
    Tap(chat->RequestCardsButton());
    EXPECT_NE(teamDialogs->Last(Scenes::CollectionCardRequestDialog), nullptr);
}

TEST_F(TeamChatTest, TheStreamIsReportedSeenWhileTheTeamScreenIsCurrent)
{
    Open();
    auto row = std::make_shared<TeamStreamMessageEntity>();
    const auto screen = [this](shell::HomeScreens current) {
        Home().Get<shell::ScreenChangedSignal>()->Dispatch(current);
    };
    // No screen change has been dispatched yet, and this row still counts as seen, so a newly
    // opened page starts as current. Opening gives 1, this row 2, Main and its row add nothing,
    // the return to Team gives 3 and the last row 4.
    Root().Get<TeamStreamItemAddedSignal>()->Dispatch(row);
    screen(shell::HomeScreens::Main);
    Root().Get<TeamStreamItemAddedSignal>()->Dispatch(row);
    screen(shell::HomeScreens::Team);
    Root().Get<TeamStreamItemAddedSignal>()->Dispatch(row);
    EXPECT_EQ(Journal::Count("seen"), 4) << "at registration, for a row, on coming back and for a row";
}

TEST_F(TeamChatTest, TheChallengePanelShowsWhileTheTeamIsChallenged)
{
    auto config = std::make_shared<UserConfigEntity>();
    config->id = 42;
    config->team_challenged = true;
    account->AddOrUpdate(config);
    Open();
    EXPECT_EQ(chat->Parts().ContChallengeInfo->Alpha(), 1.0f);
    bool cancelled = false;
    connections.push_back(
        Home().Get<shell::CancelFriendlyRaceRequestSignal>()->AddListener([&] { cancelled = true; }));
    Tap(chat->CancelButton());
    EXPECT_TRUE(cancelled);
    // The change travels in a copy sent by notification, so the panel must react to the signal.
    // The stored row still says challenged.
    auto cleared = std::make_shared<UserConfigEntity>(*config);
    cleared->team_challenged = false;
    Root().Get<UserConfigNotificationSignal>()->Dispatch(cleared);
    EXPECT_EQ(chat->Parts().ContChallengeInfo->Alpha(), 0.0f);
    EXPECT_FALSE(chat->Parts().ContChallengeInfo->BlocksRaycasts());
}

}  // namespace
}  // namespace vexa::game::home::testing
