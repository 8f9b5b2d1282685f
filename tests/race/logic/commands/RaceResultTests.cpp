#include "race/logic/RaceTestContext.h"

#include "app/LoginTestContext.h"
#include "data/rows/AccountRows.h"
#include "data/rows/RaceRows.h"
#include "data/api/RemoteCommand.h"
#include "framework/Scenes.h"
#include "framework/localisation/Translator.h"
#include "platform/device/AnalyticsStandIn.h"
#include "platform/ioc/CommandOptions.h"
#include "race/logic/RaceSignals.h"

#include <optional>

namespace vexa::game::race::testing
{
namespace
{
using vexa::game::testing::ErrorLines;
using vexa::game::testing::FakeRemoteService;

// Every overlay asked for, with how it was asked for.
class ShowRecorder final : public IOverlayManager
{
public:
    struct Shown
    {
        std::int32_t SceneId;
        vexa::platform::GameObject* ContextView;
        bool HideMainView;
        // Kept as std::any, so a test can tell an overlay opened without data from one given a
        // bool.
        std::any Data;
    };
    void Show(std::int32_t sceneId, vexa::platform::GameObject* contextView, bool hideMainView, std::any data,
              std::function<void()>) override
    {
        Shows.push_back({sceneId, contextView, hideMainView, std::move(data)});
    }
    // Empty for every id: data passed to Show can be read only from Shows.
    std::any RetrieveDataForId(std::int32_t) const override { return {}; }
    void CloseAll() override {}
    // Closing goes to the journal and not to Shows, so its place among the switches and collection
    // notices can be checked.
    void Close(const ModalResult&) override { Journal::Add("overlay Close"); }
    void OnSwitchContext(std::int32_t) override {}

    std::vector<Shown> Shows;
};

// Only the fields that choose the overlay are parameters. The id is fixed, and tests that need
// tokens, a photo finish or a toolbox set them afterwards.
std::shared_ptr<RaceRewardEntity> Reward(bool collected, bool winner, const char* raceType)
{
    auto reward = std::make_shared<RaceRewardEntity>();
    reward->id = 9;
    reward->collected = collected;
    reward->winner = winner;
    reward->race_type = raceType;
    return reward;
}

// Wraps a single row as a server reply, in the form that the fake service's Complete takes.
EntityList Rows(EntityPtr row)
{
    EntityList rows;
    rows.push_back(std::move(row));
    return rows;
}

// The real race context over a Main stand-in that binds the race's server commands as the Main context's
// scan does, with a remote service the test answers.
class RaceResultTest : public RaceFixture
{
protected:
    void SetUp() override
    {
        // The count of running calls is static and outlives a test, so it is reset both here and
        // in TearDown.
        RemoteCommand::ResetForTests();
        // Assigned before StartMain, which builds the root that these bindings extend.
        // CrossContext makes them reachable from the race context as well.
        extendRoot = [this](vexa::platform::Injector& injector) {
            injector.Bind<IOverlayManager>().ToValue(recorder).CrossContext();
            injector.Bind<IRemoteService>().ToValue(remote).CrossContext();
            injector.Bind<vexa::platform::IAnalytics>().ToValue(analytics).CrossContext();
            injector.Bind<RestartAppSignal>().ToSingleton().CrossContext();
            injector.Bind<OutdatedClientSignal>().ToSingleton().CrossContext();
            injector.Bind<TriggerMaintenanceSignal>().ToSingleton().CrossContext();
            injector.Bind<ShowActivityIndicatorSignal>().ToSingleton().CrossContext();
            injector.Bind<DeliverRaceRewardSignal>().ToSingleton().CrossContext();
        };
        StartMain();
        // Runs on the finished root and before StartRace, so the server commands are bound by the
        // time the race context exists.
        root->Scan("VEXA.Game.Main.Race");
        StartRace();
        // The listeners turn signals into journal lines, which lets a test compare the order of
        // different signals in one list.
        connections.push_back(Root().Get<SwitchContextSignal>()->AddListener(
            [](std::int32_t scene) { Journal::Add("switch " + std::to_string(scene)); }));
        connections.push_back(Root().Get<ShowFloatingInfoSignal>()->AddListener(
            [](const std::string& text) { Journal::Add("info " + text); }));
        connections.push_back(
            Root().Get<RaceRewardCollectedSignal>()->AddListener([] { Journal::Add("reward collected"); }));
        // Comes last, so that the lines written during start-up do not count in the tests' exact
        // comparisons.
        Journal::Lines.clear();
    }
    void TearDown() override { RemoteCommand::ResetForTests(); }

