// Race frames from bytes to where the race takes them, beside a bare msgpack-cxx unpack of the same frames,
// in one run: the frames of the test server's race scenario as its race stream sends them, through the
// frame reader alone, and through the socket service to the real race loop (RaceController) of a race bound
// as the client binds it, with the allocations of a frame counted. And one headless race frame: the
// engine's frame with the race loop playing both cars, twenty projectiles and the wall.
//
// The allocations are counted by this binary's operator new, per thread.

#include "ScratchFolder.h"

#include "data/rows/AccountRows.h"
#include "data/rows/CardRows.h"
#include "data/stores/IEntityModel.h"
#include "data/api/IRemoteService.h"
#include "data/MainSignals.h"
#include "data/rows/RaceRows.h"
#include "data/socket/SocketFrame.h"
#include "data/socket/SocketFrameReader.h"
#include "data/socket/SocketService.h"
#include "data/socket/SocketStateController.h"
#include "framework/assets/AssetTemplates.h"
#include "framework/assets/CarVisualAssets.h"
#include "framework/assets/IAssetManager.h"
#include "framework/behaviours/RoutineRunner.h"
#include "platform/audio/SoundManager.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/ioc/IInstanceProvider.h"
#include "platform/ioc/Injector.h"
#include "platform/net/FakeWebSocketClientFactory.h"
#include "race/logic/messages/AnimationTimeVos.h"
#include "race/logic/messages/CarStatsVos.h"
#include "race/logic/RaceController.h"
#include "race/logic/messages/RaceMessageReader.h"
#include "race/logic/RaceModel.h"
#include "race/logic/track/RaceSetupModel.h"
#include "race/logic/messages/RaceStateVos.h"
#include "race/logic/RaceTime.h"
#include "race/logic/playback/StateAnimationController.h"
#include "race/logic/playback/StatsAnimationController.h"
#include "race/view/CameraController.h"
#include "race/view/RaceAnimationController.h"
#include "race/view/RaceEliminationWallAnimationController.h"
#include "race/view/RacePowerUpController.h"
#include "race/view/RaceAssetsStandIn.h"
#include "testserver/MessagePackCodec.h"
#include "testserver/Scenario.h"

#include <benchmark/benchmark.h>
#include <msgpack.hpp>
#include <nlohmann/json.hpp>

#include <chrono>
#include <cstdlib>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <new>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace
{
// The allocations made so far by the calling thread.
thread_local std::int64_t tAllocations = 0;
}  // namespace

// Every form but the aligned ones, so that no block is freed by a form that did not make it. The compiler
// takes the free of a block made by operator new for a mismatch once both are inlined: here it is none.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
#endif
void* operator new(std::size_t size)
{
    ++tAllocations;
    if (void* block = std::malloc(size == 0 ? 1 : size)) return block;
    throw std::bad_alloc();
}

void* operator new[](std::size_t size) { return ::operator new(size); }

void* operator new(std::size_t size, const std::nothrow_t&) noexcept
{
    ++tAllocations;
    return std::malloc(size == 0 ? 1 : size);
}

void* operator new[](std::size_t size, const std::nothrow_t& nothrow) noexcept
{
    return ::operator new(size, nothrow);
}

void operator delete(void* block) noexcept { std::free(block); }
void operator delete[](void* block) noexcept { std::free(block); }
void operator delete(void* block, std::size_t) noexcept { std::free(block); }
void operator delete[](void* block, std::size_t) noexcept { std::free(block); }
void operator delete(void* block, const std::nothrow_t&) noexcept { std::free(block); }
void operator delete[](void* block, const std::nothrow_t&) noexcept { std::free(block); }
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic pop
#endif

