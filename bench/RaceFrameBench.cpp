// Race frames from bytes to their message objects, handed on to a listener, beside a bare msgpack-cxx unpack
// of the same frames: once through the frame reader alone, once the way a race receives them (the socket
// service checks each frame, then the race's listener decodes it into its class). And one headless race
// frame: the engine's frame with the race loop playing both cars, twenty projectiles and the wall.

#include "data/rows/AccountRows.h"
#include "data/rows/CardRows.h"
#include "data/stores/IEntityModel.h"
#include "data/api/IRemoteService.h"
#include "data/rows/RaceRows.h"
#include "data/socket/SocketFrameReader.h"
#include "data/socket/SocketService.h"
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

#include <benchmark/benchmark.h>
#include <msgpack.hpp>
#include <nlohmann/json.hpp>

#include <chrono>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace
{
using namespace vexa::game;
using namespace vexa::game::race::logic;
using Bytes = std::vector<std::uint8_t>;
using json = nlohmann::json;

// One second or so of a two-car race: timelines of both cars, projectiles, the wall, clock syncs and the
// stats of both cars, with stamps and positions that need float 64.
std::vector<Bytes> RaceFrames()
{
    std::vector<json> frames;
    for (int step = 0; step < 20; ++step)
    {
        const double stamp = 12.0 + step * 0.0731;
        for (int car = 0; car < 2; ++car)
        {
            frames.push_back(json::array({1, car, stamp, 0, 140.123456 + step, 0.2517, 3.33333}));
            frames.push_back(json::array({13, car, stamp + 0.01, 80 - step, 100, 1}));
            frames.push_back(json::array({5, car, stamp + 0.02, 2.718281828}));
        }
        if (step % 2 == 0)
            frames.push_back(json::array({2, 300 + step, stamp, 0, 151.77, 0.25, 6.5, 7, step % 2}));
        if (step % 4 == 0) frames.push_back(json::array({15, stamp - 0.05}));
        if (step % 4 == 1) frames.push_back(json::array({18, step % 2, stamp, 1 + step % 2}));
        if (step % 5 == 0)
        {
            frames.push_back(json::array({32, 1, stamp, 500 + step, 7, 0.35, false, false, 3}));
            frames.push_back(
                json::array({33, 0, stamp + 0.35, 500 + step, 1007, true, 2, 1.5, 0, 0, 1, false, 3}));
            frames.push_back(json::array({64, 0, stamp + 0.4, 500 + step, 1.25}));
        }
        if (step % 5 == 2) frames.push_back(json::array({6, 0, step % 3, 7 + step, 0}));
        if (step % 5 == 3) frames.push_back(json::array({19, 0, 21}));
        if (step % 5 == 4) frames.push_back(json::array({47, 0, stamp, -1.5}));
        if (step % 10 == 0) frames.push_back(json::array({3, 99, stamp, 0, 12.5, 1.0, 0.8, true, 4.25}));
        if (step % 10 == 7) frames.push_back(json::array({43, 1, stamp, 2}));
    }
    frames.push_back(json::array({42, 1, "Opponent Name", 2140}));
    frames.push_back(json::array({63, json::array({7, 9, 21, 1007, 1009})}));

    std::vector<Bytes> bytes;
    for (const json& frame : frames) bytes.push_back(json::to_msgpack(frame));
    return bytes;
}

// Stands for the race: takes every decoded message.
struct Sink
{
    double Stamps = 0;
    std::int64_t Count = 0;

    template <typename T>
    void Take(const T& message)
    {
        ++Count;
        if constexpr (requires { message.stamp; }) Stamps += message.stamp;
    }
};

template <typename T>
void DecodeInto(SocketFrameReader& reader, const Bytes& bytes, Sink& sink)
{
    T message;
    if (reader.ReadMessage(bytes, message)) sink.Take(message);
}

// What the race's listener does with each frame: decode it into the class of its type and hand it on.
void HandOn(SocketFrameReader& reader, SocketMessageType type, const Bytes& bytes, Sink& sink)
{
    switch (type)
    {
        case SocketMessageType::AnimationCar: return DecodeInto<AnimationTimeCarVo>(reader, bytes, sink);
        case SocketMessageType::AnimationObject: return DecodeInto<AnimationObjectVo>(reader, bytes, sink);
        case SocketMessageType::AnimationWall:
            return DecodeInto<EliminationWallAnimationTimeVo>(reader, bytes, sink);
        case SocketMessageType::StateTimeSync: return DecodeInto<TimeSyncStateVo>(reader, bytes, sink);
        case SocketMessageType::StatsHp: return DecodeInto<HpStatsVo>(reader, bytes, sink);
        case SocketMessageType::StatsPowerUpEnergy:
            return DecodeInto<PowerUpEnergyStatsVo>(reader, bytes, sink);
        case SocketMessageType::StatsPosition: return DecodeInto<PositionStatsVo>(reader, bytes, sink);
        case SocketMessageType::StatsPowerUpActivation:
            return DecodeInto<PowerUpActivationStatsVo>(reader, bytes, sink);
        case SocketMessageType::StatsPowerUpEffect:
            return DecodeInto<PowerUpEffectStatsVo>(reader, bytes, sink);
        case SocketMessageType::StatsPowerUpEffectDurationUpdate:
            return DecodeInto<PowerUpEffectDurationUpdateVo>(reader, bytes, sink);
        case SocketMessageType::StatsPowerUpSlot: return DecodeInto<PowerUpSlotStatsVo>(reader, bytes, sink);
        case SocketMessageType::StatsUpcomingPowerUp:
            return DecodeInto<UpcomingPowerUpStatsVo>(reader, bytes, sink);
        case SocketMessageType::StatsEnergyChange:
            return DecodeInto<EnergyChangedStatsVo>(reader, bytes, sink);
        case SocketMessageType::StatsDrivingLane: return DecodeInto<DrivingLaneStatsVo>(reader, bytes, sink);
        case SocketMessageType::StatsUserInfo: return DecodeInto<UserInfoStatsVo>(reader, bytes, sink);
        case SocketMessageType::StateUsedPowerUpsIds:
            return DecodeInto<UsedPowerUpsIdsVo>(reader, bytes, sink);
        default: return;
    }
}

std::int64_t TotalBytes(const std::vector<Bytes>& frames)
{
    std::int64_t total = 0;
    for (const Bytes& frame : frames) total += static_cast<std::int64_t>(frame.size());
    return total;
}

void BareMsgpackUnpack(benchmark::State& state)
{
    const std::vector<Bytes> frames = RaceFrames();
    for (auto _ : state)
    {
        for (const Bytes& frame : frames)
        {
            msgpack::object_handle handle =
                msgpack::unpack(reinterpret_cast<const char*>(frame.data()), frame.size());
            benchmark::DoNotOptimize(handle.get().via.array.ptr);
        }
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(frames.size()));
    state.SetBytesProcessed(state.iterations() * TotalBytes(frames));
}
BENCHMARK(BareMsgpackUnpack);

void FrameReaderDecodesIntoMessages(benchmark::State& state)
{
    const std::vector<Bytes> frames = RaceFrames();
    SocketFrameReader reader;
    Sink sink;
    for (auto _ : state)
    {
        for (const Bytes& frame : frames)
        {
            if (reader.Read(frame)) HandOn(reader, reader.Type(), frame, sink);
        }
    }
    benchmark::DoNotOptimize(sink.Stamps);
    if (sink.Count != state.iterations() * static_cast<std::int64_t>(frames.size()))
        state.SkipWithError("a frame was not decoded");
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(frames.size()));
    state.SetBytesProcessed(state.iterations() * TotalBytes(frames));
}
BENCHMARK(FrameReaderDecodesIntoMessages);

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