    void ShowResult() { Race().Get<logic::ShowRaceResultSignal>()->Dispatch(); }
    // The index of the last call, which must go to `path` without parameters.
    std::size_t LastCallTo(std::string_view path)
    {
        // A fatal assertion needs a function that returns void, so the empty case is reported here
        // and then left by hand.
        EXPECT_FALSE(remote->Calls.empty());
        if (remote->Calls.empty()) return 0;
        EXPECT_EQ(remote->Calls.back().Path, path);
        EXPECT_TRUE(remote->Calls.back().Parameters.is_null()) << "the body is null";
        return remote->Calls.size() - 1;
    }

    // The journal line that means the race was left, in the format that the switch listener in
    // SetUp writes.
    const std::string HomeSwitch = "switch " + std::to_string(Scenes::Home);
    std::shared_ptr<ShowRecorder> recorder = std::make_shared<ShowRecorder>();
    std::shared_ptr<FakeRemoteService> remote = std::make_shared<FakeRemoteService>();
    std::shared_ptr<vexa::platform::AnalyticsStandIn> analytics =
        std::make_shared<vexa::platform::AnalyticsStandIn>();
};

TEST_F(RaceResultTest, TheRewardOpensItsResultOverlayOrLeavesTheRaceWhenCollectedAlready)
{
    struct Case
    {
        const char* Name;
        // The same object is delivered in the reply and later compared by pointer with the stored
        // row.
        std::shared_ptr<RaceRewardEntity> Reward;
        std::int32_t SceneId;  // -1: the race is left
        // The bool expected with the overlay. For an uncollected reward it is false only for
        // pve_tutorial; for a collected friendly race it equals the winner flag.
        bool Data;
    };
    // Whether the reward is collected decides first. An uncollected one opens the winner or loser
    // overlay by its winner flag, whatever the race type. A collected one opens an overlay only
    // for pvp_friendly; for the other types the race is left.
    const std::vector<Case> cases{
        {"won tutorial race", Reward(false, true, "pve_tutorial"), Scenes::WinnerRaceResultOverlay, false},
        {"won computer race", Reward(false, true, "pve"), Scenes::WinnerRaceResultOverlay, true},
        {"lost ranked race", Reward(false, false, "pvp"), Scenes::LoserRaceResultOverlay, true},
        {"lost tutorial race", Reward(false, false, "pve_tutorial"), Scenes::LoserRaceResultOverlay, false},
        {"friendly race not collected", Reward(false, false, "pvp_friendly"), Scenes::LoserRaceResultOverlay,
         true},
        {"collected ranked race", Reward(true, true, "pvp"), -1, false},
        {"collected tutorial race", Reward(true, false, "pve_tutorial"), -1, false},
        {"collected friendly race, lost", Reward(true, false, "pvp_friendly"),
         Scenes::FriendlyRaceResultOverlay, false},
        {"collected friendly race, won", Reward(true, true, "pvp_friendly"),
         Scenes::FriendlyRaceResultOverlay, true},
    };
    for (const Case& item : cases)
    {
        SCOPED_TRACE(item.Name);
        // A reward stored by the previous case would defeat the check that a collected one stores
        // nothing.
        account->Entities().clear();
        recorder->Shows.clear();
        Journal::Lines.clear();

        ShowResult();
        const std::size_t call = LastCallTo("/race/getRaceReward");
        // The request is out but unanswered, so an overlay at this point would have been opened
        // without a reward.
        EXPECT_TRUE(recorder->Shows.empty()) << "nothing before the reward";
        remote->Complete(call, Rows(item.Reward));

        if (item.SceneId < 0)
        {
            EXPECT_TRUE(recorder->Shows.empty());
            // The whole journal is compared, so leaving must switch to Home once and do nothing
            // else that is recorded.
            EXPECT_EQ(Journal::Lines, std::vector<std::string>{HomeSwitch});
            EXPECT_EQ(account->GetElement<RaceRewardEntity>(), nullptr) << "nothing is stored";
            continue;
        }
        ASSERT_EQ(recorder->Shows.size(), 1u);
        const ShowRecorder::Shown& shown = recorder->Shows[0];
        EXPECT_EQ(shown.SceneId, item.SceneId);
        // Asserted before the cast, since any_cast to bool throws when the stored type is another,
        // such as int.
        ASSERT_EQ(shown.Data.type(), typeid(bool));
        EXPECT_EQ(std::any_cast<bool>(shown.Data), item.Data);
        EXPECT_EQ(shown.ContextView, nullptr);
        EXPECT_TRUE(shown.HideMainView);
        // Pointer equality: the account holds the very row that the reply delivered.
        EXPECT_EQ(account->GetElement<RaceRewardEntity>(), item.Reward) << "stored for the overlay";
        EXPECT_FALSE(Journal::Contains(HomeSwitch)) << "the race stays for the overlay";
    }
}

TEST_F(RaceResultTest, WithoutARewardThePlayerIsToldAndTheRaceIsLeft)
{
    struct Case
    {
        const char* Name;
        // Receives the service and the index of the open call, so a case can end that call either
        // as a failure or as a reply.
        std::function<void(FakeRemoteService&, std::size_t)> Answer;
    };
    const std::vector<Case> cases{
        {"the call failed", [](FakeRemoteService& remote, std::size_t call) { remote.Fail(call); }},
        {"the reply held no reward",
         [](FakeRemoteService& remote, std::size_t call) {
             // The call succeeds here, but its only row is of another type, so success alone must
             // not count as having a reward.
             remote.Complete(call, Rows(std::make_shared<TutorialEntity>()));
         }},
    };
    // Built through the same translator, so the check does not depend on the wording or the
    // language.
    const std::string lost = "info " + Translator::GetTranslation("text_connection_lost");
    for (const Case& item : cases)
    {
        SCOPED_TRACE(item.Name);
        Journal::Lines.clear();
        recorder->Shows.clear();
        // Declared inside the loop, so the count of one error line below holds for each case by
        // itself.
        ErrorLines errors;

        ShowResult();
        item.Answer(*remote, LastCallTo("/race/getRaceReward"));
        EXPECT_TRUE(recorder->Shows.empty());
        // The order matters: the message comes before the switch to Home.
        EXPECT_EQ(Journal::Lines, (std::vector<std::string>{lost, HomeSwitch}));
        EXPECT_EQ(errors.Lines.size(), 1u) << "reported once";
        // The running-call count must be back at zero after a failure as well as after a reply
        // without a reward.
        EXPECT_EQ(RemoteCommand::NumOfCalls, 0) << "the indicator is off";

        // The command has ended: a reward that comes now opens nothing.
        Root().Get<DeliverRaceRewardSignal>()->Dispatch(Reward(false, true, "pvp"));
        // Had the command kept listening for the reward signal, this uncollected pvp win would
        // have opened the winner overlay.
        EXPECT_TRUE(recorder->Shows.empty());
        EXPECT_EQ(account->GetElement<RaceRewardEntity>(), nullptr);
    }
}

TEST_F(RaceResultTest, ARestartWhileTheRewardIsAwaitedEndsTheWaitSoALateRewardOpensNothing)
{
    ShowResult();
    const std::size_t call = LastCallTo("/race/getRaceReward");
    // Sent while the call is still open, so the wait is ended by the restart and not by an answer.
    Root().Get<RestartAppSignal>()->Dispatch();

    remote->Complete(call, Rows(Reward(false, true, "pvp")));
    // Covers the second way in: besides the late reply, the delivery signal itself must find
    // nobody waiting.
    Root().Get<DeliverRaceRewardSignal>()->Dispatch(Reward(false, true, "pvp"));
    EXPECT_TRUE(recorder->Shows.empty());
    EXPECT_EQ(account->GetElement<RaceRewardEntity>(), nullptr);
    // Unlike a failed call, a restart shows no message and does not switch to Home.
    EXPECT_TRUE(Journal::Lines.empty());

    // The next result asks again and is shown.
    ShowResult();
    // LastCallTo gives the newest call, so this answers the second request. The reward differs
    // from the late one, and the loser overlay proves which of them was shown.
    remote->Complete(LastCallTo("/race/getRaceReward"), Rows(Reward(false, false, "pvp")));
    ASSERT_EQ(recorder->Shows.size(), 1u);
    EXPECT_EQ(recorder->Shows[0].SceneId, Scenes::LoserRaceResultOverlay);
}

TEST_F(RaceResultTest, ARewardThatArrivesAfterTheRaceHasGoneOpensNothing)
{
    ShowResult();
    const std::size_t call = LastCallTo("/race/getRaceReward");
    // The race goes while its request is open: the scene is unloaded, frames are stepped for that
    // to finish, and then the fixture drops its own reference. The root and the remote service
    // remain to take the late reply.
    engine.Scenes().UnloadSceneAsync(Scenes::Race);
    engine.StepFrames(3);
    race.reset();

    remote->Complete(call, Rows(Reward(false, true, "pvp")));
    EXPECT_TRUE(recorder->Shows.empty());
    EXPECT_EQ(account->GetElement<RaceRewardEntity>(), nullptr);
}

TEST_F(RaceResultTest, CollectingReportsTheRewardRemovesItAndLeavesTheRace)
{
    auto tutorial = std::make_shared<TutorialEntity>();
    tutorial->id = 1;
    // The two rows hold different counts, 2 and 17, so an event's race value shows which one it
    // was read from.
    tutorial->races = 2;
    auto progression = std::make_shared<ProgressionEntity>();
    progression->id = 1;
    progression->races = 17;
    struct Case
    {
        const char* RaceType;
        // Empty when collecting reports no event, as for pvp_friendly and for the type league.
        std::optional<vexa::platform::AnalyticsEvent> Event;
    };
    const std::vector<Case> cases{
        {"pve_tutorial",
         vexa::platform::AnalyticsEvent{"tutorial_race_reward", {{"winner", true}, {"race", 2}}}},
        {"pvp", vexa::platform::AnalyticsEvent{"race_reward",
                                               {{"race", 17},
                                                {"winner", true},
                                                {"tokens", 3},
                                                {"photo_finish", true},
                                                {"race_type", "pvp"},
                                                {"toolbox_type", "gold"}}}},
        {"pve", vexa::platform::AnalyticsEvent{"race_reward",
                                               {{"race", 17},
                                                {"winner", true},
                                                {"tokens", 3},
                                                {"photo_finish", true},
                                                {"race_type", "pve"},
                                                {"toolbox_type", "gold"}}}},
        {"pvp_friendly", std::nullopt},
        {"league", std::nullopt},
    };
    for (const Case& item : cases)
    {
        SCOPED_TRACE(item.RaceType);
        Journal::Lines.clear();
        const std::size_t eventsBefore = analytics->Events().size();
        auto reward = Reward(false, true, item.RaceType);
        reward->lap_tokens = 3;
        reward->photo_finish = true;
        reward->toolbox_type = "gold";
        // Rebuilds the account, because the previous case's collection has removed its reward row.
        account->Entities().clear();
        account->AddOrUpdate(tutorial);
        account->AddOrUpdate(progression);
        account->AddOrUpdate(reward);

        Root().Get<CollectRaceRewardSignal>()->Dispatch();
        const std::size_t call = LastCallTo("/race/collectRaceReward");
        // Leaving, closing the overlay and the notice all wait for the server's answer.
        EXPECT_TRUE(Journal::Lines.empty()) << "nothing before the server booked it";
        remote->Complete(call);

        // Collection takes out the reward row alone; the tutorial row, which the account still
        // needs, stays.
        EXPECT_EQ(account->GetElement<RaceRewardEntity>(), nullptr);
        EXPECT_NE(account->GetElement<TutorialEntity>(), nullptr);
        // The race context's leave command hears the collection first.
        EXPECT_EQ(Journal::Lines,
                  (std::vector<std::string>{HomeSwitch, "reward collected", "overlay Close"}));
        // One more event than before for the three reported types and none for the other two,
        // though the reward is removed and the race left in all five.
        ASSERT_EQ(analytics->Events().size(), eventsBefore + (item.Event ? 1u : 0u));
        if (item.Event)
        {
            EXPECT_EQ(analytics->Events().back().Name, item.Event->Name);
            EXPECT_EQ(analytics->Events().back().Parameters, item.Event->Parameters);
        }
    }
}

TEST_F(RaceResultTest, ASecondCollectWhileTheFirstWaitsIsDroppedAndAFailedOneChangesNothing)
{
    auto reward = Reward(false, false, "pvp");
    account->AddOrUpdate(reward);

    Root().Get<CollectRaceRewardSignal>()->Dispatch();
    // The first call is still unanswered, so this dispatch must not reach the server, where it
    // would ask for the same reward twice.
    Root().Get<CollectRaceRewardSignal>()->Dispatch();
    EXPECT_EQ(remote->CountOf("/race/collectRaceReward"), 1u);

    remote->Fail(LastCallTo("/race/collectRaceReward"));
    // After a failure the same reward object is still in the account, so it can be collected
    // again.
    EXPECT_EQ(account->GetElement<RaceRewardEntity>(), reward);
    EXPECT_TRUE(Journal::Lines.empty());
    EXPECT_TRUE(analytics->Events().empty());

    // A failed attempt must also end the block on further requests: this one goes out, and its
    // success gives the single notice and the single event.
    Root().Get<CollectRaceRewardSignal>()->Dispatch();
    remote->Complete(LastCallTo("/race/collectRaceReward"));
    EXPECT_EQ(Journal::Count("reward collected"), 1);
    EXPECT_EQ(analytics->Events().size(), 1u);
}

TEST_F(RaceResultTest, EachTutorialStepOpensItsOverlayOverTheRaceAndSetsTheInputBlocking)
{
    std::vector<bool> blocks;
    // The blocking signal is taken from the race injector, not the root, because the race's
    // commands dispatch it there.
    connections.push_back(
        Race().Get<logic::BlockInputSignal>()->AddListener([&](bool block) { blocks.push_back(block); }));
    vexa::platform::GameObject* raceRoot = race->ContextViewObject();
    struct Case
    {
        std::int32_t Step;
        std::int32_t SceneId;  // -1: none
        // Three outcomes: true blocks the input, false releases it, and an empty value means that
        // no signal is sent and the state stays as it was.
        std::optional<bool> Block;
    };
    // The tens digit of a step is the tutorial race and the units digit its step: 23 opens the
    // third overlay of race two. The first step of each race blocks the input; steps 32 and 35
    // leave the blocking alone. Steps 14, 16 and 0 have no overlay.
    const std::vector<Case> cases{
        {11, Scenes::TutorialRaceOneStepOneOverlay, true},
        {12, Scenes::TutorialRaceOneStepTwoOverlay, false},
        {13, Scenes::TutorialRaceOneStepThreeOverlay, false},
        {21, Scenes::TutorialRaceTwoStepOneOverlay, true},
        {22, Scenes::TutorialRaceTwoStepTwoOverlay, false},
        {23, Scenes::TutorialRaceTwoStepThreeOverlay, false},
        {31, Scenes::TutorialRaceThreeStepOneOverlay, true},
        {32, Scenes::TutorialRaceThreeStepTwoOverlay, std::nullopt},
        {33, Scenes::TutorialRaceThreeStepThreeOverlay, false},
        {34, Scenes::TutorialRaceThreeStepFourOverlay, false},
        {35, Scenes::TutorialRaceThreeStepFiveOverlay, std::nullopt},
        {14, -1, std::nullopt},
        {16, -1, std::nullopt},
        {0, -1, std::nullopt},
    };
    for (const Case& item : cases)
    {
        SCOPED_TRACE(item.Step);
        recorder->Shows.clear();
        blocks.clear();
        // The cast lets the table use plain numbers, including 0, which must be ignored without an
        // overlay.
        Race().Get<logic::ShowRaceTutorialStepSignal>()->Dispatch(static_cast<TutorialSteps>(item.Step),
                                                                  raceRoot);
        if (item.SceneId < 0)
        {
            EXPECT_TRUE(recorder->Shows.empty());
        }
        else
        {
            ASSERT_EQ(recorder->Shows.size(), 1u);
            EXPECT_EQ(recorder->Shows[0].SceneId, item.SceneId);
            // These overlays get the race's root object and leave the main view visible, whereas
            // the result overlays pass null and hide it.
            EXPECT_EQ(recorder->Shows[0].ContextView, raceRoot);
            EXPECT_FALSE(recorder->Shows[0].HideMainView);
            EXPECT_FALSE(recorder->Shows[0].Data.has_value());
        }
        // Comparing the whole list also catches a signal that is sent twice or sent for a step
        // that should not touch the blocking.
        EXPECT_EQ(blocks, item.Block ? std::vector<bool>{*item.Block} : std::vector<bool>{});
    }
}

}  // namespace
}  // namespace vexa::game::race::testing