namespace
{
using namespace vexa::game;
using namespace vexa::game::race::logic;
using Bytes = std::vector<std::uint8_t>;
using json = nlohmann::json;

constexpr double AimTimesBareUnpack = 1.5;

// The socket frames of the test server's race scenario, in the order and the encoding the server sends
// them: the scenario's own frame (the socket state), then its race as RaceStream expands it.
std::vector<Bytes> StreamFrames()
{
    std::ifstream file(vexa::bench::SourceFolder() / "testserver/scenarios/race.json");
    const auto scenario = vexa::testserver::Scenario::FromJson(nlohmann::ordered_json::parse(file));
    std::vector<Bytes> frames;
    for (const vexa::testserver::ScenarioFrame& frame : scenario.SocketFrames())
        frames.push_back(vexa::testserver::MessagePackCodec::Encode(frame.Frame));
    return frames;
}

const std::vector<Bytes>& Frames()
{
    static const std::vector<Bytes> frames = StreamFrames();
    return frames;
}

std::int64_t TotalBytes(const std::vector<Bytes>& frames)
{
    std::int64_t total = 0;
    for (const Bytes& frame : frames) total += static_cast<std::int64_t>(frame.size());
    return total;
}

std::size_t MessageTypes(const std::vector<Bytes>& frames)
{
    std::set<std::int64_t> types;
    for (const Bytes& frame : frames) types.insert(json::from_msgpack(frame).at(0).get<std::int64_t>());
    return types.size();
}

void UnpackEach(const std::vector<Bytes>& frames)
{
    for (const Bytes& frame : frames)
    {
        msgpack::object_handle handle =
            msgpack::unpack(reinterpret_cast<const char*>(frame.data()), frame.size());
        benchmark::DoNotOptimize(handle.get().via.array.ptr);
    }
}

void SetThroughput(benchmark::State& state, const std::vector<Bytes>& frames)
{
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(frames.size()));
    state.SetBytesProcessed(state.iterations() * TotalBytes(frames));
    state.counters["frames_per_race"] = static_cast<double>(frames.size());
    state.counters["message_types"] = static_cast<double>(MessageTypes(frames));
}

void BareMsgpackUnpack(benchmark::State& state)
{
    const std::vector<Bytes>& frames = Frames();
    for (auto _ : state) UnpackEach(frames);
    SetThroughput(state, frames);
}
BENCHMARK(BareMsgpackUnpack);

void FrameReaderReadsFrames(benchmark::State& state)
{
    const std::vector<Bytes>& frames = Frames();
    SocketFrameReader reader;
    std::int64_t read = 0;
    for (auto _ : state)
        for (const Bytes& frame : frames) read += reader.Read(frame) ? 1 : 0;
    if (read != state.iterations() * static_cast<std::int64_t>(frames.size()))
        state.SkipWithError("a frame was not read");
    SetThroughput(state, frames);
}
BENCHMARK(FrameReaderReadsFrames);

class HostOnlyRemoteService final : public IRemoteService
{
public:
    const std::string& Host() const override { return _host; }
    bool SetHost(std::string_view) override { return true; }
    std::int32_t Call(std::string_view, CallCompleted, CallFailed, const CallParameters&) override
    {
        return -1;
    }
    void AbortAll() override {}

private:
    std::string _host = "localhost";
};

using race::testing::BindRaceStandIns;
using race::testing::RaceAssets;
using race::testing::RaceCarRows;
using race::testing::RaceTrackRows;

