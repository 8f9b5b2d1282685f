/*
 * Checks where a press of the race button leads and when the button is locked and handed back. Two
 * table tests call static functions directly, for the race decision and for news addresses; the
 * rest load the screen into a running Home context. There a click travels through signals to a
 * journal of lines, a fake remote service and a list of dialog requests, which the tests read and
 * answer by hand. Rows that shape the first display are stored before the screen is opened.
 */
#include "home/shell/HomeTestContext.h"

#include "app/LoginTestContext.h"
#include "app/main/StartTrainingRaceCommand.h"
#include "app/main/StartTrainingRaceFailedSignal.h"
#include "app/modals/ModalCallbacks.h"
#include "data/rows/AccountRows.h"
#include "data/rows/ServerConfigRows.h"
#include "data/stores/TeamModel.h"
#include "data/rows/TeamRows.h"
#include "framework/views/ColorConstants.h"
#include "framework/widgets/TeamLogo.h"
#include "data/rows/ToolboxQuestRows.h"
#include "home/shell/HomeScenes.h"
#include "home/shell/HomeSignals.h"
#include "home/shell/MainScreen.h"
#include "home/shell/MainScreenMediator.h"
#include "home/shell/RaceDecision.h"
#include "platform/audio/SoundManager.h"
#include "platform/core/Transform.h"
#include "platform/ui/PointerEventData.h"

#include <gmock/gmock.h>

