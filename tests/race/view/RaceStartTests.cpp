/*
 * Enters the race context with the playback controllers bound and checks what happens between
 * creating the cars and opening the socket. With vehicle rows present, both cars get a record and
 * the socket connects once. Without them the start is given up: errors are logged, the game
 * switches to Home and the race can be released. Log errors, context switches and the journal are
 * the evidence.
 */
#include "race/logic/RaceTestContext.h"
#include "race/view/RacePlaybackFixture.h"

#include "data/rows/RaceRows.h"
#include "framework/Scenes.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "race/logic/IRaceModel.h"
#include "race/logic/RaceTime.h"
#include "race/view/RaceViewBindings.h"

#include <gmock/gmock.h>

namespace vexa::game::race::testing
{
namespace
{
using ::testing::ElementsAre;

// The Race context with the presentation's playback controllers, entered onto a track with a scene.
class RaceStartTest : public RaceFixture
{
protected:
    // The two extension hooks are set before StartMain so that they are in place when the contexts
    // are built. The race itself is started by each test, after it has decided which rows exist.
    void SetUp() override
    {
        RacerAsset::RegisterShaders();
        extendRoot = [this](vexa::platform::Injector& injector) {
            injector.Bind<IAssetManager>()
                .ToValue(std::static_pointer_cast<IAssetManager>(assets))
                .CrossContext();
        };
        extendRace = [](vexa::platform::Injector& injector) {
            view::RaceViewBindings::Bind(injector);
            injector.Bind<logic::ICameraController>().To<StillCamera>().ToSingleton();
        };
        StartMain();
        connections.push_back(Root().Get<SwitchContextSignal>()->AddListener(
            [this](std::int32_t scene) { switches.push_back(scene); }));
        // Empty scenes are enough here, as the tests look at the model and not at scene content.
        for (std::int32_t scene : {16, Scenes::RaceView})
            engine.Scenes().RegisterScene(scene, std::string(Scenes::NameOf(scene)),
                                          [](vexa::platform::Scene&) {});
        auto track = std::make_shared<RacetrackEntity>();
        track->id = 1;
        setup->AddOrUpdate(track);
        setup->SetPlayerCarId(0);
        setup->SetNumOfCars(2);
        // The sink captures this fixture, so the previous one is kept and put back in TearDown
        // before the fixture goes away.
        _previousSink =
            vexa::platform::Log::SetSink([this](vexa::platform::LogLevel level, std::string_view line) {
                if (level == vexa::platform::LogLevel::Error) errors.emplace_back(line);
            });
    }
    void TearDown() override { vexa::platform::Log::SetSink(std::move(_previousSink)); }
    // Dispatches the entry and then leaves five frames for the start to run through.
    void Enter()
    {
        Root().Get<EnterContextSignal>()->Dispatch();
        engine.StepFrames(5);
    }

    std::shared_ptr<RaceAssets> assets = std::make_shared<RaceAssets>();
    std::vector<std::int32_t> switches;
    std::vector<std::string> errors;

private:
    vexa::platform::Log::Sink _previousSink;
};

TEST_F(RaceStartTest, TheCarsAreCreatedBeforeTheSocketIsOpened)
{
    // The rows must be in place before the race starts, because the cars are built from them.
    RaceCarRows::Fill(*account, *gameData, *setup);
    StartRace();
    Enter();
    EXPECT_THAT(errors, ::testing::IsEmpty());
    EXPECT_EQ(Journal::Count("socket Connect"), 1);
    EXPECT_TRUE(switches.empty());
    const auto& cars = Race().Get<logic::IRaceModel>()->CarAnimationVos();
    ASSERT_EQ(cars.size(), 2u);
    EXPECT_NE(cars[0]->View.Get(), nullptr);
}

// The failure must stop the start before the socket and also leave nothing running or referenced.
TEST_F(RaceStartTest, ACarThatCannotBeCreatedGivesUpTheStartAndLeavesTheRace)
{
    // No vehicle rows: the player's car has no vehicle.
    StartRace();
    // A weak pointer watches the context without keeping it alive.
    std::weak_ptr<vexa::platform::Context> context = race;
    Enter();
    EXPECT_THAT(errors,
                ElementsAre("Createplayer stop working on: vehicle", "Create player failed for: Player"));
    EXPECT_EQ(Journal::Count("socket Connect"), 0) << "no socket for a race that cannot be shown";
    EXPECT_EQ(switches, std::vector<std::int32_t>{Scenes::Home});
    const float running = logic::RaceTime::RunningTime;
    engine.StepFrames(3);
    EXPECT_EQ(logic::RaceTime::RunningTime, running) << "the race loop is stopped";

    engine.Scenes().UnloadSceneAsync(Scenes::Race);
    engine.StepFrames(3);
    // The fixture's own reference goes last; if the context still exists after this, something
    // else holds it.
    race.reset();
    EXPECT_TRUE(context.expired()) << "nothing keeps the race alive";
}

}  // namespace
}  // namespace vexa::game::race::testing