// A race in full flight without a context: the race loop and its controllers bound as the Race context
// binds them, two cars with their vehicles, twenty projectiles and the wall on long timeline items, so
// that every frame plays all of them, and timed events due in every frame.
class RaceInFlight
{
public:
    // `powerUps`: the race's catalogue; `beforeStart` binds what a benchmark adds, before the race loop
    // starts.
    explicit RaceInFlight(const std::vector<std::uint32_t>& powerUps = {4},
                          const std::function<void(vexa::platform::Injector&)>& beforeStart = {})
    {
        RacerAsset::RegisterShaders();
        engine.Scenes().LoadScene(0);
        root = vexa::platform::GameObject::CreateInScene("Race", *engine.Scenes().GetActiveScene());
        sound->RegisterClip(race::view::RaceEliminationWallAnimationController::CountdownSound, 3.0f);
        FillStores();

        BindRaceStandIns(injector, *root, account, gameData, assets, sound);
        injector->Bind<IRoutineRunner>().To<RoutineRunner>().ToSingleton();
        injector->Bind<race::logic::IRaceSetupModel>().To<race::logic::RaceSetupModel>().ToSingleton();
        injector->Bind<race::logic::IRaceModel>().To<race::logic::RaceModel>().ToSingleton();
        injector->Bind<race::logic::IRaceController>().To<race::logic::RaceController>().ToSingleton();
        injector->Bind<race::logic::ICameraController>().To<race::view::CameraController>().ToSingleton();
        injector->Bind<race::logic::IRaceAnimationController>()
            .To<race::view::RaceAnimationController>()
            .ToSingleton();
        injector->Bind<race::logic::IRaceEliminationWallAnimationController>()
            .To<race::view::RaceEliminationWallAnimationController>()
            .ToSingleton();
        injector->Bind<race::logic::IRacePowerUpController>()
            .To<race::view::RacePowerUpController>()
            .ToSingleton();
        injector->Bind<race::logic::IStatsAnimationController>()
            .To<race::logic::StatsAnimationController>()
            .ToSingleton();
        injector->Bind<race::logic::IStateAnimationController>()
            .To<race::logic::StateAnimationController>()
            .ToSingleton();
        BindSignals<race::logic::CarDestroyedSignal, race::logic::FollowTargetSignal,
                    race::logic::EliminationDelaySignal, race::logic::PowerUpEffectSignal,
                    race::logic::PitStopFlagChangedSignal, race::logic::PowerUpEnergyChangedSignal,
                    race::logic::PowerUpSlotChangedSignal, race::logic::UpcomingPowerUpChangedSignal,
                    race::logic::LeaveRaceSignal, race::logic::LatencySignal,
                    race::logic::ConnectivityStatusSignal, race::logic::HpChangedSignal,
                    race::logic::EnergyChangedSignal>();

        auto setup = injector->Get<race::logic::IRaceSetupModel>();
        setup->Init(
            RaceTrackRows::RaceLane({{0, 0}, {300, 0}, {400, 200}, {300, 400}, {0, 400}, {-100, 200}}),
            RaceTrackRows::PowerUps(powerUps));
        setup->SetPlayerCarId(0);
        setup->SetNumOfCars(2);
        RaceCarRows::Fill(*account, *gameData, *setup);
        // One subscription per car: the race loop takes messages about these cars only.
        for (std::uint32_t id : {1u, 2u})
        {
            auto subscription = std::make_shared<RaceSubscriptionEntity>();
            subscription->id = id;
            subscription->car = static_cast<std::int32_t>(id) - 1;
            setup->AddOrUpdate(subscription);
        }

        if (beforeStart) beforeStart(*injector);
        controller = injector->Get<race::logic::IRaceController>();
        Started = controller->Start();
        stats = injector->Get<race::logic::IStatsAnimationController>();
        _reader.SetCarCount(2);
        for (std::int32_t car = 0; car < 2; ++car)
            _dueEvents.emplace_back(static_cast<std::int32_t>(SocketMessageType::StatsHp),
                                    json::to_msgpack(json::array({13, car, 0.0, 80, 100, 1})));
        _dueEvents.emplace_back(static_cast<std::int32_t>(SocketMessageType::StatsEnergyChange),
                                json::to_msgpack(json::array({47, 0, 0.0, -1.5})));
        auto cars = injector->Get<race::logic::IRaceAnimationController>();
        auto projectiles = injector->Get<race::logic::IRacePowerUpController>();
        auto wall = injector->Get<race::logic::IRaceEliminationWallAnimationController>();
        for (std::int32_t car = 0; car < 2; ++car)
            cars->HandleAnimationData(Item<race::logic::AnimationTimeCarVo>(car, 5.0 * car));
        for (std::int32_t shot = 0; shot < 20; ++shot)
        {
            auto missile = Item<race::logic::AnimationObjectVo>(300 + shot, 2.0 * shot);
            missile->power_up_id = 4;
            missile->car_id = shot % 2;
            projectiles->HandleAnimationData(missile);
        }
        auto item = Item<race::logic::EliminationWallAnimationTimeVo>(99, 3.0);
        item->delay = 5.0;
        wall->HandleAnimationData(item);
        // The first frames build the car models and launch what is in flight.
        engine.StepFrames(3);
    }
    ~RaceInFlight()
    {
        controller->Dispose();
        engine.Scenes().UnloadAllNow();
    }

    // The timed events of a busy frame, all due at once: both cars' hit points and the player's energy.
    void HandDueEvents()
    {
        // Decoded as the socket decodes them and read as the race loop reads them, then handed on.
        for (const auto& [type, frame] : _dueEvents)
        {
            race::logic::StatsEvent event;
            if (_frames.Read(frame) && _reader.ReadStatsEvent(_frames.Frame(), event))
                stats->HandleCarStatsAnimationData(std::move(event));
        }
    }

    bool Started = false;
    vexa::platform::Engine engine;
    std::shared_ptr<race::logic::IRaceModel> Model() { return injector->Get<race::logic::IRaceModel>(); }
    vexa::platform::Injector& Injector() { return *injector; }

private:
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
    void FillStores()
    {
        auto config = std::make_shared<RaceConfigEntity>();
        config->id = 1;
        config->sections_per_segment = 10;
        gameData->AddOrUpdate(config);
    }

