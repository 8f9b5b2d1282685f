/*
 * Checks the team token box in three settings: the arithmetic of its figures, its tab in the team
 * profile dialog, and the widget on its own. The screen tests place rows in the stores, build the
 * view, answer the team info request where the dialog sends one, and then read the texts or the
 * journal. Slot changes reach a built view through ToolboxSlotNotificationSignal, so a changed
 * slot has to be dispatched as well. A collect shows up as an "open" journal line, written by a
 * listener that SetUp adds.
 */
#include "home/team/TeamTestContext.h"

#include "data/MainSignals.h"
#include "data/rows/AccountRows.h"
#include "data/rows/TeamRows.h"
#include "data/rows/ToolboxQuestRows.h"
#include "framework/Scenes.h"
#include "framework/localisation/Translator.h"
#include "framework/views/ColorConstants.h"
#include "home/shell/HomeSignals.h"
#include "home/team/TeamProfileScenes.h"
#include "home/team/box/TeamBoxRules.h"
#include "home/team/box/TeamBoxView.h"
#include "home/team/box/TeamBoxWidget.h"
#include "home/team/members/TeamProfileDialog.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vexa::game::home::testing
{
namespace
{
using team::TeamBoxRules;

// Level n needs entry n of the table, counted from 0: level 3 asks for 400 tokens. The top level,
// 5, lies one past the end and is clamped to the last entry, 500.
std::shared_ptr<ToolboxConfigEntity> BoxConfig()
{
    auto config = std::make_shared<ToolboxConfigEntity>();
    config->id = 1;
    config->team_tokens_box_max_level = 5;
    config->tokens_per_team_tokens_box_level = {100, 200, 300, 400, 500};
    return config;
}

// The total is the sum of the entries below the level plus the counter: level 3 with 150 gives 100
// + 200 + 300 + 150 = 750. The sum stops at the table's end, so level 4 on {100, 200} with 10
// gives 310.
TEST(TeamBoxRulesTest, TheFiguresFollowTheLevelsNeedClampedToTheTable)
{
    struct Case
    {
        std::string name;
        std::int32_t level, counter;
        bool withConfig;
        std::vector<std::int32_t> table;
        // Expected level text, token text, bar fill and total, in that order.
        TeamBoxRules::Figures figures;
    };
    const std::vector<std::int32_t> table{100, 200, 300, 400, 500};
    // The fill is the counter divided by the need, capped at 1, so 900 of 200 stays at 1.0. A need
    // of 0, from an entry or from an empty table, gives a fill of 0. Without a configuration the
    // maximum level reads 0 as well.
    const std::vector<Case> cases{
        {"level 3 of 5", 3, 150, true, table, {"3/5", "150/400", 0.375f, 750}},
        {"the top level keeps the last need", 5, 20, true, table, {"5/5", "20/500", 0.04f, 1520}},
        {"above the need the bar stays full", 1, 900, true, table, {"1/5", "900/200", 1.0f, 1000}},
        {"past the table the last entry counts", 4, 10, true, {100, 200}, {"4/5", "10/200", 0.05f, 310}},
        {"a level below 0 takes the first entry", -1, 10, true, table, {"-1/5", "10/100", 0.1f, 10}},
        {"no table", 2, 30, true, {}, {"2/5", "30/0", 0.0f, 30}},
        {"a need of 0", 0, 30, true, {0, 10}, {"0/5", "30/0", 0.0f, 30}},
        {"no configuration", 2, 30, false, {}, {"2/0", "30/0", 0.0f, 30}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        auto config = BoxConfig();
        config->tokens_per_team_tokens_box_level = c.table;
        TeamTokensToolboxEntity box;
        box.level = c.level;
        box.counter = c.counter;
        // Null stands for the missing configuration; the table set above then plays no part.
        const TeamBoxRules::Figures figures =
            TeamBoxRules::FiguresFor(box, c.withConfig ? config.get() : nullptr);
        EXPECT_EQ(figures.Level, c.figures.Level);
        EXPECT_EQ(figures.LevelTokens, c.figures.LevelTokens);
        // Quotients such as 20/500 have no exact float form, hence the tolerant comparison.
        EXPECT_FLOAT_EQ(figures.Fill, c.figures.Fill);
        EXPECT_EQ(figures.Total, c.figures.Total);
    }
    // Days, hours, minutes and seconds, each padded to two digits. The span is summed in ticks, so
    // one value carries all four parts.
    EXPECT_EQ(
        TeamBoxRules::Countdown(TimeSpan{TimeSpan::TicksPerDay + TimeSpan::FromHours(2).Ticks +
                                         TimeSpan::FromMinutes(3).Ticks + TimeSpan::FromSeconds(4).Ticks}),
        "01:02:03:04");
}

class TeamBoxTest : public TeamFixture
{
protected:
    // extendTeam has to be set before StartTeam, which hands it on to the root's bindings; the
    // rows can go in early because their stores already exist. 900 is the player's own team in the
    // tests below.
    void SetUp() override
    {
        user = AddUser(900);
        AddConfig();
        gameData->AddOrUpdate(BoxConfig());
        extendTeam = [](vexa::platform::Injector& injector) {
            injector.Bind<TeamTokensToolboxNotificationSignal>().ToSingleton().CrossContext();
            injector.Bind<ToolboxSlotNotificationSignal>().ToSingleton().CrossContext();
        };
        ASSERT_NO_FATAL_FAILURE(StartTeam());
        connections.push_back(Home().Get<shell::OpenToolboxSignal>()->AddListener(
            [](std::uint32_t slot, bool skip, std::int32_t cost) {
                // to_string turns the bool into 0 or 1, so slot 31 opened without skip and at no
                // cost reads open 31 0 0.
                Journal::Add("open " + std::to_string(slot) + " " + std::to_string(skip) + " " +
                             std::to_string(cost));
            }));
    }
    // The request is recorded by hand first, so that RetrieveDataForId has the team id to give
    // once the dialog is built. The box tab is selected before its view is looked up.
    team::TeamBoxView& OpenTeam(std::uint32_t teamId)
    {
        teamDialogs->Show({.SceneId = Scenes::TeamProfileDialog, .Data = teamId});
        auto& dialog = BuildModal<team::TeamProfileDialog>(Scenes::TeamProfileDialog,
                                                           &team::TeamProfileScenes::BuildTeamProfileDialog);
        dialog.SelectTab(team::TeamProfileDialog::TeamBoxTab);
        team::TeamBoxView* box = engine.FindObjectOfType<team::TeamBoxView>();
        EXPECT_NE(box, nullptr);
        return *box;
    }
    // Answers the waiting team-info call: team `id`, members 42, 7 and 8 with 40, 90 and 10 tokens.
    void AnswerTeamInfo(std::uint32_t id, bool withBox = true)
    {
        EntityList payload;
        auto shown = std::make_shared<TeamEntity>();
        shown->id = id;
        payload.push_back(shown);
        if (withBox)
        {
            auto box = std::make_shared<TeamTokensToolboxEntity>();
            box->level = 3;
            box->counter = 150;
            // Begun an hour ago and ending in two, measured on the server model's clock: the round
            // is running and the timer reads 00:02:00:00.
            box->StartDateTime = serverModel->GetTime() - TimeSpan::FromHours(1);
            box->EndDateTime = serverModel->GetTime() + TimeSpan::FromHours(2);
            payload.push_back(box);
        }
        // Not sorted by tokens, so the ranking 7, 42, 8 cannot simply be the order of the payload.
        for (auto [member, tokens] :
             std::vector<std::pair<std::uint32_t, std::int32_t>>{{42, 40}, {7, 90}, {8, 10}})
        {
            auto info = std::make_shared<ResultTeamMemberInfoEntity>();
            info->id = member;
            info->user->id = member;
            info->user->name = "Player " + std::to_string(member);
            info->role = "member";
            info->team_tokens = tokens;
            payload.push_back(info);
        }
        // Answers the first waiting call and stops, so a further request needs its own answer.
        // When none waits, the failure is recorded here, though the test goes on.
        for (std::size_t index = 0; index < remote->Calls.size(); ++index)
            if (remote->Calls[index].Path == "/general/getTeamInfo" && !remote->Calls[index].Answered)
            {
                remote->Complete(index, payload);
                return;
            }
        ADD_FAILURE() << "no team info call waits";
    }
    // The fixed id 31 is what the journal's open lines carry. Level and UnlockedDateTime keep
    // their defaults; tests that depend on them set them afterwards.
    std::shared_ptr<ToolboxSlotEntity> AddSlot(const std::string& state)
    {
        auto slot = std::make_shared<ToolboxSlotEntity>();
        slot->id = 31;
        slot->type = "team_tokens";
        slot->state = state;
        account->AddOrUpdate(slot);
        return slot;
    }

    std::shared_ptr<UserEntity> user;
};

TEST_F(TeamBoxTest, TheOwnBoxShowsItsFiguresRanksTheMembersAndCollectsOnceTheSlotUnlocks)
{
    auto slot = AddSlot("locked");
    team::TeamBoxView& box = OpenTeam(900);
    AnswerTeamInfo(900);
    const team::TeamBoxParts& parts = box.Parts();
    EXPECT_EQ(parts.TxtLevel->GetText(), "3/5");
    EXPECT_EQ(parts.TxtLevelTokens->GetText(), "150/400");
    EXPECT_FLOAT_EQ(box.Fill(), 0.375f);
    EXPECT_EQ(parts.TxtTotalTokens->GetText(),
              Translator::Format(Translator::GetTranslation().label_total_tokens, "750"));
    EXPECT_EQ(parts.TxtTimer->GetText(), "00:02:00:00");
    ASSERT_GE(box.MemberRows().size(), 3u);
    std::vector<std::string> ranking;
    for (const auto& row : box.MemberRows())
        ranking.push_back(row->Parts().TxtPosition->GetText() + " " + row->Parts().TxtName->GetText() + " " +
                          row->Parts().TxtTokens->GetText());
    // Ranked by tokens, highest first. The list has a line for each row, so a surplus row fails
    // here although the check above allows more than three.
    EXPECT_EQ(ranking, (std::vector<std::string>{"1 Player 7 90", "2 Player 42 40", "3 Player 8 10"}));
    // Index 1 is player 42, the user that AddUser creates, and so carries the own-entry colour.
    EXPECT_EQ(box.MemberRows()[1]->Parts().ImgBg->GetColor(), ColorConstants::BlueOwnEntry);
    EXPECT_EQ(box.MemberRows()[0]->Parts().ImgBg->GetColor(), ColorConstants::DarkBlueTransparent);

    EXPECT_FALSE(parts.BtnCollect->IsInteractable()) << "the slot is still locked";
    // The state is changed on the slot object the test shares, and the signal then prompts the
    // built view to enable its button.
    slot->state = "unlocked";
    Home().Get<ToolboxSlotNotificationSignal>()->Dispatch(slot);
    EXPECT_TRUE(parts.BtnCollect->IsInteractable());
    Tap(parts.BtnCollect.Get());
    EXPECT_EQ(Journal::Count("open 31 0 0"), 1);
}

TEST_F(TeamBoxTest, AnotherTeamsBoxShowsItsFiguresButNeverCollects)
{
    auto slot = AddSlot("unlocked");
    // 77 differs from the user's team, 900. The slot is already unlocked, so a lock cannot be the
    // reason the button stays off.
    team::TeamBoxView& box = OpenTeam(77);
    AnswerTeamInfo(77);
    EXPECT_EQ(box.Parts().TxtLevelTokens->GetText(), "150/400");
    Home().Get<ToolboxSlotNotificationSignal>()->Dispatch(slot);
    EXPECT_FALSE(box.Parts().BtnCollect->IsInteractable());
    // Invokes the signal directly, without the disabled button, so the collect handling itself has
    // to refuse.
    box.OnCollect().Invoke();
    EXPECT_EQ(Journal::Count("open 31 0 0"), 0);
    auto own = std::make_shared<TeamTokensToolboxEntity>();
    // The level would read 1/5 if the view took this row.
    own->level = 1;
    Home().Get<TeamTokensToolboxNotificationSignal>()->Dispatch(own);
    EXPECT_EQ(box.Parts().TxtLevel->GetText(), "3/5") << "the player's own box row is not this team's";
}

TEST_F(TeamBoxTest, InfoWithoutABoxRowLeavesTheFiguresEmptyAndNoSlotCollectsNothing)
{
    team::TeamBoxView& box = OpenTeam(900);
    // The members still arrive; just the box row is left out. No slot was added either, so the
    // collect below has nothing to open.
    AnswerTeamInfo(900, false);
    EXPECT_EQ(box.Parts().TxtLevel->GetText(), "");
    EXPECT_EQ(box.Parts().TxtLevelTokens->GetText(), "");
    EXPECT_FLOAT_EQ(box.Fill(), 0.0f);
    box.OnCollect().Invoke();
    // The journal also holds dialog lines, so it is not compared as a whole. rfind from position 0
    // can match at the start of the line alone, and npos means the line does not begin with open.
    for (const std::string& line : Journal::Lines)
        EXPECT_EQ(line.rfind("open", 0), std::string::npos) << line;
}

TEST_F(TeamBoxTest, TheInfoButtonOpensTheRulesAndAMemberRowItsProfile)
{
    team::TeamBoxView& box = OpenTeam(900);
    AnswerTeamInfo(900);
    box.OnInfo().Invoke();
    EXPECT_NE(teamDialogs->Last(Scenes::TeamToolboxInfoDialog), nullptr);
    // 42 is the player's own id and leads to the own profile; 8 is a fellow member and leads to
    // the general one, with the id as its data.
    box.OnMemberClick.Invoke(42);
    EXPECT_NE(teamDialogs->Last(Scenes::OwnUserProfileDialog), nullptr);
    box.OnMemberClick.Invoke(8);
    ASSERT_NE(teamDialogs->Last(Scenes::UserProfileDialog), nullptr);
    // This form of any_cast throws unless the data is exactly a std::uint32_t.
    EXPECT_EQ(std::any_cast<std::uint32_t>(teamDialogs->Last(Scenes::UserProfileDialog)->Data), 8u);
}

class TeamBoxWidgetTest : public TeamBoxTest
{
protected:
    team::TeamBoxWidget& BuildWidget()
    {
        team::TeamProfileScenes::BuildTeamBoxWidget(*home->ContextViewObject(), {});
        // Gives the widget a frame to start before it is looked up.
        engine.StepFrames(1);
        auto* widget = engine.FindObjectOfType<team::TeamBoxWidget>();
        EXPECT_NE(widget, nullptr);
        return *widget;
    }
    // The own team's box row: level 3 with 150 tokens, in a round from `start` to `end` hours from now.
    void AddRound(double start, double end)
    {
        auto box = std::make_shared<TeamTokensToolboxEntity>();
        // Matches the team id that SetUp gave the user, which makes this the own team's row.
        box->id = 900;
        box->level = 3;
        box->counter = 150;
        // Hours are turned into seconds so that fractions work: 1.0 / 3600.0 is one second. A
        // negative value lies in the past.
        box->StartDateTime = serverModel->GetTime() + TimeSpan::FromSeconds(start * 3600.0);
        box->EndDateTime = serverModel->GetTime() + TimeSpan::FromSeconds(end * 3600.0);
        team->AddOrUpdate(box);
    }
    void Notify(const std::shared_ptr<ToolboxSlotEntity>& slot)
    {
        Home().Get<ToolboxSlotNotificationSignal>()->Dispatch(slot);
    }
};

TEST_F(TeamBoxWidgetTest, ItShowsTheRoundWhileItRunsTheOpenButtonOnceUnlockedAndNothingElse)
{
    struct Case
    {
        std::string name;
        std::string state;
        // Hours from now to the slot's UnlockedDateTime; -1 is an hour ago.
        double unlockedInHours;
        bool withRound;
        double start, end;
        bool shown, collect;
        std::string level, levelTokens, timer;
    };
    // With a locked slot, the widget shows while the current time lies inside the round and the
    // slot's unlock time has passed. The second case has a running round and stays hidden because
    // that time is still an hour ahead.
    const std::vector<Case> cases{
        {"a running round", "locked", -1, true, -1, 2, true, false, "3/5", "150/400", "00:02:00:00"},
        {"the slot unlocks later", "locked", 1, true, -1, 2, false, false, "", "", ""},
        {"unlocked", "unlocked", -1, true, -1, 2, true, true, "4/5", "", ""},
        {"before the round", "locked", -1, true, 1, 2, false, false, "", "", ""},
        {"after the round", "locked", -1, true, -3, -1, false, false, "", "", ""},
        {"no box row", "locked", -1, false, 0, 0, false, false, "", "", ""},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // Drops the box row of the previous case; otherwise the case without a round would still
        // find one. The slot needs no such step, since AddSlot writes the same id again.
        team->Clear();
        if (c.withRound) AddRound(c.start, c.end);
        auto slot = AddSlot(c.state);
        // Differs from the round's level 3, so the text shows its source: 3/5 comes from the
        // round, 4/5 from the slot.
        slot->level = 4;
        slot->UnlockedDateTime = serverModel->GetTime() + TimeSpan::FromSeconds(c.unlockedInHours * 3600.0);
        team::TeamBoxWidget& widget = BuildWidget();
        const team::TeamBoxWidgetParts& parts = widget.Parts();
        EXPECT_EQ(widget.IsVisible(), c.shown);
        EXPECT_EQ(widget.IsCollectActive(), c.collect);
        if (c.shown)
        {
            // Progress and collecting exclude each other: the progress part is fully transparent
            // once the slot can be opened.
            EXPECT_EQ(parts.ContProgress->Alpha(), c.collect ? 0.0f : 1.0f);
            EXPECT_EQ(parts.TxtLevel->GetText(), c.level);
            EXPECT_EQ(parts.TxtTimer->GetText(), c.timer);
        }
        // Empty for the unlocked case too, whose progress is not visible, so its token text and
        // fill go unchecked. 0.375 is 150 of 400.
        if (!c.levelTokens.empty())
        {
            EXPECT_EQ(parts.TxtLevelTokens->GetText(), c.levelTokens);
            EXPECT_FLOAT_EQ(widget.Fill(), 0.375f);
        }
        // The old widget has to be gone before the next case, because BuildWidget looks the widget
        // up by type and could otherwise find this one.
        vexa::platform::GameObject::DestroyImmediate(&widget.GetGameObject());
        engine.StepFrames(1);
    }
}

TEST_F(TeamBoxWidgetTest, WithoutATeamBoxSlotItStaysAsCreatedAndCollectOpensTheSlot)
{
    team::TeamBoxWidget& widget = BuildWidget();
    // No slot exists yet, so this is the state the widget is built in.
    EXPECT_TRUE(widget.IsVisible());
    EXPECT_FALSE(widget.IsCollectActive());
    EXPECT_EQ(widget.Parts().TxtCollect->GetText(), Translator::GetTranslation().label_open);
    auto other = std::make_shared<ToolboxSlotEntity>();
    other->type = "normal";
    Notify(other);
    EXPECT_TRUE(widget.IsVisible()) << "another kind of slot changes nothing";

    auto slot = AddSlot("unlocked");
    // The unlock time lies in the past, and Notify has to follow because the widget was built
    // before this slot existed.
    slot->UnlockedDateTime = serverModel->GetTime() - TimeSpan::FromHours(1);
    Notify(slot);
    EXPECT_TRUE(widget.IsCollectActive());
    Tap(widget.Parts().BtnCollect.Get());
    EXPECT_EQ(Journal::Count("open 31 0 0"), 1);
    Tap(widget.Parts().BtnInfo.Get());
    EXPECT_NE(teamDialogs->Last(Scenes::TeamToolboxInfoDialog), nullptr);
}

TEST_F(TeamBoxWidgetTest, TheNextRoundCountsDownOnceTheLastCountdownEnded)
{
    // Ends one second from now, which is why the timer starts at 00:00:00:01.
    AddRound(-1, 1.0 / 3600.0);
    auto slot = AddSlot("locked");
    slot->UnlockedDateTime = serverModel->GetTime() - TimeSpan::FromHours(1);
    team::TeamBoxWidget& widget = BuildWidget();
    EXPECT_EQ(widget.Parts().TxtTimer->GetText(), "00:00:00:01");
    // The two steps add up to 2.5 seconds, well past the end of the one-second round.
    engine.AdvanceSeconds(1.5);
    engine.AdvanceSeconds(1.0);

    // Replaces the ended round under the same id, 900. It began 3.6 seconds ago, so it is already
    // running, and it ends in two hours.
    AddRound(-0.001, 2);
    // The slot itself is unchanged; its signal is what brings the widget to the new round, and the
    // countdown that has ended must not keep the new one from starting.
    Notify(slot);
    EXPECT_TRUE(widget.IsVisible());
    EXPECT_EQ(widget.Parts().TxtTimer->GetText(), "00:02:00:00") << "the new round's countdown";
}

}  // namespace
}  // namespace vexa::game::home::testing