void SocketServiceHandsFramesToTheRace(benchmark::State& state)
{
    const std::vector<Bytes> frames = RaceFrames();
    auto injector = std::make_shared<vexa::platform::Injector>();
    auto factory = std::make_shared<vexa::platform::FakeWebSocketClientFactory>();
    injector->Bind<IRemoteService>().ToValue(std::make_shared<HostOnlyRemoteService>());
    injector->Bind<vexa::platform::IWebSocketClientFactory>().ToValue(factory);
    injector->Bind<ISocketService>().To<SocketService>().ToSingleton();
    auto socket = injector->Get<ISocketService>();
    SocketFrameReader raceReader;
    Sink sink;
    auto connection = socket->OnUpdate().AddListener(
        [&](SocketMessageType type, const Bytes& bytes) { HandOn(raceReader, type, bytes, sink); });
    socket->Connect();
    vexa::platform::FakeWebSocketClient& client = *factory->Last();
    client.RaiseOpen();
    for (auto _ : state)
    {
        for (const Bytes& frame : frames) client.RaiseMessage(frame);
    }
    benchmark::DoNotOptimize(sink.Stamps);
    if (sink.Count != state.iterations() * static_cast<std::int64_t>(frames.size()))
        state.SkipWithError("a frame was not handed on");
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(frames.size()));
    state.SetBytesProcessed(state.iterations() * TotalBytes(frames));
}
BENCHMARK(SocketServiceHandsFramesToTheRace);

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
    RaceInFlight()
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
            RaceTrackRows::PowerUps({4}));
        setup->SetPlayerCarId(0);
        setup->SetNumOfCars(2);
        RaceCarRows::Fill(*account, *gameData, *setup);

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
        // Read from their frames as the race loop reads them, then handed on.
        for (const auto& [type, frame] : _dueEvents)
        {
            race::logic::StatsEvent event;
            if (_reader.ReadStatsEvent(static_cast<SocketMessageType>(type), frame, event))
                stats->HandleCarStatsAnimationData(std::move(event));
        }
    }

    bool Started = false;
    vexa::platform::Engine engine;
    std::shared_ptr<race::logic::IRaceModel> Model() { return injector->Get<race::logic::IRaceModel>(); }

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

}  // namespace