namespace vexa::game::home::testing
{
namespace
{
using shell::RaceDecision;
using Road = RaceDecision::Road;

// The decision reads type and state together: a "normal" slot in state "empty" is room for a
// reward, an empty "free" one is not.
std::shared_ptr<ToolboxSlotEntity> Slot(std::uint32_t id, const char* type, const char* state)
{
    auto slot = std::make_shared<ToolboxSlotEntity>();
    slot->id = id;
    slot->type = type;
    slot->state = state;
    return slot;
}

// The daily maximum is 5 throughout. The cases pin the precedence: races switched off win over the
// limits, limits that are to be shown win over the league check, and reward level 0 turns
// matchmaking into a training race.
TEST(RaceDecisionTest, TheRaceButtonsRoadFollowsTheRules)
{
    struct Case
    {
        const char* name;
        bool racesActive;
        int dailyVictories;
        int rewardLevel;
        std::vector<std::shared_ptr<ToolboxSlotEntity>> slots;
        // With false the limits are still reported but no longer choose the road: 7 victories and
        // a full slot give flags 3 and yet Matchmaking.
        bool showLimitations;
        Road road;
        // Bits that add up: 1 for no empty normal slot, 2 for the daily maximum reached, 3 for
        // both. Equality counts, so 5 victories against 5 set the 2.
        std::int32_t flags;
    };
    const auto withEmpty = std::vector{Slot(1, "normal", "full"), Slot(2, "normal", "empty")};
    const auto allFull = std::vector{Slot(1, "normal", "full"), Slot(2, "free", "empty")};
    const std::vector<Case> cases{
        {"races off", false, 0, 3, withEmpty, true, Road::RacesDeactivated, 0},
        {"races off beats limits", false, 9, 3, allFull, true, Road::RacesDeactivated, 0},
        {"ranked", true, 0, 3, withEmpty, true, Road::Matchmaking, 0},
        {"no league", true, 0, 0, withEmpty, true, Road::TrainingRace, 0},
        {"credits limit at equality", true, 5, 3, withEmpty, true, Road::RewardLimitation, 2},
        {"slots full", true, 0, 3, allFull, true, Road::RewardLimitation, 1},
        {"no normal slot", true, 0, 3, {}, true, Road::RewardLimitation, 1},
        {"both, no league: notice first", true, 7, 0, allFull, true, Road::RewardLimitation, 3},
        {"limits ignored", true, 7, 3, allFull, false, Road::Matchmaking, 3},
        {"limits ignored, no league", true, 7, 0, allFull, false, Road::TrainingRace, 3},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        ZentravoxEntity status;
        status.races_active = c.racesActive;
        ProgressionEntity progression;
        progression.daily_victories = c.dailyVictories;
        progression.reward_level = c.rewardLevel;
        GeneralConfigEntity config;
        config.max_victory_money_rewards_per_day = 5;
        const RaceDecision decision =
            RaceDecision::Decide(&status, &progression, &config, c.slots, c.showLimitations);
        EXPECT_EQ(decision.Choice, c.road);
        // With races off the road is settled whatever the limits are, so the flags are left
        // unchecked there.
        if (c.road != Road::RacesDeactivated)
        {
            EXPECT_EQ(decision.Limitations, c.flags);
        }
    }
}

// The scheme must be http or https, in capitals or not, and a host without spaces must follow. Two
// leading slashes without a scheme are refused as well.
TEST(NewsLinkTest, OnlyAbsoluteHttpAndHttpsAddressesAreOpened)
{
    const std::vector<std::pair<std::string, bool>> cases{
        {"https://news.example/today", true},
        {"HTTP://news.example/", true},
        {"javascript:alert(1)", false},
        {"file:///etc/passwd", false},
        {"intent://x#Intent;end", false},
        {"https://", false},
        {"https://a b", false},
        {"", false},
        {"//news.example", false},
    };
    for (const auto& [url, openable] : cases)
    {
        SCOPED_TRACE(url);
        EXPECT_EQ(shell::MainScreenMediator::IsOpenableNewsLink(url), openable);
    }
}

// The rows set up here lead a plain press to matchmaking: races on, reward level 2 and an empty
// normal slot. Tests steer the press elsewhere by changing them.
class MainScreenTest : public HomeFixture
{
protected:
    void SetUp() override
    {
        // Has to be assigned before StartMain builds the root context. The stores, the remote
        // service and the sound manager are bound as values the fixture holds, so a test works on
        // the very objects the screen uses.
        extendRoot = [this](vexa::platform::Injector& injector) {
            injector.Bind<IEntityModel>().ToValue(account).ToName(ModelTypes::Account).CrossContext();
            injector.Bind<IEntityModel>().ToValue(gameData).ToName(ModelTypes::GameData).CrossContext();
            injector.Bind<StartTrainingRaceSignal>().ToSingleton().CrossContext();
            injector.Bind<ProgressionNotificationSignal>().ToSingleton().CrossContext();
            injector.Bind<ServerStatusNotificationSignal>().ToSingleton().CrossContext();
            injector.Bind<IRemoteService>().ToValue(remote).CrossContext();
            injector.Bind<OutdatedClientSignal>().ToSingleton().CrossContext();
            injector.Bind<RestartAppSignal>().ToSingleton().CrossContext();
            injector.Bind<TriggerMaintenanceSignal>().ToSingleton().CrossContext();
            injector.Bind<main::StartTrainingRaceFailedSignal>().ToSingleton().CrossContext();
            injector.Bind<ITeamModel>().ToValue(team).ToName(ModelTypes::Team).CrossContext();
            injector.Bind<TeamNotificationSignal>().ToSingleton().CrossContext();
            injector.Bind<LeftTeamNotificationSignal>().ToSingleton().CrossContext();
            injector.Bind<vexa::platform::ISoundManager>().ToValue(sound).CrossContext();
        };
        status->id = 1;
        status->races_active = true;
        account->AddOrUpdate(status);
        progression->id = 42;
        progression->reward_level = 2;
        account->AddOrUpdate(progression);
        account->AddOrUpdate(Slot(1, "normal", "empty"));
        StartMain();
        // The training race request is the Main context's own command.
        root->Commands().Bind<StartTrainingRaceSignal, main::StartTrainingRaceCommand>(
            vexa::platform::CommandOptions::CrossContext);
        engine.Scenes().RegisterScene(Scenes::MainScreen, "MainScreen", &shell::HomeScenes::BuildMainScreen);
        StartHome();
        // These two listeners record which road a press took, and in what order, without a race
        // being run.
        connections.push_back(
            Home().Get<shell::StartMatchmakingSignal>()->AddListener([] { Journal::Add("matchmaking"); }));
        connections.push_back(Root().Get<StartTrainingRaceSignal>()->AddListener(
            [](std::int32_t track) { Journal::Add("training " + std::to_string(track)); }));
    }