    std::shared_ptr<vexa::platform::SoundManager> sound =
        std::make_shared<vexa::platform::SoundManager>(engine);
    std::shared_ptr<RaceAssets> assets = std::make_shared<RaceAssets>();
    std::shared_ptr<AccountModel> account = std::make_shared<AccountModel>();
    std::shared_ptr<GameDataModel> gameData = std::make_shared<GameDataModel>();
    std::shared_ptr<vexa::platform::Injector> injector = std::make_shared<vexa::platform::Injector>();
    vexa::platform::GameObject* root = nullptr;
    std::shared_ptr<race::logic::IRaceController> controller;
    std::shared_ptr<race::logic::IStatsAnimationController> stats;
    std::vector<std::pair<std::int32_t, Bytes>> _dueEvents;
    SocketFrameReader _frames;
    race::logic::RaceMessageReader _reader;
};

// One frame of the engine at 60 frames a second, the race loop's step among its routines; a frame has
// 16.7 ms, and the race's share should stay under 1 % of it.
void HeadlessRaceFrame(benchmark::State& state)
{
    constexpr double FrameSeconds = 1.0 / 60.0;
    auto previous = vexa::platform::Log::SetSink([](vexa::platform::LogLevel, std::string_view) {});
    {
        RaceInFlight race;
        const auto model = race.Model();
        if (!race.Started || model->CarAnimationVos().size() != 2 ||
            model->PowerUpAnimationVos().size() != 20)
            state.SkipWithError("the race did not start with both cars and twenty projectiles");
        const float before =
            model->CarAnimationVos()[0]->CurrentT + model->CarAnimationVos()[0]->SegmentIndex;
        const auto start = std::chrono::steady_clock::now();
        for (auto _ : state)
        {
            race.HandDueEvents();
            race.engine.Tick(FrameSeconds);
        }
        const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
        const float after = model->CarAnimationVos()[0]->CurrentT + model->CarAnimationVos()[0]->SegmentIndex;
        if (state.iterations() > 0 && after == before) state.SkipWithError("the cars did not move");
        benchmark::DoNotOptimize(after);
        // The time of a frame over the 16.7 ms a frame has, in percent.
        if (state.iterations() > 0)
            state.counters["frame_share_percent"] =
                elapsed.count() / static_cast<double>(state.iterations()) / FrameSeconds * 100.0;
    }
    vexa::platform::Log::SetSink(std::move(previous));
}
BENCHMARK(HeadlessRaceFrame);

template <typename... TSignals>
void BindSignals(vexa::platform::Injector& injector)
{
    (injector.Bind<TSignals>().ToSingleton(), ...);
}

