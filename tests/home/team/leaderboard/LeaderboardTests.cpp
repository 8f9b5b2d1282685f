/*
 * Drives the leaderboard dialog through a fake remote whose calls stay open until a test answers
 * or fails them, so the order of requests and answers is part of what is checked. Two plain rule
 * tests cover row gaps and own-row detection without building a scene. The other tests open the
 * dialog from a shared fixture, tap its tabs and region buttons, feed rows back with Answer and
 * read the result from the dialog's item lists. Calls pile up in remote->Calls over a whole test,
 * so expected parameter lists name earlier requests too, oldest first.
 */
#include "home/team/TeamTestContext.h"

#include "data/MainSignals.h"
#include "data/rows/AccountRows.h"
#include "data/rows/TeamRows.h"
#include "framework/Scenes.h"
#include "framework/localisation/Translator.h"
#include "framework/views/ColorConstants.h"
#include "home/team/commands/TeamTextRules.h"
#include "home/team/leaderboard/LeaderboardDialog.h"
#include "home/team/leaderboard/ShownBoardRows.h"
#include "home/team/leaderboard/LeaderboardScenes.h"
#include "platform/core/GameObject.h"
#include "platform/core/RectTransform.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

namespace vexa::game::home::testing
{
namespace
{
using team::LeaderboardDialog;

// Players and teams are asked for on separate paths, so a test can hold one request of each kind
// open and answer them in either order.
constexpr const char* PlayersPath = "/misc/getUserTrophiesLeaderboard";
constexpr const char* TeamsPath = "/misc/getTeamTrophiesLeaderboard";

TEST(LeaderboardRulesTest, RowGapsSetTheSecondRowApartOnlyWhereTheBoardAsks)
{
    struct Case
    {
        std::string name;
        std::size_t index;
        bool firstRowOwn;
        float player;
        float team;
    };
    // Indexes count from zero, so index 1 is the second row. The player board sets that row 16
    // below the first in both cases, while the team board does so only when the first row is the
    // own team and otherwise uses the usual gap of 2. The first row has no gap above it.
    const std::vector<Case> cases{
        {"the first row", 0, true, 0.0f, 0.0f},
        {"the second row below the own team", 1, true, 16.0f, 16.0f},
        {"the second row below another team", 1, false, 16.0f, 2.0f},
        {"the third row", 2, true, 2.0f, 2.0f},
        {"a later row", 7, false, 2.0f, 2.0f},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(LeaderboardDialog::PlayerRowGap(c.index), c.player);
        EXPECT_EQ(LeaderboardDialog::TeamRowGap(c.index, c.firstRowOwn), c.team);
    }
}

TEST(LeaderboardRulesTest, TheOwnRowIsFlaggedOrCarriesTheOwnId)
{
    struct Case
    {
        std::string name;
        bool own;
        std::uint32_t rowId;
        std::uint32_t ownId;
        bool highlighted;
    };
    // A row counts as own when its flag is set or when its id equals a nonzero own id. Two zeros
    // must not match, otherwise a player without an id or a team would own any row that has none
    // either; the flag still wins when the own id is 0.
    const std::vector<Case> cases{
        {"flagged by the server", true, 7, 42, true},    {"the own id, not flagged", false, 42, 42, true},
        {"another player", false, 7, 42, false},         {"no own id to compare", false, 0, 0, false},
        {"flagged without an own id", true, 0, 0, true},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // The same values run through both overloads. The id compared is the one in the nested
        // user or team, not the id of the leaderboard row itself, which stays at its default here.
        ResultUserTrophyLeaderboardEntity player;
        player.own = c.own;
        player.user->id = c.rowId;
        EXPECT_EQ(LeaderboardDialog::IsOwnRow(player, c.ownId), c.highlighted);
        ResultTeamTrophyLeaderboardEntity team;
        team.own = c.own;
        team.team->id = c.rowId;
        EXPECT_EQ(LeaderboardDialog::IsOwnRow(team, c.ownId), c.highlighted);
    }
}

class LeaderboardTest : public TeamFixture
{
protected:
    void SetUp() override
    {
        user = AddUser(0);
        user->location = "de";
        AddConfig();
        progression = std::make_shared<ProgressionEntity>();
        progression->id = 42;
        // Level 1 opens the board, so most tests start with a request already sent. The shared
        // pointer is kept in the fixture so that a test can drop the level to 0 before opening the
        // dialog and meet the locked state.
        progression->reward_level = 1;
        account->AddOrUpdate(progression);
        // Tests dispatch this signal through Root() to announce a new league, so its binding is
        // handed over before StartTeam is called.
        extendTeam = [](vexa::platform::Injector& injector) {
            injector.Bind<ProgressionNotificationSignal>().ToSingleton().CrossContext();
        };
        ASSERT_NO_FATAL_FAILURE(StartTeam());
    }

