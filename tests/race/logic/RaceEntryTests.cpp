/*
 * Drives the Race context through signals and checks the outcome from outside, in recorded scene
 * switches and floating texts, journal lines, the sleep timeout and the active scene. SetUp starts
 * the root context and connects the listeners. A test then loads the race scene with StartRace,
 * makes sure the stores hold their rows, and only then dispatches the enter, exit or leave signal
 * that is under test.
 */
#include "race/logic/RaceTestContext.h"

#include "data/AccountRows.h"
#include "data/RaceRows.h"
#include "data/ServerConfigRows.h"
#include "framework/Scenes.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"
#include "race/logic/EnterRaceContextCommand.h"
#include "race/logic/RaceSignals.h"

namespace vexa::game::race::testing
{
namespace
{

class RaceEntryTest : public RaceFixture
{
protected:
    void SetUp() override
    {
        // Root() dereferences the root context, which is null until StartMain has filled it, so
        // the listeners can only be connected afterwards.
        StartMain();
        connections.push_back(Root().Get<SwitchContextSignal>()->AddListener(
            [this](std::int32_t scene) { switches.push_back(scene); }));
        connections.push_back(Root().Get<ShowFloatingInfoSignal>()->AddListener(
            [this](const std::string& text) { infos.push_back(text); }));
        // Empty builders are enough, because the tests look at which scene becomes active and not
        // at what it contains.
        for (std::int32_t scene : {12, 13, 14, 15, 16, 17, 18, 19, Scenes::RaceView})
            engine.Scenes().RegisterScene(scene, std::string(Scenes::NameOf(scene)),
                                          [](vexa::platform::Scene&) {});
    }
    void SetTrack(std::uint32_t id)
    {
        // Clearing first leaves the new track as the only row, so a second call in one test, as
        // with ids 0 and 9, cannot leave the earlier track behind.
        setup->Entities().clear();
        auto track = std::make_shared<RacetrackEntity>();
        track->id = id;
        setup->AddOrUpdate(track);
    }
    void Enter()
    {
        Root().Get<EnterContextSignal>()->Dispatch();
        // Work that the signal spreads over several frames gets five of them to run before the
        // caller checks its results.
        engine.StepFrames(5);
    }

    std::vector<std::int32_t> switches;
    std::vector<std::string> infos;
};

TEST_F(RaceEntryTest, ATrackWithASceneStartsTheLoopThenConnectsAndFillsThePools)
{
    SetTrack(1);
    StartRace();
    Enter();
    EXPECT_EQ(Journal::Count("socket Connect"), 1);
    EXPECT_TRUE(switches.empty());
    EXPECT_EQ(device->ScreenSleepTimeout, vexa::platform::DeviceInfo::NeverSleep);
    auto* track = engine.Scenes().GetActiveScene();
    ASSERT_NE(track, nullptr);
    EXPECT_EQ(track->BuildIndex(), 16);
}

// For ids 0 and 9 the entry must give up cleanly: no connect, one switch to Home and one floating
// text.
TEST_F(RaceEntryTest, ATrackWithoutASceneIsNotEnteredAndNothingWaits)
{
    for (std::uint32_t id : {0u, 9u})
    {
        SCOPED_TRACE(id);
        // Both passes share one fixture, so without this the second would find two switches to
        // Home instead of one.
        switches.clear();
        infos.clear();
        Journal::Lines.clear();
        SetTrack(id);
        StartRace();
        std::weak_ptr<vexa::platform::Context> context = race;
        Enter();
        EXPECT_EQ(Journal::Count("socket Connect"), 0);
        EXPECT_EQ(switches, std::vector<std::int32_t>{Scenes::Home});
        EXPECT_EQ(infos.size(), 1u);
        EXPECT_NE(device->ScreenSleepTimeout, vexa::platform::DeviceInfo::NeverSleep);
        // The scene goes first, then the fixture's own reference. The weak pointer expires only if
        // no other owner is left, so a command still holding the context would show up here.
        engine.Scenes().UnloadSceneAsync(Scenes::Race);
        engine.StepFrames(3);
        race.reset();
        EXPECT_TRUE(context.expired()) << "no command keeps the race alive";
    }
}

TEST_F(RaceEntryTest, ExitKeepsTheSocketOnlyForTheNextRace)
{
    SetTrack(2);
    StartRace();
    Enter();
    // Any volume other than 1 makes the return to 1.0 on exit visible.
    sound->SetMusicVolume(0.25f);
    Root().Get<ExitContextSignal>()->Dispatch(Scenes::Race);
    EXPECT_EQ(Journal::Count("socket Disconnect"), 0);
    EXPECT_EQ(device->ScreenSleepTimeout, vexa::platform::DeviceInfo::SystemSetting);
    EXPECT_FLOAT_EQ(sound->MusicVolume(), 1.0f);
    EXPECT_EQ(sound->PlayingEffectCount(), 0u);
    Root().Get<ExitContextSignal>()->Dispatch(Scenes::Home);
    // The journal is not cleared between the two exits, so a count of 1 belongs to the exit to
    // Home alone.
    EXPECT_EQ(Journal::Count("socket Disconnect"), 1);
}

// With three tutorial races configured, only a count of 2 (3 - 1) starts another one; 1, 3 and a
// missing row lead Home.
TEST_F(RaceEntryTest, LeavingStartsTheNextTutorialRaceOnlyFromTheLastButOne)
{
    auto config = std::make_shared<GeneralConfigEntity>();
    config->tutorial_races = 3;
    gameData->AddOrUpdate(config);
    std::vector<std::int32_t> trainings;
    connections.push_back(Root().Get<StartTrainingRaceSignal>()->AddListener(
        [&](std::int32_t track) { trainings.push_back(track); }));
    StartRace();
    struct Case
    {
        int Races;  // -1: no tutorial row
        bool NextTutorialRace;
    };
    for (const Case& item : std::vector<Case>{{2, true}, {1, false}, {3, false}, {-1, false}})
    {
        SCOPED_TRACE(item.Races);
        switches.clear();
        trainings.clear();
        // Without this the last case, which adds no row, would still see the tutorial row of the
        // case before it.
        account->Entities().clear();
        if (item.Races >= 0)
        {
            auto tutorial = std::make_shared<TutorialEntity>();
            tutorial->races = item.Races;
            account->AddOrUpdate(tutorial);
        }
        Race().Get<logic::LeaveRaceSignal>()->Dispatch();
        // The two outcomes exclude each other: either training starts with track 0 and no scene
        // switch follows, or there is a switch to Home and no training.
        EXPECT_EQ(trainings,
                  item.NextTutorialRace ? std::vector<std::int32_t>{0} : std::vector<std::int32_t>{});
        EXPECT_EQ(switches, item.NextTutorialRace ? std::vector<std::int32_t>{}
                                                  : std::vector<std::int32_t>{Scenes::Home});
    }
}

}  // namespace
}  // namespace vexa::game::race::testing