    // A command whose call is still waiting keeps itself alive: every call ends with the test.
    void TearDown() override { remote->AbortAll(); }

    // Steps three frames so that the load can finish before the screen is looked up. The null
    // check is an EXPECT because gtest's ASSERT macros need a function that returns void.
    shell::MainScreen& Open()
    {
        engine.Scenes().LoadSceneAsync(Scenes::MainScreen, vexa::platform::LoadSceneMode::Additive);
        engine.StepFrames(3);
        screen = engine.FindObjectOfType<shell::MainScreen>();
        EXPECT_NE(screen, nullptr);
        return *screen;
    }
    // Goes through the button's own click handler, so a locked button swallows the press as it
    // would a player's. Open must have set the screen first.
    void Press()
    {
        vexa::platform::PointerEventData data;
        screen->BattleButton()->OnPointerClick(data);
    }

    std::shared_ptr<vexa::game::testing::FakeRemoteService> remote =
        std::make_shared<vexa::game::testing::FakeRemoteService>();
    std::shared_ptr<EntityModel> account = std::make_shared<EntityModel>();
    std::shared_ptr<EntityModel> gameData = std::make_shared<EntityModel>();
    std::shared_ptr<TeamModel> team = std::make_shared<TeamModel>();
    std::shared_ptr<vexa::platform::SoundManager> sound =
        std::make_shared<vexa::platform::SoundManager>(engine);
    std::shared_ptr<ZentravoxEntity> status = std::make_shared<ZentravoxEntity>();
    // Kept after being stored so that a test can change the row in place, even with the screen
    // already open.
    std::shared_ptr<ProgressionEntity> progression = std::make_shared<ProgressionEntity>();
    shell::MainScreen* screen = nullptr;
};

TEST_F(MainScreenTest, ThePressLocksTheButtonAndStartsMatchmakingOrATrainingRace)
{
    Open();
    Press();
    EXPECT_EQ(Journal::Lines, (std::vector<std::string>{"overlay Show 59 hiding", "matchmaking"}));
    EXPECT_FALSE(screen->BattleButton()->IsInteractable());
    Press();
    EXPECT_EQ(Journal::Count("matchmaking"), 1) << "locked until the button is given back";
    ASSERT_EQ(remote->Calls.size(), 1u);
    remote->Fail(0);
    EXPECT_TRUE(screen->BattleButton()->IsInteractable()) << "a failed matchmaking call gives it back";

    // The level changes under an open screen, so the decision has to be made at each press. The
    // cleared journal also shows that the training road brings no overlay line.
    progression->reward_level = 0;
    Journal::Lines.clear();
    Press();
    EXPECT_EQ(Journal::Lines, (std::vector<std::string>{"training 0"}));
}

TEST_F(MainScreenTest, AtRewardLevelZeroThePressAsksForTheTrainingRaceAndARefusalGivesTheButtonBack)
{
    progression->reward_level = 0;
    Open();
    Press();
    ASSERT_EQ(remote->Calls.size(), 1u);
    EXPECT_EQ(remote->Calls[0].Path, "/race/startTrainingRace");
    EXPECT_EQ(remote->Calls[0].Parameters, CallParameters({{"racetrack_id", 0}}));
    EXPECT_FALSE(Journal::Contains("matchmaking"));
    EXPECT_FALSE(screen->BattleButton()->IsInteractable()) << "locked while the request waits";
    remote->Fail(0);
    EXPECT_TRUE(screen->BattleButton()->IsInteractable()) << "no race follows a refusal";

    Press();
    // The fake keeps the failed call in its list, so the second request is index 1.
    ASSERT_EQ(remote->Calls.size(), 2u);
    remote->Complete(1);
    EXPECT_FALSE(screen->BattleButton()->IsInteractable()) << "on the way into the race it stays locked";
}

TEST_F(MainScreenTest, ThePressGrowsTheRingFlashesTheGlowAndPlaysTheStartSound)
{
    Open();
    auto* ring = screen->BattleRing();
    auto* glow = screen->BattleHover();
    ASSERT_NE(ring, nullptr);
    ASSERT_NE(glow, nullptr);
    sound->RegisterClip("sfx_ui_race_start_button", 0.8f);
    Press();
    EXPECT_TRUE(std::any_of(sound->Events().begin(), sound->Events().end(),
                            [](const auto& event) { return event.Name == "sfx_ui_race_start_button"; }));
    // Both effects must be under way after 0.1 seconds and gone after 0.6 in all. The end state
    // alone would also be met by effects that had not started.
    engine.AdvanceSeconds(0.1);
    EXPECT_GT(ring->Height(), 0.0f);
    EXPECT_GT(glow->GetColor().a, 0.0f);
    engine.AdvanceSeconds(0.5);
    EXPECT_FLOAT_EQ(ring->Height(), 0.0f) << "the ring collapses when it has grown";
    EXPECT_EQ(glow->GetColor(), (vexa::platform::Color{0.0f, 0.0f, 0.0f, 0.0f}));
}

TEST_F(MainScreenTest, TheTeamsLogoShowsItsPaletteColoursAndLeavingResetsIt)
{
    auto user = std::make_shared<UserEntity>();
    // The logo is reached by way of the user: row 42, the id the fixture's progression has too,
    // names team 3, and the team store's row 3 gives the colours.
    user->id = 42;
    user->team_id = 3;
    account->AddOrUpdate(user);
    auto row = std::make_shared<TeamEntity>();
    row->id = 3;
    row->name = "Pit Crew";
    // Index 40 lies inside the palette and colours IconL1; 99 lies outside and must fall back to
    // black on IconL2.
    row->BackgroundColorIndex = 40;
    row->ForegroundColorIndex = 99;
    team->AddOrUpdate(row);
    Open();
    TeamLogo* logo = screen->Logo();
    ASSERT_NE(logo, nullptr);
    EXPECT_EQ(logo->Background()->GetColor(), ColorConstants::TeamLogoBG);
    EXPECT_EQ(logo->IconL1()->GetColor(), ColorConstants::GetTeamLogoColorForIndex(40));
    EXPECT_EQ(logo->IconL2()->GetColor(), ColorConstants::Black) << "an index outside the palette";
    EXPECT_EQ(logo->IconL1()->GetSprite()->Name, TeamLogo::NoneSpriteName) << "no sprite: the none sprite";

    Root().Get<LeftTeamNotificationSignal>()->Dispatch();
    EXPECT_EQ(logo->Background()->GetColor(), ColorConstants::PowerUpIcons);
    EXPECT_FALSE(logo->IconL2()->GetSprite().has_value());
    EXPECT_EQ(logo->IconL2()->GetColor().a, 0.0f);
}

TEST_F(MainScreenTest, TheRacesOffNoticeGivesTheButtonBackWhenItCloses)
{
    status->races_active = false;
    Open();
    Press();
    ASSERT_EQ(dialogs->Requests.size(), 1u);
    EXPECT_EQ(dialogs->Requests[0].SceneId, Scenes::ConfirmationDialog);
    EXPECT_TRUE(Journal::Lines.empty()) << "neither matchmaking nor a training race";
    EXPECT_FALSE(screen->BattleButton()->IsInteractable());
    ASSERT_TRUE(dialogs->Requests[0].OnClose);
    dialogs->Requests[0].OnClose(ModalResult{});
    EXPECT_TRUE(screen->BattleButton()->IsInteractable());
}

TEST_F(MainScreenTest, TheRewardLimitationNoticeGivesTheButtonBackAndOneNeverShownLetsTheRaceGoOn)
{
    struct Case
    {
        const char* name;
        int rewardLevel;
        // Chooses how the callback is run: true closes the notice as a player would, which ends
        // the attempt; false reports that it was not shown, after which the race goes on and the
        // button stays locked.
        bool shown;
        std::vector<std::string> road;
        bool interactable;
    };
    const std::vector<Case> cases{
        {"closed by the player", 2, true, {}, true},
        {"never shown, no league", 0, false, {"training 0"}, false},
        {"never shown", 2, false, {"overlay Show 59 hiding", "matchmaking"}, false},
    };
    // Has the id of the fixture's empty slot and so takes its place. No empty normal slot is left,
    // and the notice carries 1, the slot bit without the victories bit.
    account->AddOrUpdate(Slot(1, "normal", "full"));
    Open();
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        progression->reward_level = c.rewardLevel;
        // Each case needs an unlocked button, whatever the one before left behind.
        Home().Get<shell::RaceButtonInteractableSignal>()->Dispatch(true);
        Journal::Lines.clear();
        // Cleared so that index 0 is this case's notice. The remote calls are not cleared, which
        // is why the loop fails the last one: index 0 after the training case, 1 after the
        // matchmaking case.
        dialogs->Requests.clear();
        Press();
        ASSERT_EQ(dialogs->Requests.size(), 1u);
        const auto& notice = dialogs->Requests[0];
        EXPECT_EQ(notice.SceneId, Scenes::RaceRewardLimitationsInfoDialog);
        EXPECT_EQ(std::any_cast<std::int32_t>(notice.Data), 1);
        EXPECT_TRUE(Journal::Lines.empty()) << "the notice comes first";
        EXPECT_FALSE(screen->BattleButton()->IsInteractable());
        ASSERT_TRUE(notice.OnClose);
        if (c.shown)
            notice.OnClose(ModalResult{});
        else
            modals::ModalCallbacks::RunNotShown(notice.OnClose);
        EXPECT_EQ(Journal::Lines, c.road);
        EXPECT_EQ(screen->BattleButton()->IsInteractable(), c.interactable);
        // The race request of this road ends before the next press.
        if (!remote->Calls.empty()) remote->Fail(remote->Calls.size() - 1);
    }
}

TEST_F(MainScreenTest, AnUpdateNoticeMovesTheRaceButtonDownAndBackAndLeavesTheLoadingOverlay)
{
    // Listening starts before Open, since the overlay is hidden during opening and a later
    // listener would miss it.
    connections.push_back(Root().Get<ShowLoadingOverlaySignal>()->AddListener(
        [](bool show) { Journal::Add(show ? "loading shown" : "loading hidden"); }));
    status->state = "before_update";
    Open();
    EXPECT_TRUE(Journal::Contains("loading hidden"));
    auto& battle = screen->BattleButton()->GetGameObject().GetTransform();
    const float shifted = battle.LocalPosition().y;
    // A copy, so the stored row keeps "before_update" and the move back has to come from the row
    // the signal carries. Ending 80 higher means the button sat 80 lower under the notice.
    auto live = std::make_shared<ZentravoxEntity>(*status);
    live->state = "live";
    Root().Get<ServerStatusNotificationSignal>()->Dispatch(live);
    EXPECT_FLOAT_EQ(battle.LocalPosition().y - shifted, 80.0f);
}

TEST_F(MainScreenTest, ANewInboxCountRestartsTheOneBlinkCycleAndStoppingEndsIt)
{
    Open();
    auto& badge = *screen->Badge();
    screen->UpdateNotificationBadgeForInbox(1);
    // Lets the first blink cycle get under way, so the next count arrives in the middle of it and
    // must replace it, not add a second.
    engine.AdvanceSeconds(0.1);
    screen->UpdateNotificationBadgeForInbox(2);
    EXPECT_EQ(screen->BadgeLabel(), "2");
    // The label is the sum of both sources: 2 + 2 gives 4, then 0 + 2 gives 2, and at 0 + 0 the
    // badge hides.
    screen->UpdateNotificationBadgeForAchievements(2);
    EXPECT_EQ(screen->BadgeLabel(), "4");
    screen->UpdateNotificationBadgeForInbox(0);
    EXPECT_TRUE(screen->IsBadgeShown()) << "achievements keep it";
    EXPECT_EQ(screen->BadgeLabel(), "2");
    screen->UpdateNotificationBadgeForAchievements(0);
    screen->UpdateNotificationBadgeForInbox(0);
    EXPECT_FALSE(screen->IsBadgeShown());
    // Looks at 60 steps over six seconds, because a cycle left running could pass through scale 1
    // at any single moment.
    for (int step = 0; step < 60; ++step)
    {
        engine.AdvanceSeconds(0.1);
        ASSERT_FLOAT_EQ(badge.GetTransform().LocalScale().x, 1.0f) << "no cycle runs on at step " << step;
    }
}

}  // namespace
}  // namespace vexa::game::home::testing