    LeaderboardDialog& Open()
    {
        teamDialogs->Show({.SceneId = Scenes::LeaderBoardDialog});
        return BuildModal<LeaderboardDialog>(Scenes::LeaderBoardDialog,
                                             &team::LeaderboardScenes::BuildLeaderboardDialog);
    }

    // Builds a row whose rank, row id and user id all equal the given id, with trophies at 1000
    // plus the id, so Player(7) has rank 7 and 1007 trophies. A teamId of 0 stands for a player
    // without a team.
    static std::shared_ptr<ResultUserTrophyLeaderboardEntity> Player(std::uint32_t id, bool own = false,
                                                                     std::uint32_t teamId = 0)
    {
        auto row = std::make_shared<ResultUserTrophyLeaderboardEntity>();
        row->id = id;
        row->rank = static_cast<std::int32_t>(id);
        row->own = own;
        row->user->id = id;
        // The markup is deliberate: the tests expect the tags back unchanged as part of the name,
        // which shows that player names are displayed as text and not interpreted.
        row->user->name = "<b>Player " + std::to_string(id) + "</b>";
        row->trophies->trophies = 1000 + static_cast<std::int32_t>(id);
        if (teamId != 0)
        {
            row->team->id = teamId;
            row->team->name = "Team " + std::to_string(teamId);
        }
        else
            row->team = nullptr;
        return row;
    }
    static std::shared_ptr<ResultTeamTrophyLeaderboardEntity> Team(std::uint32_t id, bool own = false)
    {
        auto row = std::make_shared<ResultTeamTrophyLeaderboardEntity>();
        row->id = id;
        row->rank = static_cast<std::int32_t>(id);
        row->own = own;
        row->team->id = id;
        row->team->name = "Team " + std::to_string(id);
        row->team->member_count = 3;
        return row;
    }
    static void TapTab(shell::SelectableButton* tab)
    {
        vexa::platform::PointerEventData data;
        tab->OnPointerClick(data);
    }
    template <typename... TRows>
    static EntityList Rows(std::shared_ptr<TRows>... rows)
    {
        // The fold pushes the rows from left to right, so argument order is board order, and the
        // click tests rely on it for their indexes.
        EntityList list;
        (list.push_back(rows), ...);
        return list;
    }
    // Answers the first call still waiting on `path`.
    void Answer(const std::string& path, const EntityList& payload)
    {
        // Calls already answered are passed over, so repeated use on one path works through its
        // requests in the order they were sent. The return right after Complete matters: an answer
        // can release a held request on the same path, and a loop that went on would answer that
        // one with the same payload.
        for (std::size_t index = 0; index < remote->Calls.size(); ++index)
            if (remote->Calls[index].Path == path && !remote->Calls[index].Answered)
            {
                remote->Complete(index, payload);
                return;
            }
        // This failure does not stop the test, so later expectations still run and may fail as a
        // consequence.
        ADD_FAILURE() << "no call to " << path << " waits";
    }
    static EntityList Players(std::initializer_list<std::uint32_t> ids)
    {
        EntityList rows;
        for (const std::uint32_t id : ids) rows.push_back(Player(id));
        return rows;
    }

