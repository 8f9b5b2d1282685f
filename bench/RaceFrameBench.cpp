// Race frames from bytes to their message objects, handed on to a listener, beside a bare msgpack-cxx unpack
// of the same frames: once through the frame reader alone, once the way a race receives them (the socket
// service checks each frame, then the race's listener decodes it into its class).

#include "data/IRemoteService.h"
#include "data/SocketFrameReader.h"
#include "data/SocketService.h"
#include "platform/core/Log.h"
#include "platform/ioc/Injector.h"
#include "platform/net/FakeWebSocketClientFactory.h"
#include "race/logic/AnimationTimeVos.h"
#include "race/logic/CarStatsVos.h"
#include "race/logic/RaceStateVos.h"

#include <benchmark/benchmark.h>
#include <msgpack.hpp>
#include <nlohmann/json.hpp>

#include <cstdint>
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

}  // namespace
