// One headless race frame with both cars' views mediated as in the Race context: the race loop plays both
// cars, twenty projectiles and the wall while six effects run on the cars, and every frame brings a
// hit-point message (a hit, every other frame, that flashes a car) and an energy message. It runs beside
// HeadlessRaceFrame, the same frame without the views, in one run of the benchmarks.

#include "data/rows/AccountRows.h"
#include "data/rows/CardRows.h"
#include "data/rows/RaceRows.h"
#include "data/socket/SocketFrameReader.h"
#include "data/stores/IEntityModel.h"
#include "framework/Scenes.h"
#include "framework/assets/CarVisualAssets.h"
#include "framework/assets/IAssetManager.h"
#include "framework/behaviours/RoutineRunner.h"
#include "platform/audio/SoundManager.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/ioc/Context.h"
#include "platform/ioc/CommandBinder.h"
#include "platform/ioc/ContextView.h"
#include "platform/ioc/Injector.h"
#include "race/logic/IRaceModel.h"
#include "race/logic/RaceController.h"
#include "race/logic/RaceModel.h"
#include "race/logic/RaceSignals.h"
#include "race/logic/messages/AnimationTimeVos.h"
#include "race/logic/messages/CarStatsVos.h"
#include "race/logic/messages/RaceMessageReader.h"
#include "race/logic/playback/StateAnimationController.h"
#include "race/logic/playback/StatsAnimationController.h"
#include "race/logic/track/RaceSetupModel.h"
#include "race/view/CameraController.h"
#include "race/view/RaceAnimationController.h"
#include "race/view/RaceAssetsStandIn.h"
#include "race/view/RaceCarView.h"
#include "race/view/RaceEliminationWallAnimationController.h"
#include "race/view/GrapplingHookView.h"
#include "race/view/PlayPowerUpEffectSoundCommand.h"
#include "race/view/RacePowerUpController.h"
#include "race/view/PowerUpActivityWidget.h"
#include "race/view/RaceSounds.h"
#include "race/view/RaceViewScenes.h"
#include "race/view/SectionHighlighterView.h"
#include "race/view/SpawnDroneCommand.h"

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace
{
using namespace vexa::game;
using namespace vexa::game::race::logic;
using Bytes = std::vector<std::uint8_t>;
using json = nlohmann::json;
using race::testing::BindRaceStandIns;
using race::testing::RaceAssets;
using race::testing::RaceCarRows;
using race::testing::RaceTrackRows;

// Mediates the car-bound views with the race's own signals and stores.
class CarViewsContext final : public vexa::platform::Context
{
public:
    CarViewsContext(vexa::platform::ContextView& view, vexa::platform::Injector& race)
        : Context(view)
        , _race(race)
    {
    }

protected:
    void MapBindings() override
    {
        Scan("VEXA.Game.Race.View.Car");
        Scan("VEXA.Game.Race.View.Projectiles");
        auto& injector = GetInjector();
        injector.Bind<IRaceSetupModel>().ToValue(_race.Get<IRaceSetupModel>());
        injector.Bind<IRaceModel>().ToValue(_race.Get<IRaceModel>());
        injector.Bind<IAssetManager>().ToValue(_race.Get<IAssetManager>());
        injector.Bind<vexa::platform::ISoundManager>().ToValue(_race.Get<vexa::platform::ISoundManager>());
        injector.Bind<IEntityModel>()
            .ToValue(_race.Get<IEntityModel>(ModelTypes::Account))
            .ToName(ModelTypes::Account);
        Share<HpChangedSignal, LiftedChangedSignal, BurrowedChangedSignal, PowerUpActivationSignal,
              PowerUpEffectSignal, PowerUpEffectDurationUpdateSignal, PitLaneRepairChangedSignal,
              DrivingLaneChangedSignal, StartPositionSignal, HonkSignal, RaceStartSignal, UserInfoSignal,
              RaceCountdownSignal, EndRaceSignal, PerkSetupSignal>();
    }

private:
    template <typename... TSignals>
    void Share()
    {
        (GetInjector().Bind<TSignals>().ToValue(_race.Get<TSignals>()), ...);
    }

    vexa::platform::Injector& _race;
};

// The race of the race frame benchmark, with the car views and six effects running on the cars; with the
// power-ups' own looks also the projectiles' sounds, two drones beside the cars, a fixed grappling hook
// whose line is drawn along the track every frame, the track's sector lines (previewed, one lit for each
// car) and both cars' power-up strips with running rings.
class RaceWithCarViews
{
public:
    explicit RaceWithCarViews(bool powerUpLooks = false)
    {
        RacerAsset::RegisterShaders();
        engine.Scenes().LoadScene(0);
        root = vexa::platform::GameObject::CreateInScene("Race", *engine.Scenes().GetActiveScene());
        for (const auto& clip : race::view::RaceSoundClips)
            sound->RegisterClip(std::string(clip.Name), clip.Seconds);
        for (const auto& clip : race::view::ProjectileSoundClips)
            sound->RegisterClip(std::string(clip.Name), clip.Seconds);
        auto config = std::make_shared<RaceConfigEntity>();
        config->id = 1;
        config->sections_per_segment = 10;
        gameData->AddOrUpdate(config);

        BindRaceStandIns(injector, *root, account, gameData, assets, sound);
        injector->Bind<IRoutineRunner>().To<RoutineRunner>().ToSingleton();
        injector->Bind<IRaceSetupModel>().To<RaceSetupModel>().ToSingleton();
        injector->Bind<IRaceModel>().To<RaceModel>().ToSingleton();
        injector->Bind<IRaceController>().To<RaceController>().ToSingleton();
        injector->Bind<ICameraController>().To<race::view::CameraController>().ToSingleton();
        injector->Bind<IRaceAnimationController>().To<race::view::RaceAnimationController>().ToSingleton();
        injector->Bind<IRaceEliminationWallAnimationController>()
            .To<race::view::RaceEliminationWallAnimationController>()
            .ToSingleton();
        injector->Bind<IRacePowerUpController>().To<race::view::RacePowerUpController>().ToSingleton();
        injector->Bind<IStatsAnimationController>().To<StatsAnimationController>().ToSingleton();
        injector->Bind<IStateAnimationController>().To<StateAnimationController>().ToSingleton();
        BindSignals<CarDestroyedSignal, FollowTargetSignal, EliminationDelaySignal, PowerUpEffectSignal,
                    PitStopFlagChangedSignal, PowerUpEnergyChangedSignal, PowerUpSlotChangedSignal,
                    UpcomingPowerUpChangedSignal, LeaveRaceSignal, LatencySignal, ConnectivityStatusSignal,
                    HpChangedSignal, EnergyChangedSignal>();
        BindSignals<LiftedChangedSignal, BurrowedChangedSignal, PowerUpActivationSignal,
                    PowerUpEffectDurationUpdateSignal, PitLaneRepairChangedSignal, DrivingLaneChangedSignal,
                    StartPositionSignal, HonkSignal, RaceStartSignal, UserInfoSignal, RaceCountdownSignal,
                    EndRaceSignal, PerkSetupSignal, BlockPowerUpUsageSignal>();
        // The cars' views register with it when the race start makes the cars.
        root->AddComponent<vexa::platform::ContextView>().StartContext<CarViewsContext>(*injector);

        auto setup = injector->Get<IRaceSetupModel>();
        setup->Init(
            RaceTrackRows::RaceLane({{0, 0}, {300, 0}, {400, 200}, {300, 400}, {0, 400}, {-100, 200}}),
            RaceTrackRows::PowerUps({4, 1, 3, 6, 9, 12, 18, 1009, 1020, 1021, 1036}));
        setup->SetPlayerCarId(0);
        setup->SetNumOfCars(2);
        RaceCarRows::Fill(*account, *gameData, *setup);

        controller = injector->Get<IRaceController>();
        Started = controller->Start();
        stats = injector->Get<IStatsAnimationController>();
        _reader.SetCarCount(2);
        auto cars = injector->Get<IRaceAnimationController>();
        auto projectiles = injector->Get<IRacePowerUpController>();
        auto wall = injector->Get<IRaceEliminationWallAnimationController>();
        for (std::int32_t car = 0; car < 2; ++car)
            cars->HandleAnimationData(Item<AnimationTimeCarVo>(car, 5.0 * car));
        for (std::int32_t shot = 0; shot < 20; ++shot)
        {
            auto missile = Item<AnimationObjectVo>(300 + shot, 2.0 * shot);
            missile->power_up_id = 4;
            missile->car_id = shot % 2;
            projectiles->HandleAnimationData(missile);
        }
        if (powerUpLooks)
        {
            _commands.Bind<PowerUpEffectSignal, race::view::PlayPowerUpEffectSoundCommand>();
            _commands.Bind<PowerUpEffectSignal, race::view::SpawnDroneCommand>();
            auto hook = Item<AnimationObjectVo>(400, 8.0);
            hook->power_up_id = 1009;
            hook->car_id = 0;
            projectiles->HandleAnimationData(hook);
        }
        auto item = Item<EliminationWallAnimationTimeVo>(99, 3.0);
        item->delay = 5.0;
        wall->HandleAnimationData(item);
        // Shield, ghost and sector boost on the player's car; fire, electric field and ice on the other.
        const std::vector<std::pair<std::int32_t, std::uint32_t>> effects{{0, 1},    {0, 3},    {0, 6},
                                                                          {1, 1020}, {1, 1021}, {1, 1036}};
        std::int32_t id = 700;
        for (const auto& [car, powerUp] : effects)
            Hand(json::array({33, car, 0.0, id++, powerUp, true, 0, 1e7, 0, 0, 1 - car, false, 1}));
        // A repair drone beside the player's car, an attack drone beside the other, and the hook's effect.
        if (powerUpLooks)
            for (const auto& [car, powerUp, effectId] :
                 std::vector<std::tuple<std::int32_t, std::uint32_t, std::int32_t>>{
                     {0, 12, 800}, {1, 18, 801}, {1, 1009, 400}})
                Hand(json::array({33, car, 0.0, effectId, powerUp, true, 0, 1e7, 0, 0, 1 - car, false, 1}));
        // The first frames build the car models, launch what is in flight and start the effects.
        engine.StepFrames(3);
        if (powerUpLooks) ShowSectorsAndRings();
    }
    ~RaceWithCarViews()
    {
        controller->Dispose();
        engine.Scenes().UnloadAllNow();
    }

    // The timed events of a frame, due at once: one car's hit points, lower every other frame, and the
    // player's energy.
    void HandDueEvents()
    {
        const std::int32_t car = static_cast<std::int32_t>(_frame % 2);
        const std::int32_t hp = (_frame / 2) % 2 == 0 ? 80 : 70;
        ++_frame;
        Hand(json::array({13, car, 0.0, hp, 100, 1}));
        Hand(json::array({47, 0, 0.0, -1.5}));
    }

    std::shared_ptr<IRaceModel> Model() { return injector->Get<IRaceModel>(); }
    // Sector lines lit and rings running, as the frame with every power-up look shows them.
    std::size_t LitSectors() const { return _litSectors; }
    std::size_t RunningRings() const { return _runningRings; }
    // The effects' particles playing on both cars.
    int PlayingEffects()
    {
        int playing = 0;
        for (const auto& car : Model()->CarAnimationVos())
            if (auto* view = car->View ? car->View->GetComponent<race::view::RaceCarView>() : nullptr)
                for (auto particle :
                     {race::view::CarParticle::SectorBoost, race::view::CarParticle::Burning,
                      race::view::CarParticle::Electrified, race::view::CarParticle::Freezing})
                    playing += view->Particles(particle)->IsPlaying() ? 1 : 0;
        return playing;
    }

    bool Started = false;
    vexa::platform::Engine engine;

private:
    static constexpr std::int32_t TrackScene = 16;

    // The track's sector lines and the HUD's power-up strips as the race scenes build them: two runs of
    // three sections previewed, one lit for each car, and three effects running on each car's strip.
    void ShowSectorsAndRings()
    {
        engine.Scenes().RegisterScene(TrackScene, "Track", &race::view::RaceViewScenes::BuildTrack);
        engine.Scenes().RegisterScene(Scenes::RaceView, "RaceView",
                                      &race::view::RaceViewScenes::BuildRaceView);
        engine.Scenes().LoadScene(TrackScene, vexa::platform::LoadSceneMode::Additive);
        engine.Scenes().LoadScene(Scenes::RaceView, vexa::platform::LoadSceneMode::Additive);
        engine.StepFrames(2);
        if (auto* sectors = engine.FindObjectOfType<race::view::SectionHighlighterView>())
        {
            std::vector<race::view::SectionHighlighterView::SectionRun> runs(2);
            for (std::int32_t section = 0; section < 3; ++section)
            {
                const float x = 100.0f * static_cast<float>(section);
                runs[0].push_back({10, {x, 0.0f, 0.0f}, {x + 100.0f, 0.0f, 0.0f}});
                runs[1].push_back({25, {x, 400.0f, 0.0f}, {x + 100.0f, 400.0f, 0.0f}});
            }
            sectors->CreateHighlighters(runs);
            sectors->PreviewSectors();
            sectors->ActivateSector(10, true, true, false);
            sectors->ActivateSector(25, true, false, false);
            for (const std::int32_t id : {10, 25})
                if (const auto* line = sectors->ActiveLine(id); line && line->GetGameObject().ActiveSelf())
                    ++_litSectors;
        }
        std::int32_t uniqueId = 900;
        for (auto* strip : engine.FindObjectsOfType<race::view::PowerUpActivityWidget>())
            for (int effect = 0; effect < 3; ++effect)
            {
                strip->AddRunning(uniqueId, effect == 2, 1e6f, 0.0f, std::nullopt,
                                  vexa::platform::Color{1.0f, 1.0f, 1.0f, 1.0f}, 1 + effect);
                if (strip->Running(uniqueId++) != nullptr) ++_runningRings;
            }
        engine.StepFrames(3);
    }

    template <typename... TSignals>
    void BindSignals()
    {
        (injector->Bind<TSignals>().ToSingleton(), ...);
    }
    template <typename T>
    static std::shared_ptr<T> Item(std::int32_t id, double idx)
    {
        auto item = std::make_shared<T>();
        item->id = id;
        item->idx = idx;
        // Long enough for every iteration of the benchmark: the items never run out.
        item->time = 1e7;
        item->delta_t = 4e7;
        return item;
    }
    // Read from its frame as the race loop reads it, then handed on.
    void Hand(const json& frame)
    {
        StatsEvent event;
        _bytes = json::to_msgpack(frame);
        if (_frames.Read(_bytes) && _reader.ReadStatsEvent(_frames.Frame(), event))
            stats->HandleCarStatsAnimationData(std::move(event));
    }

    std::shared_ptr<vexa::platform::SoundManager> sound =
        std::make_shared<vexa::platform::SoundManager>(engine);
    std::shared_ptr<RaceAssets> assets = std::make_shared<RaceAssets>();
    std::shared_ptr<AccountModel> account = std::make_shared<AccountModel>();
    std::shared_ptr<GameDataModel> gameData = std::make_shared<GameDataModel>();
    std::shared_ptr<vexa::platform::Injector> injector = std::make_shared<vexa::platform::Injector>();
    vexa::platform::GameObject* root = nullptr;
    std::shared_ptr<IRaceController> controller;
    std::shared_ptr<IStatsAnimationController> stats;
    vexa::platform::CommandBinder _commands{injector};
    std::vector<std::uint8_t> _bytes;
    SocketFrameReader _frames;
    RaceMessageReader _reader;
    long long _frame = 0;
    std::size_t _litSectors = 0;
    std::size_t _runningRings = 0;
};

// The same frame as HeadlessRaceFrame with the car views: its share of the 16.7 ms a frame has should stay
// under 1 %.
void HeadlessRaceFrameWithCarViews(benchmark::State& state)
{
    constexpr double FrameSeconds = 1.0 / 60.0;
    auto previous = vexa::platform::Log::SetSink([](vexa::platform::LogLevel, std::string_view) {});
    {
        RaceWithCarViews race;
        const auto model = race.Model();
        if (!race.Started || model->CarAnimationVos().size() != 2 ||
            model->PowerUpAnimationVos().size() != 20)
            state.SkipWithError("the race did not start with both cars and twenty projectiles");
        if (race.PlayingEffects() != 4) state.SkipWithError("the effects do not run on the cars");
        const auto start = std::chrono::steady_clock::now();
        for (auto _ : state)
        {
            race.HandDueEvents();
            race.engine.Tick(FrameSeconds);
        }
        const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
        benchmark::DoNotOptimize(model->CarAnimationVos()[0]->CurrentT);
        if (state.iterations() > 0)
            state.counters["frame_share_percent"] =
                elapsed.count() / static_cast<double>(state.iterations()) / FrameSeconds * 100.0;
    }
    vexa::platform::Log::SetSink(std::move(previous));
}
BENCHMARK(HeadlessRaceFrameWithCarViews);

// The full frame: the car views, the twenty missiles with their sounds, two drones hopping beside the cars,
// the fixed hook's line rebuilt every frame in the same storage, the sector lines scrolling and the strips'
// rings filling. Under 1 % of the 16.7 ms too.
void HeadlessRaceFrameWithPowerUpLooks(benchmark::State& state)
{
    constexpr double FrameSeconds = 1.0 / 60.0;
    auto previous = vexa::platform::Log::SetSink([](vexa::platform::LogLevel, std::string_view) {});
    {
        RaceWithCarViews race(true);
        const auto model = race.Model();
        const vexa::platform::LineRenderer* line = nullptr;
        if (const auto* hook = race.engine.FindObjectOfType<race::view::GrapplingHookView>())
            line = hook->Line();
        if (!race.Started || model->PowerUpAnimationVos().size() != 21 ||
            race::view::SpawnDroneCommand::ActiveDrones().size() != 2 || line == nullptr ||
            line->PositionCount() == 0)
            state.SkipWithError("the race did not start with its projectiles, drones and hook line");
        if (race.LitSectors() != 2 || race.RunningRings() != 6)
            state.SkipWithError("the sector lines are not lit or the strips' rings do not run");
        const auto start = std::chrono::steady_clock::now();
        for (auto _ : state)
        {
            race.HandDueEvents();
            race.engine.Tick(FrameSeconds);
        }
        const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
        benchmark::DoNotOptimize(model->CarAnimationVos()[0]->CurrentT);
        if (state.iterations() > 0)
            state.counters["frame_share_percent"] =
                elapsed.count() / static_cast<double>(state.iterations()) / FrameSeconds * 100.0;
    }
    vexa::platform::Log::SetSink(std::move(previous));
}
BENCHMARK(HeadlessRaceFrameWithPowerUpLooks);

}  // namespace