    std::shared_ptr<UserEntity> user;
    std::shared_ptr<ProgressionEntity> progression;
};

TEST_F(LeaderboardTest, TheBoardIsLockedUntilTheFirstLeagueAndThenAsksForTheGlobalPlayers)
{
    // The level has to drop before Open, because the dialog decides whether to send its first
    // request when it is shown.
    progression->reward_level = 0;
    LeaderboardDialog& dialog = Open();
    EXPECT_TRUE(dialog.IsLocked());
    EXPECT_TRUE(remote->Calls.empty()) << "nothing is asked while locked";
    auto signal = Root().Get<ProgressionNotificationSignal>();
    // A progression row with its default level must leave the lock in place; only the row with
    // level 1 lifts it and triggers the first request.
    auto stillNone = std::make_shared<ProgressionEntity>();
    signal->Dispatch(stillNone);
    EXPECT_TRUE(dialog.IsLocked());
    EXPECT_TRUE(remote->Calls.empty());
    auto league = std::make_shared<ProgressionEntity>();
    league->reward_level = 1;
    signal->Dispatch(league);
    EXPECT_FALSE(dialog.IsLocked());
    EXPECT_EQ(ParametersOf(PlayersPath), std::vector<std::string>{R"({"local":false})"});
    signal->Dispatch(league);
    EXPECT_EQ(remote->Calls.size(), 1u) << "a later row asks nothing more";
}

TEST_F(LeaderboardTest, EachTabAndRegionChangeAsksForThatBoardAndTheTabKeepsTheRegion)
{
    LeaderboardDialog& dialog = Open();
    // Requests are answered before the next tap because a board of the same kind that is still
    // waiting would hold back the following one.
    Answer(PlayersPath, Players({1}));
    Tap(dialog.Parts().BtnLocal.Get());
    Answer(PlayersPath, Players({1}));
    // Switching to teams after choosing the local region must ask with local true, which shows
    // that the region belongs to the dialog and not to a tab.
    TapTab(dialog.Parts().BtnTeams.Get());
    Answer(TeamsPath, {});
    Tap(dialog.Parts().BtnGlobal.Get());
    Answer(TeamsPath, {});
    Root().Get<JoinedTeamNotificationSignal>()->Dispatch();
    EXPECT_EQ(ParametersOf(PlayersPath),
              (std::vector<std::string>{R"({"local":false})", R"({"local":true})"}));
    EXPECT_EQ(ParametersOf(TeamsPath),
              (std::vector<std::string>{R"({"local":true})", R"({"local":false})", R"({"local":false})"}))
        << "joining a team asks for the board shown again";
}

TEST_F(LeaderboardTest, ARegionChosenWhileABoardWaitsIsAskedWhenItAnswersAndOnlyItShows)
{
    LeaderboardDialog& dialog = Open();
    // The tap sends nothing yet: the choice is remembered and goes out once the global request is
    // answered. That answer is then outdated, so its row for player 1 must not appear, and player
    // 2 from the local board is the first name shown.
    Tap(dialog.Parts().BtnLocal.Get());
    EXPECT_EQ(ParametersOf(PlayersPath), std::vector<std::string>{R"({"local":false})"})
        << "one board of a kind at a time";
    Answer(PlayersPath, Players({1}));
    EXPECT_EQ(ParametersOf(PlayersPath),
              (std::vector<std::string>{R"({"local":false})", R"({"local":true})"}))
        << "the region chosen while the first waited";
    EXPECT_TRUE(team::testing::ShownPlayerNames(dialog).empty()) << "the global board answers no longer";
    Answer(PlayersPath, Players({2}));
    EXPECT_EQ(team::testing::ShownPlayerNames(dialog), std::vector<std::string>{"<b>Player 2</b>"});
}

TEST_F(LeaderboardTest, ARegionChosenWhileABoardWaitsIsAskedAlsoWhenTheWaitingOneFails)
{
    LeaderboardDialog& dialog = Open();
    Tap(dialog.Parts().BtnLocal.Get());
    // Call 0 is the global request sent on opening. A failure has to release the remembered region
    // just as an answer does, or the dialog would wait forever.
    remote->Fail(0);
    EXPECT_EQ(ParametersOf(PlayersPath),
              (std::vector<std::string>{R"({"local":false})", R"({"local":true})"}));
    Answer(PlayersPath, Players({2}));
    EXPECT_EQ(team::testing::ShownPlayerNames(dialog), std::vector<std::string>{"<b>Player 2</b>"});
}

TEST_F(LeaderboardTest, AQuickSwitchOfTabDuringAHeldBoardEndsOnTheTeamBoard)
{
    LeaderboardDialog& dialog = Open();
    TapTab(dialog.Parts().BtnTeams.Get());
    // Both kinds wait at once here, and the teams answer comes in first. The players answer that
    // follows belongs to a tab no longer shown, so it must neither switch the tab back nor fill
    // player rows.
    Answer(TeamsPath, Rows(Team(7)));
    Answer(PlayersPath, Players({1, 2}));
    EXPECT_EQ(dialog.TabIndex(), LeaderboardDialog::TeamsTab);
    EXPECT_EQ(team::testing::ShownTeamNames(dialog), std::vector<std::string>{"Team 7"});
    EXPECT_EQ(dialog.ShownItems(), 0u) << "the late players board is passed over";
    // Going back to players sends a fresh request instead of using the late answer; without a new
    // waiting call, the next Answer would report a failure.
    TapTab(dialog.Parts().BtnPlayers.Get());
    Answer(PlayersPath, Players({3}));
    EXPECT_EQ(team::testing::ShownPlayerNames(dialog), std::vector<std::string>{"<b>Player 3</b>"});
}

TEST_F(LeaderboardTest, RowsArePlacedOnceWithTheirGapsReusedAndAnEmptyBoardHidesThem)
{
    LeaderboardDialog& dialog = Open();
    Answer(PlayersPath, Players({1, 2, 3}));
    ASSERT_EQ(dialog.Items().size(), 3u);
    std::vector<float> ys;
    for (const auto& item : dialog.Items()) ys.push_back(item->RectTransform()->AnchoredPosition().y);
    const float height = dialog.Items()[0]->RectTransform()->Height();
    // Positions run downwards as negative y, with gaps adding up to 16 and then 16 + 2 = 18. For a
    // row height of 100 the rows sit at 0, -116 and -218.
    EXPECT_EQ(ys, (std::vector<float>{0.0f, -height - 16.0f, -2.0f * height - 18.0f}));
    vexa::platform::RectTransform& content = *dialog.Parts().ItemList->Content();
    // The content spans three rows, the 18 of gaps and a margin of 40, less the content's own y
    // offset. With rows of 100 and an offset of 0 that is 40 + 200 + 18 + 100 = 358.
    EXPECT_FLOAT_EQ(content.Height(), 40.0f + 2.0f * height + 18.0f + height - content.AnchoredPosition().y);
    const float filled = content.Height();

    Tap(dialog.Parts().BtnLocal.Get());
    Answer(PlayersPath, {});
    // Items() holds the rows that were built and ShownItems() counts those in use. An empty board
    // takes the count to 0 and deactivates the rows but keeps them in the list.
    EXPECT_EQ(dialog.ShownItems(), 0u);
    for (const auto& item : dialog.Items()) EXPECT_FALSE(item->GetGameObject().ActiveSelf());
    EXPECT_EQ(content.Height(), filled) << "an empty board leaves the height";

    Tap(dialog.Parts().BtnGlobal.Get());
    // Two players after three: the list still holds three items, and the second one is back at its
    // old position under the same parent.
    Answer(PlayersPath, Players({4, 5}));
    EXPECT_EQ(dialog.Items().size(), 3u) << "kept for reuse";
    EXPECT_EQ(dialog.Items()[1]->RectTransform()->AnchoredPosition().y, ys[1]);
    EXPECT_EQ(dialog.Items()[1]->GetGameObject().Parent(), &content.GetGameObject());
}

TEST_F(LeaderboardTest, TheTeamBoardSetsItsSecondRowApartOnlyBelowTheOwnTeam)
{
    LeaderboardDialog& dialog = Open();
    TapTab(dialog.Parts().BtnTeams.Get());
    // No row is flagged and the first team is not the player's, so the second row follows at the
    // usual gap of 2 instead of 16.
    Answer(TeamsPath, Rows(Team(1), Team(2), Team(3)));
    const auto& items = dialog.TeamItems();
    ASSERT_EQ(items.size(), 3u);
    const float height = items[0]->RectTransform()->Height();
    EXPECT_EQ(items[1]->RectTransform()->AnchoredPosition().y, -height - 2.0f);
    EXPECT_EQ(items[0]->Parts().TxtMembers->GetText(), "3/50");
}

TEST_F(LeaderboardTest, TheOwnRowsAreHighlightedAndAPlayerWithoutATeamSeesNoTeam)
{
    LeaderboardDialog& dialog = Open();
    // Covers the ways a row can be judged: 7 is somebody else, 42 is the player's own id without a
    // flag, and 8 is flagged under a different id.
    Answer(PlayersPath, Rows(Player(7, false, 9), Player(42), Player(8, true)));
    const LanguageAsset& texts = Translator::GetTranslation();
    const auto& items = dialog.Items();
    ASSERT_EQ(items.size(), 3u);
    EXPECT_EQ(items[0]->Parts().ImgBg->GetColor(), ColorConstants::DarkBlueTransparent);
    EXPECT_EQ(items[1]->Parts().ImgBg->GetColor(), ColorConstants::BlueOwnEntry) << "by id, unflagged";
    EXPECT_EQ(items[2]->Parts().ImgBg->GetColor(), ColorConstants::BlueOwnEntry) << "flagged";
    EXPECT_EQ(items[0]->Parts().TxtTeamName->GetText(), "Team 9");
    EXPECT_EQ(items[1]->Parts().TxtTeamName->GetText(), texts.label_no_team);
    EXPECT_FALSE(items[0]->Parts().TxtUsername->RichText()) << "names show as typed";
    EXPECT_FALSE(items[0]->Parts().TxtTeamName->RichText());

    // On the team board the own id is the player's team id, so it is set before the tab is tapped
    // and the rows for 4 and 5 are filled.
    user->team_id = 5;
    TapTab(dialog.Parts().BtnTeams.Get());
    Answer(TeamsPath, Rows(Team(4), Team(5)));
    EXPECT_EQ(dialog.TeamItems()[1]->Parts().ImgBg->GetColor(), ColorConstants::BlueOwnEntry);
    EXPECT_EQ(dialog.TeamItems()[0]->Parts().ImgBg->GetColor(), ColorConstants::DarkBlueTransparent);
    EXPECT_FALSE(dialog.TeamItems()[0]->Parts().TxtTeamName->RichText());
    EXPECT_EQ(dialog.Parts().TxtRegion->GetText(),
              team::TeamTextRules::NamedText("label_team_location_", "de"))
        << "no team row in the store: the player's own location";
}

TEST_F(LeaderboardTest, ARowOpensTheProfileOfItsPlayerOrTeam)
{
    LeaderboardDialog& dialog = Open();
    Answer(PlayersPath, Rows(Player(7), Player(42)));
    // The event carries a row index, not an id: index 1 is player 42, the player's own row, and
    // index 0 is player 7. After the tab switch the same event refers to the team rows, so index 1
    // becomes team 5.
    dialog.OnItemClick.Invoke(1);
    EXPECT_NE(teamDialogs->Last(Scenes::OwnUserProfileDialog), nullptr);
    dialog.OnItemClick.Invoke(0);
    const TeamDialogs::Shown* other = teamDialogs->Last(Scenes::UserProfileDialog);
    ASSERT_NE(other, nullptr);
    EXPECT_EQ(std::any_cast<std::uint32_t>(other->Data), 7u);
    TapTab(dialog.Parts().BtnTeams.Get());
    Answer(TeamsPath, Rows(Team(4), Team(5)));
    dialog.OnItemClick.Invoke(1);
    const TeamDialogs::Shown* team = teamDialogs->Last(Scenes::TeamProfileDialog);
    ASSERT_NE(team, nullptr);
    EXPECT_EQ(std::any_cast<std::uint32_t>(team->Data), 5u);
}

TEST_F(LeaderboardTest, ABoardMakesAtMostItsRowLimit)
{
    LeaderboardDialog& dialog = Open();
    EntityList rows;
    // Sends five rows more than the limit; the surplus must not be built at all, which is why the
    // built items are counted and not the shown ones.
    for (std::uint32_t id = 1; id <= LeaderboardDialog::MaxRows + 5; ++id) rows.push_back(Player(id));
    Answer(PlayersPath, rows);
    EXPECT_EQ(dialog.Items().size(), LeaderboardDialog::MaxRows);
}

}  // namespace
}  // namespace vexa::game::home::testing