// The scenario's race through the socket service to the race loop, as the client receives it: the Main
// context's socket-state controller listens first, then the race loop of a race bound as the client binds
// it (the playback of cars, wall and projectiles, the race model, the timed events, the race's signals, and
// a listener on the latency as the HUD's indicator listens). An iteration is the whole race, timed, then a
// bare unpack of its frames, timed apart; between races, untimed, the race clock runs the timed events out
// and the race is reset, so that each race meets what the one before left.
void SocketServiceHandsFramesToTheRaceController(benchmark::State& state)
{
    using Clock = std::chrono::steady_clock;
    using vexa::platform::LogLevel;
    constexpr double FrameSeconds = 1.0 / 60.0;
    const std::vector<Bytes>& frames = Frames();
    const Bytes reset = json::to_msgpack(json::array({static_cast<int>(SocketMessageType::StateRaceReset)}));
    std::vector<std::string> complaints;
    auto previous = vexa::platform::Log::SetSink([&](LogLevel level, std::string_view line) {
        if (level != LogLevel::Info) complaints.emplace_back(line);
    });
    {
        auto factory = std::make_shared<vexa::platform::FakeWebSocketClientFactory>();
        std::shared_ptr<ISocketService> socket;
        std::vector<vexa::platform::SignalConnection> connections;
        bool counting = false;
        std::int64_t before = 0;
        std::int64_t raceLoopAllocations = 0;
        std::int64_t reached = 0;
        std::int32_t latency = -1;
        RaceInFlight race({1, 4, 1001, 1004}, [&](vexa::platform::Injector& injector) {
            if (auto sound = std::dynamic_pointer_cast<vexa::platform::SoundManager>(
                    injector.Get<vexa::platform::ISoundManager>()))
            {
                sound->RegisterClip(RaceController::StartAmbientLoopSound, 10.0f);
                sound->RegisterClip(RaceController::CountdownSound, 3.0f);
            }
            injector.Bind<IRemoteService>().ToValue(std::make_shared<HostOnlyRemoteService>());
            injector.Bind<vexa::platform::IWebSocketClientFactory>().ToValue(factory);
            injector.Bind<ISocketService>().To<SocketService>().ToSingleton();
            BindSignals<ShowLoadingOverlaySignal, RaceResetSignal, RaceStartSignal, EndRaceSignal,
                        RaceCountdownSignal, StartPositionSignal, ShowRaceResultSignal,
                        ShowRaceTutorialStepSignal, PrePoolUsedPowerUpsSignal, PitLaneChangedSignal,
                        EmoticonSignal, UserInfoSignal, HonkSignal, PerkSetupSignal, LapTimeChangedSignal,
                        PositionChangedSignal, PitLaneRepairChangedSignal, PowerUpActivationSignal,
                        BlockPowerUpUsageSignal, PowerUpEffectDurationUpdateSignal, LiftedChangedSignal,
                        BurrowedChangedSignal, EnergyPerSecondChangedSignal, EnergyRechargeRateChangedSignal,
                        LapTokenChangedSignal, PowerUpSegmentInfoChangedSignal, DrivingLaneChangedSignal>(
                injector);
            // The Main context's controller listens from start-up, before any race.
            injector.Bind<SocketStateController>().ToSingleton();
            injector.Get<SocketStateController>();
            socket = injector.Get<ISocketService>();
            connections.push_back(
                socket->OnUpdate().AddListener([&](const SocketFrame&) { before = tAllocations; }));
            connections.push_back(
                injector.Get<LatencySignal>()->AddListener([&](const std::int32_t& ms) { latency = ms; }));
        });
        // After the race loop, which subscribed when it started.
        connections.push_back(socket->OnUpdate().AddListener([&](const SocketFrame&) {
            if (!counting) return;
            raceLoopAllocations += tAllocations - before;
            ++reached;
        }));
        socket->Connect();
        vexa::platform::FakeWebSocketClient& client = *factory->Last();
        client.SetLatency(std::chrono::milliseconds(42));
        client.RaiseOpen();
        const auto betweenRaces = [&] {
            race.engine.Tick(FrameSeconds);
            race.engine.Tick(FrameSeconds);
            client.RaiseMessage(reset);
            race.engine.Tick(4.0);
        };
        // A first race fills the pools and queues the way every later one finds them.
        for (const Bytes& frame : frames) client.RaiseMessage(frame);
        betweenRaces();
        complaints.clear();

        std::int64_t allocations = 0;
        Clock::duration raceTime{};
        Clock::duration bareTime{};
        bool bareFirst = false;
        for (auto _ : state)
        {
            // Every other race is timed before its bare unpack, the rest after it, so that neither meets the
            // caches the other left more often.
            const auto unpackBare = [&] {
                const Clock::time_point start = Clock::now();
                UnpackEach(frames);
                bareTime += Clock::now() - start;
            };
            if (bareFirst) unpackBare();
            counting = true;
            const std::int64_t allocationsBefore = tAllocations;
            const Clock::time_point start = Clock::now();
            for (const Bytes& frame : frames) client.RaiseMessage(frame);
            const Clock::time_point raced = Clock::now();
            allocations += tAllocations - allocationsBefore;
            counting = false;
            raceTime += raced - start;
            state.SetIterationTime(std::chrono::duration<double>(raced - start).count());
            if (!bareFirst) unpackBare();
            bareFirst = !bareFirst;
            betweenRaces();
        }
        const auto perFrame = [&](double total) {
            return state.iterations() > 0 ? total / static_cast<double>(state.iterations() * frames.size())
                                          : 0.0;
        };
        if (!race.Started) state.SkipWithError("the race did not start");
        if (reached != state.iterations() * static_cast<std::int64_t>(frames.size()))
            state.SkipWithError("a frame did not reach the race loop");
        if (!complaints.empty())
            state.SkipWithError(("a frame was not taken: " + complaints.front()).c_str());
        if (latency != 42) state.SkipWithError("the latency was not reported");
        if (bareTime.count() > 0)
            state.counters["x_bare_unpack"] = std::chrono::duration<double>(raceTime).count() /
                                              std::chrono::duration<double>(bareTime).count();
        state.counters["aim_x"] = AimTimesBareUnpack;
        state.counters["bare_unpack_ns"] =
            perFrame(std::chrono::duration<double, std::nano>(bareTime).count());
        state.counters["allocations"] = perFrame(static_cast<double>(allocations));
        state.counters["race_loop_allocations"] = perFrame(static_cast<double>(raceLoopAllocations));
        state.SetLabel("aim: within 1.5x of a bare msgpack-cxx unpack; counters per frame");
        SetThroughput(state, frames);
    }
    vexa::platform::Log::SetSink(std::move(previous));
}
BENCHMARK(SocketServiceHandsFramesToTheRaceController)->UseManualTime();

}  // namespace
