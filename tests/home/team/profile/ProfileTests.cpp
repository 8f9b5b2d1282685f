/*
 * Exercises the profile rules as pure functions, then the profile dialogs on a running team
 * context with a fake server. The rule tests are tables of cases. The dialog tests share one path:
 * OpenProfile shows and builds a dialog, which sends a user-info request, and AnswerUserInfo
 * completes that request so the dialog fills itself. A dialog therefore has to be opened before it
 * can be answered. Results are read from the dialog's parts, the recorded server calls, the
 * requested dialogs and the Journal.
 */
#include "home/team/TeamTestContext.h"

#include "data/IUiAnimationController.h"
#include "data/MainSignals.h"
#include "data/rows/AccountRows.h"
#include "data/rows/CardRows.h"
#include "data/rows/ServerConfigRows.h"
#include "data/rows/TeamRows.h"
#include "framework/Scenes.h"
#include "framework/localisation/Translator.h"
#include "home/shell/HomeSignals.h"
#include "home/shell/HomeValueObjects.h"
#include "home/team/TeamScenes.h"
#include "home/team/profile/OwnUserProfileDialog.h"
#include "home/team/profile/ProfileRules.h"
#include "home/team/profile/UserProfileDialog.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vexa::game::home::testing
{
namespace
{
using team::ProfileRules;

// Makes a loadout entry with just the two values the average reads; a card called "mirror" is
// recognised by that name.
std::shared_ptr<ResultLoadOutEntity> PowerUp(const std::string& name, std::int16_t cost)
{
    auto loadOut = std::make_shared<ResultLoadOutEntity>();
    loadOut->v_power_up->name = name;
    loadOut->v_power_up->cost = cost;
    return loadOut;
}

TEST(ProfileRulesTest, TheLevelBarFillsByTheLevelsXpAndIsFullPastTheTable)
{
    // The player's level indexes the table directly: level 2 needs xp_levels[2] = 600, so 150 xp
    // fills 150 / 600 = 0.25. Level 3 is already past the last entry and counts as full whatever
    // the xp. Within the table the fill is clamped, so 900 xp gives 1 and -5 gives 0.
    GeneralConfigEntity config;
    config.xp_levels = {100, 300, 600};
    struct Case
    {
        std::uint16_t level;
        std::int32_t xp;
        float fill;
    };
    for (const Case& c :
         std::vector<Case>{{2, 150, 0.25f}, {2, 900, 1.0f}, {2, -5, 0.0f}, {3, 150, 1.0f}, {40, 1, 1.0f}})
    {
        SCOPED_TRACE(c.level);
        ProgressionEntity progression;
        progression.player_level = c.level;
        EXPECT_FLOAT_EQ(ProfileRules::LevelFill(c.xp, ProfileRules::XpNeeded(&config, progression)), c.fill);
    }
}

TEST(ProfileRulesTest, TheAverageCostCountsAMirrorOnceAsTheOthersAveragePlusOne)
{
    struct Case
    {
        std::string name;
        std::vector<std::shared_ptr<ResultLoadOutEntity>> loadOuts;
        std::string shown;
    };
    // A mirror's own cost is ignored. With 2, 3 and 4 the others average 3, the mirror counts as
    // 4, and 13 / 4 = 3.25 is shown as 3.2. With one card of cost 2 and two mirrors the sum is 2 +
    // 3 over two cards, 2.5; counting both mirrors would give 8 / 3. Without an ordinary card
    // there is no average to build on, and the text is 0.
    const std::vector<Case> cases{
        {"2, 3, 4, 5", {PowerUp("a", 2), PowerUp("b", 3), PowerUp("c", 4), PowerUp("d", 5)}, "3.5"},
        {"2, 3, 4 and a mirror: 3.25, halves to even",
         {PowerUp("a", 2), PowerUp("b", 3), PowerUp("c", 4), PowerUp("mirror", 9)},
         "3.2"},
        {"two mirrors count once", {PowerUp("a", 2), PowerUp("mirror", 1), PowerUp("mirror", 1)}, "2.5"},
        {"only mirrors", {PowerUp("mirror", 3)}, "0"},
        {"no cards", {}, "0"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ProfileRules::AverageCost(c.loadOuts), c.shown);
    }
}

TEST(ProfileRulesTest, FriendButtonsFollowTheFriendshipFlags)
{
    struct Case
    {
        std::string name;
        bool friends, requested, requests;
        ProfileRules::FriendButtons buttons;
    };
    // Friendship wins over pending requests: the first case sets all three flags and still gets
    // the buttons of plain friends.
    const std::vector<Case> cases{
        {"friends", true, true, true, {false, true, false}},
        {"asked by the player", false, true, false, {false, true, true}},
        {"asked by the other", false, false, true, {true, false, true}},
        {"strangers", false, false, false, {true, false, false}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        ResultFriendsEntity flags;
        flags.friends = c.friends;
        flags.requested = c.requested;
        flags.requests = c.requests;
        EXPECT_EQ(ProfileRules::FriendButtonsFor(&flags), c.buttons);
    }
    // Missing flags are treated like strangers, so the dialog has a defined button state without a
    // friends row.
    EXPECT_EQ(ProfileRules::FriendButtonsFor(nullptr), (ProfileRules::FriendButtons{true, false, false}));
}

TEST(ProfileRulesTest, TeamActionsFollowBothTeamsAndTheRoles)
{
    const std::string member = "member";
    const std::string pro = "pro";
    struct Case
    {
        std::string name;
        std::uint32_t ownTeam;
        TeamMemberRole ownRole;
        std::uint32_t viewedTeam;
        bool isFriend;
        // A pointer, because null stands for a viewed player without membership info, which
        // differs from having the lowest role.
        const std::string* viewedRole;
        ProfileRules::TeamActions actions;
    };
    // In the first case both team ids are 0, and two equal zeros must not make the players team
    // mates. Against a player in another team the friendship decides: the same Premium gets the
    // first action for a friend and nothing for a stranger. Against a team mate the roles decide,
    // so being friends does not help a Member who views a Pro, and without a role to compare even
    // an Admin gets nothing.
    const std::vector<Case> cases{
        {"no team of the player's own", 0, TeamMemberRole::None, 0, false, nullptr, {}},
        {"a Member viewing a teamless player", 7, TeamMemberRole::Member, 0, false, nullptr, {}},
        {"a Pro viewing a teamless player", 7, TeamMemberRole::Pro, 0, false, nullptr, {true, false, false}},
        {"a Premium viewing a friend in another team",
         7,
         TeamMemberRole::Premium,
         8,
         true,
         &member,
         {true, false, false}},
        {"a Premium viewing a stranger in another team", 7, TeamMemberRole::Premium, 8, false, &member, {}},
        {"an Admin viewing a Member team mate",
         7,
         TeamMemberRole::Admin,
         7,
         false,
         &member,
         {false, true, true}},
        {"a Member viewing a Pro team mate", 7, TeamMemberRole::Member, 7, true, &pro, {false, false, false}},
        {"a team mate without membership info", 7, TeamMemberRole::Admin, 7, false, nullptr, {}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ProfileRules::TeamActionsFor(c.ownTeam, c.ownRole, c.viewedTeam, c.isFriend, c.viewedRole),
                  c.actions);
    }
}

// Keeps a running balance of blocks for all types: 1 after one block, back to 0 once it is
// released. The remaining overrides do nothing, so a block by type would not show up in the count.
class CountingAnimationBlocks final : public IUiAnimationController
{
public:
    void BlockAnimationForAllTypes() override { ++Blocks; }
    void UnblockAnimationForAllTypes() override { --Blocks; }
    void BlockAnimationForType(std::span<const UiAnimationTypes>) override {}
    void UnblockAnimationForType(std::span<const UiAnimationTypes>) override {}
    void Clear() override {}
    UiAnimationVo GetData(UiAnimationTypes) const override { return {}; }
    void OnEntityChanged(UiAnimationTypes, EntityPtr) override {}
    void OnMultiEntityChanged(UiAnimationTypes, EntityPtr) override {}
    int Blocks = 0;
};

class ProfileTest : public TeamFixture
{
protected:
    void SetUp() override
    {
        // The rows and the extendTeam hook are put in place before StartTeam, so that the context
        // starts with them. The hook binds the same animations object the fixture holds, which
        // lets a test read the counter the dialog changes.
        user = AddUser(900);
        config = AddConfig();
        general->id = 1;
        general->xp_levels = {100, 200, 400, 800};
        gameData->AddOrUpdate(general);
        extendTeam = [this](vexa::platform::Injector& injector) {
            injector.Bind<IUiAnimationController>().ToValue(animations).CrossContext();
            injector.Bind<InboxNotificationSignal>().ToSingleton().CrossContext();
            injector.Bind<AchievementNotificationSignal>().ToSingleton().CrossContext();
        };
        // Leaves SetUp if the start fails, so the listener below is not added to a context that
        // did not come up.
        ASSERT_NO_FATAL_FAILURE(StartTeam());
        connections.push_back(Home().Get<shell::ProfileChangeCarSignal>()->AddListener(
            [](const std::shared_ptr<VehicleEntity>&) { Journal::Add("car"); }));
    }
    team::UserProfileDialog& OpenProfile(std::uint32_t userId)
    {
        // The id travels as a std::any, which keeps its exact type; the parameter is a
        // std::uint32_t so that no int is stored by accident.
        teamDialogs->Show({.SceneId = Scenes::UserProfileDialog, .Data = userId});
        return BuildModal<team::UserProfileDialog>(Scenes::UserProfileDialog,
                                                   &team::TeamScenes::BuildUserProfileDialog);
    }
    // Answers the last user-info call with the player `id` in team `teamId`.
    void AnswerUserInfo(std::uint32_t id, std::uint32_t teamId, const std::string& role, bool withCar = true)
    {
        EntityList payload;
        auto viewed = std::make_shared<UserEntity>();
        viewed->id = id;
        viewed->name = "Player " + std::to_string(id);
        viewed->tag = "#P" + std::to_string(id);
        viewed->team_id = teamId;
        payload.push_back(viewed);
        auto progression = std::make_shared<ProgressionEntity>();
        progression->player_level = 2;
        progression->xp_in_level = 100;
        payload.push_back(progression);
        // A player with team 0 gets neither a team nor a membership row, so role is ignored for
        // such a player.
        if (teamId != 0)
        {
            auto team = std::make_shared<TeamEntity>();
            team->id = teamId;
            payload.push_back(team);
            auto info = std::make_shared<ResultTeamMemberInfoEntity>();
            info->role = role;
            payload.push_back(info);
        }
        payload.push_back(std::make_shared<ResultFriendsEntity>());
        if (withCar)
        {
            auto car = std::make_shared<VehicleEntity>();
            car->active = true;
            // Two stats for more rows than that: the dialog has to cope with lists shorter than
            // its rows. The first unit carries markup on purpose, which the car test expects to be
            // stripped.
            car->stats_labels = {"acceleration", "braking"};
            car->stats_values = {1.5f, 2.0f};
            car->stats_units = {"<b>m/s</b>", "s"};
            payload.push_back(car);
        }
        // Searches from the newest call backwards and skips answered ones, so several requests in
        // one test can be answered in turn. The index is unsigned: it is compared with 0 before it
        // is decremented, which ends the loop without using a wrapped index. Finding no open call
        // is reported as a failure, since the dialog would otherwise just stay empty.
        for (std::size_t index = remote->Calls.size(); index-- > 0;)
            if (remote->Calls[index].Path == "/general/getUserInfo" && !remote->Calls[index].Answered)
            {
                remote->Complete(index, payload);
                return;
            }
        ADD_FAILURE() << "no user info call waits";
    }

    std::shared_ptr<UserEntity> user;
    std::shared_ptr<TeamConfigEntity> config;
    std::shared_ptr<GeneralConfigEntity> general = std::make_shared<GeneralConfigEntity>();
    std::shared_ptr<CountingAnimationBlocks> animations = std::make_shared<CountingAnimationBlocks>();
};

TEST_F(ProfileTest, TwoNamesTappedFastShowTheSecondPlayerAndOnlyItsHistoryIsAskedFor)
{
    team::UserProfileDialog& first = OpenProfile(7);
    first.GetGameObject().SetActive(false);  // covered by the second, as the dialog manager does
    team::UserProfileDialog& second = OpenProfile(8);
    ASSERT_NE(&first, &second);
    // While the request for 7 is open, the one for 8 is held back; the answer to the first
    // releases it. The second dialog must therefore tell by the player's id which answer is its
    // own.
    EXPECT_EQ(ParametersOf("/general/getUserInfo"), std::vector<std::string>{R"({"user_id":7})"});
    AnswerUserInfo(7, 0, "");
    EXPECT_EQ(ParametersOf("/general/getUserInfo"),
              (std::vector<std::string>{R"({"user_id":7})", R"({"user_id":8})"}))
        << "the second request waited for the first";
    EXPECT_EQ(second.Parts().ProfileStats->Parts().TxtUserName->GetText(), "")
        << "player 7's info is not for it";
    AnswerUserInfo(8, 0, "");
    EXPECT_EQ(second.Parts().ProfileStats->Parts().TxtUserName->GetText(), "Player 8");
    // One entry means that the answer for player 7, which arrived while its dialog was inactive,
    // started no history request.
    EXPECT_EQ(ParametersOf("/misc/getRaceHistory"), std::vector<std::string>{R"({"user_id":8})"});
}

TEST_F(ProfileTest, ATeamMatesProfileKicksAMemberOnlyAfterTheConfirmation)
{
    // The player is an admin of team 900, the team SetUp gave the user, and the viewed member is
    // answered with the same team id, which makes them team mates.
    auto own = AddMember("admin");
    team::UserProfileDialog& profile = OpenProfile(7);
    AnswerUserInfo(7, 900, "member");
    EXPECT_TRUE(profile.ActionsShown());
    EXPECT_EQ(profile.Parts().TxtDemote->GetText(), Translator::GetTranslation().label_kick);
    Tap(profile.Parts().BtnDemote.Get());
    ASSERT_NE(teamDialogs->Last(Scenes::ConfirmationDialog), nullptr);
    // The tap by itself sends nothing; the demote call goes out when the confirmation is answered
    // with true.
    EXPECT_TRUE(ParametersOf("/team/demoteTeamMember").empty());
    teamDialogs->Answer(Scenes::ConfirmationDialog, true);
    EXPECT_EQ(ParametersOf("/team/demoteTeamMember").size(), 1u);
    (void)own;
}

TEST_F(ProfileTest, AProInTheCooldownReadsTheMinutesLeftAndSendsNothing)
{
    auto own = AddMember("pro");
    // The cooldown is in seconds: 600 is ten minutes, three have passed, and the text must name
    // the 7 that are left. Both values are set before the dialog opens.
    config->promote_demote_cool_down = 600;
    own->LastPromoteDemoteAction = serverModel->GetTime() - TimeSpan::FromMinutes(3);
    std::vector<std::string> floating;
    connections.push_back(Root().Get<ShowFloatingInfoSignal>()->AddListener(
        [&](const std::string& text) { floating.push_back(text); }));
    team::UserProfileDialog& profile = OpenProfile(7);
    AnswerUserInfo(7, 900, "member");
    Tap(profile.Parts().BtnDemote.Get());
    EXPECT_EQ(floating, std::vector<std::string>{Translator::Format(
                            Translator::GetTranslation().text_team_action_on_cooldown, std::string("7"))});
    // No confirmation is asked for during the cooldown, and without one the tap leads to no demote
    // call.
    EXPECT_EQ(teamDialogs->Last(Scenes::ConfirmationDialog), nullptr);
}

TEST_F(ProfileTest, TheCarGoesToTheViewerOnlyWhenThereIsOneAndShortStatsLeaveRowsEmpty)
{
    for (const bool withCar : {true, false})
    {
        SCOPED_TRACE(withCar);
        // Both passes run in one fixture, so the "car" line of the first would be counted in the
        // second, which expects none.
        Journal::Lines.clear();
        team::UserProfileDialog& profile = OpenProfile(7);
        AnswerUserInfo(7, 0, "", withCar);
        EXPECT_EQ(Journal::Count("car"), withCar ? 1 : 0);
        const auto& car = profile.Parts().ProfileStats->Parts().CarStats->Parts();
        EXPECT_EQ(car.TxtStatValue0->GetText(), withCar ? "1.5<size=30> m/s</size>" : "")
            << "the unit's tags go";
        EXPECT_EQ(car.TxtStatValue3->GetText(), "");
        // Removes this pass's dialog at once, so that the next pass does not run beside a dialog
        // that still listens.
        vexa::platform::GameObject::DestroyImmediate(&profile.GetGameObject());
    }
}

TEST_F(ProfileTest, TheOwnProfileLetsTheAnimationsGoWhenItIsRemovedWithoutItsClose)
{
    teamDialogs->Show({.SceneId = Scenes::OwnUserProfileDialog});
    team::OwnUserProfileDialog& own = BuildModal<team::OwnUserProfileDialog>(
        Scenes::OwnUserProfileDialog, &team::TeamScenes::BuildOwnUserProfileDialog);
    EXPECT_EQ(animations->Blocks, 1);
    // The dialog was shown without data, so the id 42 in the request is the signed-in player's
    // own.
    EXPECT_EQ(ParametersOf("/general/getUserInfo"), std::vector<std::string>{R"({"user_id":42})"});
    // Destroying the object directly skips the dialog's close, so the block taken on opening has
    // to be released by the removal itself.
    vexa::platform::GameObject::DestroyImmediate(&own.GetGameObject());
    EXPECT_EQ(animations->Blocks, 0) << "the header's counts stay blocked for good";
}

}  // namespace
}  // namespace vexa::game::home::testing
