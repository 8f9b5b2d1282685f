/*
 * Exercises the team profile dialog, from the rule that picks its buttons to the requests those
 * buttons send, and the detailed member list opened from it. A test opens a team by id, answers
 * the team info call with a small made-up team, and then taps buttons or invokes row events. The
 * player has id 42 and starts in team 900, so opening 900 shows the own team and opening 7 or 8
 * another one. Team info requests go out one at a time, so a waiting call must be answered before
 * the next one is sent.
 */
#include "home/team/TeamTestContext.h"

#include "data/MainSignals.h"
#include "data/rows/AccountRows.h"
#include "data/rows/HomeShellRows.h"
#include "data/rows/TeamRows.h"
#include "framework/Scenes.h"
#include "framework/localisation/Translator.h"
#include "home/team/TeamProfileScenes.h"
#include "home/team/members/TeamDetailedMemberListDialog.h"
#include "home/team/members/TeamProfileDialog.h"
#include "home/team/members/TeamProfileMediator.h"
#include "platform/core/GameObject.h"
#include "platform/core/RectTransform.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vexa::game::home::testing
{
namespace
{
using team::ProfileEditState;
using team::TeamProfileMediator;

TEST(TeamProfileRulesTest, TheButtonsFollowTheTeamsAndTheOwnRole)
{
    struct Case
    {
        std::string name;
        std::uint32_t ownTeam;
        std::uint32_t team;
        const char* ownRole;
        ProfileEditState state;
    };
    // Team membership is decided before role: with no team the player may join, and in another
    // team even an admin gets no buttons. Within the own team, admin and premium may edit, while
    // the rest may only leave, including a player whose member row is not there.
    const std::vector<Case> cases{
        {"no team of the player's own", 0, 7, nullptr, ProfileEditState::Join},
        {"another team while in one", 8, 7, "admin", ProfileEditState::None},
        {"the own team as an Admin", 7, 7, "admin", ProfileEditState::Admin},
        {"the own team as a Premium", 7, 7, "premium", ProfileEditState::Admin},
        {"the own team as a Pro", 7, 7, "pro", ProfileEditState::Leave},
        {"the own team as a Member", 7, 7, "member", ProfileEditState::Leave},
        {"the own team without a member row", 7, 7, nullptr, ProfileEditState::Leave},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        TeamMemberEntity member;
        // A null role stands for a missing member row. It is not assigned, since a string cannot
        // be made from a null pointer, and a null member is passed to the rule instead.
        if (c.ownRole != nullptr) member.role = c.ownRole;
        EXPECT_EQ(
            TeamProfileMediator::EditStateFor(c.ownTeam, c.team, c.ownRole != nullptr ? &member : nullptr),
            c.state);
    }
}

class TeamProfileTest : public TeamFixture
{
protected:
    void SetUp() override
    {
        user = AddUser(900);
        AddConfig();
        ASSERT_NO_FATAL_FAILURE(StartTeam());
    }
    team::TeamProfileDialog& OpenTeam(std::uint32_t teamId)
    {
        // The team id travels as dialog data, and its type matters because it is read back from a
        // std::any: it has to stay std::uint32_t.
        teamDialogs->Show({.SceneId = Scenes::TeamProfileDialog, .Data = teamId});
        return BuildModal<team::TeamProfileDialog>(Scenes::TeamProfileDialog,
                                                   &team::TeamProfileScenes::BuildTeamProfileDialog);
    }
    // Answers the first team-info call still waiting with team `id`, its members 42 and 7.
    void AnswerTeamInfo(std::uint32_t id, const std::string& type = "Open")
    {
        // The team row and its member rows share one flat payload, as the dialog expects them from
        // a single call. Member 42 is the player, 7 is somebody else.
        EntityList payload;
        auto shown = std::make_shared<TeamEntity>();
        shown->id = id;
        shown->name = "Team " + std::to_string(id);
        shown->type = type;
        payload.push_back(shown);
        for (std::uint32_t member : {42u, 7u})
        {
            auto info = std::make_shared<ResultTeamMemberInfoEntity>();
            info->id = member;
            info->user->id = member;
            info->user->name = "Player " + std::to_string(member);
            info->role = "member";
            payload.push_back(info);
        }
        for (std::size_t index = 0; index < remote->Calls.size(); ++index)
            if (remote->Calls[index].Path == "/general/getTeamInfo" && !remote->Calls[index].Answered)
            {
                // Answering can send the request of another dialog that was held back, so the
                // search stops here; going on would give that new call the wrong team.
                remote->Complete(index, payload);
                return;
            }
        ADD_FAILURE() << "no team info call waits";
    }
    static const std::string& NameOf(team::TeamProfileDialog& dialog)
    {
        return dialog.InfoView().Parts().TxtTeamName->GetText();
    }

    std::shared_ptr<UserEntity> user;
};

TEST_F(TeamProfileTest, TwoTeamsOpenedFastEachShowOnlyTheTeamItAskedFor)
{
    // Both dialogs exist when the answer for team 7 arrives, but the first is inactive and the
    // second wants team 8, so neither may take it. The answer does release the request for 8,
    // which then fills the second dialog alone.
    team::TeamProfileDialog& first = OpenTeam(7);
    first.GetGameObject().SetActive(false);  // covered by the second, as the dialog manager does
    team::TeamProfileDialog& second = OpenTeam(8);
    EXPECT_EQ(ParametersOf("/general/getTeamInfo"), std::vector<std::string>{R"({"team_id":7})"});
    AnswerTeamInfo(7);
    EXPECT_EQ(ParametersOf("/general/getTeamInfo"),
              (std::vector<std::string>{R"({"team_id":7})", R"({"team_id":8})"}))
        << "the second request waited for the first";
    EXPECT_EQ(NameOf(second), "") << "team 7 is not the team on top";
    AnswerTeamInfo(8);
    EXPECT_EQ(NameOf(second), "Team 8");
    EXPECT_EQ(NameOf(first), "") << "the covered dialog took nothing";
}

TEST_F(TeamProfileTest, TheDialogAsksAgainEachTimeItShowsAgain)
{
    team::TeamProfileDialog& dialog = OpenTeam(7);
    // The first request is answered before the dialog is hidden, so that the one sent on showing
    // again is not held back behind it.
    AnswerTeamInfo(7);
    dialog.GetGameObject().SetActive(false);
    dialog.GetGameObject().SetActive(true);
    EXPECT_EQ(ParametersOf("/general/getTeamInfo").size(), 2u);
}

TEST_F(TeamProfileTest, JoiningSendsTheRequestTheTeamsTypeAsksForAndCloses)
{
    // The fixture's player is in team 900, which would leave no join button on team 7; a team id
    // of 0 brings up the join state.
    user->team_id = 0;
    struct Case
    {
        std::string type;
        std::string path;
        std::string label;
    };
    const LanguageAsset& texts = Translator::GetTranslation();
    for (const Case& c :
         std::vector<Case>{{"Request_Only", "/team/sendJoinRequest", texts.label_send_join_request},
                           {"Open", "/team/joinTeam", texts.label_join}})
    {
        SCOPED_TRACE(c.type);
        team::TeamProfileDialog& dialog = OpenTeam(7);
        AnswerTeamInfo(7, c.type);
        EXPECT_EQ(dialog.InfoView().Parts().TxtJoin->GetText(), Translator::ToUpper(c.label));
        Journal::Lines.clear();
        Tap(dialog.InfoView().Parts().BtnJoin.Get());
        // Calls are not cleared between the rounds, yet one entry is expected each time because
        // the two team types use different paths.
        EXPECT_EQ(ParametersOf(c.path), std::vector<std::string>{R"({"team_id":7})"});
        EXPECT_EQ(Journal::Count("dialogs close one"), 1);
        // The dialog of this round is destroyed and one frame is run before its join call is
        // completed, so the answer arrives with the dialog already gone and the next round starts
        // with no join request open.
        vexa::platform::GameObject::DestroyImmediate(&dialog.GetGameObject());
        engine.StepFrames(1);
        for (std::size_t index = 0; index < remote->Calls.size(); ++index)
            if (!remote->Calls[index].Answered && remote->Calls[index].Path == c.path)
                remote->Complete(index);
    }
}

TEST_F(TeamProfileTest, LeavingAsksFirstAndSendsOnlyAfterOk)
{
    // A plain member gets the leave button and no edit button, in line with the rule table above.
    AddMember("member");
    team::TeamProfileDialog& dialog = OpenTeam(900);
    AnswerTeamInfo(900);
    EXPECT_TRUE(dialog.InfoView().Parts().BtnLeave->GetGameObject().ActiveSelf());
    EXPECT_FALSE(dialog.InfoView().Parts().BtnEdit->GetGameObject().ActiveSelf());
    Tap(dialog.InfoView().Parts().BtnLeave.Get());
    ASSERT_NE(teamDialogs->Last(Scenes::ConfirmationDialog), nullptr);
    // Declining must send nothing and leave the profile usable: the second tap asks for
    // confirmation again, and only the answer true sends the request and closes the profile.
    teamDialogs->Answer(Scenes::ConfirmationDialog, false);
    EXPECT_TRUE(ParametersOf("/team/leaveTeam").empty());
    Tap(dialog.InfoView().Parts().BtnLeave.Get());
    Journal::Lines.clear();
    teamDialogs->Answer(Scenes::ConfirmationDialog, true);
    EXPECT_EQ(ParametersOf("/team/leaveTeam").size(), 1u);
    EXPECT_EQ(Journal::Count("dialogs close one"), 1) << "the profile closes";
}

TEST_F(TeamProfileTest, TheOwnRowOpensTheOwnProfileAndAnotherThatPlayersProfile)
{
    team::TeamProfileDialog& dialog = OpenTeam(7);
    AnswerTeamInfo(7);
    const auto& rows = dialog.InfoView().MemberRows();
    ASSERT_EQ(rows.size(), 2u);
    // This event carries a player id, unlike the leaderboard's row index. The own id 42 leads to
    // the own profile, while 7 opens the general one with that id as data.
    dialog.InfoView().OnMemberClick.Invoke(42);
    EXPECT_NE(teamDialogs->Last(Scenes::OwnUserProfileDialog), nullptr);
    dialog.InfoView().OnMemberClick.Invoke(7);
    const TeamDialogs::Shown* other = teamDialogs->Last(Scenes::UserProfileDialog);
    ASSERT_NE(other, nullptr);
    EXPECT_EQ(std::any_cast<std::uint32_t>(other->Data), 7u);
}

TEST_F(TeamProfileTest, TheDetailedListIsAskedForTheTeamAndAMemberWhoLeavesTakesTheRowAlong)
{
    AddMember("admin");
    team::TeamProfileDialog& profile = OpenTeam(900);
    AnswerTeamInfo(900);
    Tap(profile.InfoView().Parts().BtnDetailedList.Get());
    ASSERT_NE(teamDialogs->Last(Scenes::TeamDetailedMemberListDialog), nullptr);
    auto& list = BuildModal<team::TeamDetailedMemberListDialog>(
        Scenes::TeamDetailedMemberListDialog, &team::TeamProfileScenes::BuildTeamDetailedMemberListDialog);
    EXPECT_EQ(ParametersOf("/team/getTeamMemberPerformance"), std::vector<std::string>{R"({"team_id":900})"});
    std::vector<std::shared_ptr<ResultTeamMemberPerformanceEntity>> members;
    for (std::uint32_t id : {5u, 6u, 7u})
    {
        auto performance = std::make_shared<ResultTeamMemberPerformanceEntity>();
        performance->user->id = id;
        performance->role = "member";
        members.push_back(performance);
    }
    // The member rows arrive through a signal and not as the dialog's direct answer, so the test
    // dispatches them itself.
    Home().Get<shell::TeamMemberPerformanceSignal>()->Dispatch(members);
    ASSERT_EQ(list.Rows().size(), 3u);
    // One step is the distance from one row's top to the next: row height plus gap. It is measured
    // before the removal, for comparison afterwards.
    const float step = list.Rows()[1].second->GetComponent<vexa::platform::RectTransform>()->Height() +
                       team::TeamDetailedMemberListDialog::GapY;
    auto left = std::make_shared<TeamMemberEntity>();
    left->v_user_id = 6;
    left->role = "member";
    Home().Get<TeamMemberNotificationSignal>()->Dispatch(left);
    EXPECT_EQ(list.Rows().size(), 3u) << "a role change keeps the row";
    // A role of "none" is what marks a departure. The same entity is changed and sent again, so
    // each dispatch differs from the last in few fields: a role change for 6, a departure of the
    // unlisted 99, then the departure of 6.
    left->role = "none";
    left->v_user_id = 99;
    Home().Get<TeamMemberNotificationSignal>()->Dispatch(left);
    EXPECT_EQ(list.Rows().size(), 3u) << "a member without a row";
    left->v_user_id = 6;
    Home().Get<TeamMemberNotificationSignal>()->Dispatch(left);
    ASSERT_EQ(list.Rows().size(), 2u);
    // With 5, 6 and 7 listed, removing 6 moves 7 to index 1 and up to one step below the top. The
    // container shrinks to two full steps, which includes a gap after the last row.
    EXPECT_EQ(list.Rows()[1].first, 7u);
    EXPECT_FLOAT_EQ(
        list.Rows()[1].second->GetComponent<vexa::platform::RectTransform>()->AnchoredPosition().y, -step);
    EXPECT_FLOAT_EQ(list.Parts().MemberListContainer->SizeDelta().y, 2 * step);
}

}  // namespace
}  // namespace vexa::game::home::testing
