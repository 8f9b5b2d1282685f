// One frame of the game socket, as the socket service reads it: whatever the bytes, the frame reader either
// gives a frame of a known type or refuses the bytes with a reason, and the frame read as the class of its
// type is again either a message of that type or a refusal. The decoded frame then goes where the service
// hands it, to the race loop of a fresh race of two cars, which must take it without letting an exception
// out. Anything else aborts, and libFuzzer keeps the input.

#include "app/contexts/SceneLoader.h"
#include "data/ApplicationState.h"
#include "data/stores/IEntityModel.h"
#include "data/socket/ISocketService.h"
#include "data/MainSignals.h"
#include "data/rows/CardRows.h"
#include "data/MainValueObjects.h"
#include "data/rows/RaceRows.h"
#include "data/socket/SocketFrame.h"
#include "data/socket/SocketFrameReader.h"
#include "data/socket/SocketMessageType.h"
#include "data/socket/SocketMessageVo.h"
#include "framework/views/ModalManagers.h"
#include "framework/behaviours/RoutineRunner.h"
#include "framework/Scenes.h"
#include "framework/localisation/Translator.h"
#include "platform/audio/SoundManager.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/device/DeviceInfo.h"
#include "platform/device/MemoryPreferences.h"
#include "platform/ioc/Context.h"
#include "platform/ioc/ContextView.h"
#include "platform/tween/Tweens.h"
#include "race/logic/messages/AnimationTimeVos.h"
#include "race/logic/messages/CarStatsVos.h"
#include "race/logic/ICameraController.h"
#include "race/logic/IRaceController.h"
#include "race/logic/RaceBootstrap.h"
#include "race/logic/track/RaceSetupModel.h"
#include "race/logic/messages/RaceStateVos.h"
#include "race/logic/RaceTime.h"

#include <any>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace
{

using namespace vexa::game;
using namespace vexa::game::race::logic;
namespace platform = vexa::platform;
using Bytes = ISocketService::Bytes;

[[noreturn]] void Fault(const char* what, std::int32_t code)
{
    std::fprintf(stderr, "%s (message type %d)\n", what, code);
    std::abort();
}

// The types whose frames the client reads as no class of its own.
constexpr std::int32_t TypesWithoutClass[] = {0, 40, 50, 51, 61};

// Every message class of the socket, each for its own type.
template <typename... TMessages>
struct MessageClasses
{
    static int CountFor(SocketMessageType type) { return ((TMessages::MessageType == type ? 1 : 0) + ...); }

    // Reads the frame as the class of its type; false when no class is for it.
    static bool ReadAs(const SocketFrame& frame)
    {
        return ((TMessages::MessageType == frame.Type() && (ReadOne<TMessages>(frame), true)) || ...);
    }

    template <typename T>
    static void ReadOne(const SocketFrame& frame)
    {
        T message{};
        std::string error;
        if (frame.Read(message, error))
        {
            if (message.sm_type != frame.Type())
                Fault("a message read as its class has another type", Code(frame.Type()));
        }
        else if (error.empty())
        {
            Fault("a message refused as its class has no reason", Code(frame.Type()));
        }
    }

    static std::int32_t Code(SocketMessageType type) { return static_cast<std::int32_t>(type); }
};

using EveryMessageClass =
    MessageClasses<AnimationTimeCarVo, AnimationObjectVo, EliminationWallAnimationTimeVo, RaceEndStateVo,
                   TimeSyncStateVo, RaceStartStateVo, RaceCountdownStateVo, PauseStateVo, TutorialStateVo,
                   UsedPowerUpsIdsVo, PowerUpSlotStatsVo, PitStopFlagStatsVo, UpcomingPowerUpStatsVo,
                   PitLaneStatsVo, StartPositionStatsVo, EmoticonStatsVo, UserInfoStatsVo, SignalHornStatsVo,
                   PerkSetupStatsVo, PowerUpEnergyStatsVo, CarFinishedAnimationVo, LapTimeStatsVo, HpStatsVo,
                   PowerUpSegmentInfoStatsVo, PositionStatsVo, PitStopStatsVo, EnergyRechargeRateStatsVo,
                   LapTokenStatsVo, PowerUpActivationStatsVo, PowerUpEffectStatsVo, LiftedStatsVo,
                   CarDestroyedStatsVo, PowerUpSectionInfoStatsVo, PitLaneRepairStatsVo, DrivingLaneStatsVo,
                   EnergyPerSecondStatsVo, BurrowedStatsVo, EnergyChangedStatsVo,
                   PowerUpEffectDurationUpdateVo, SocketStateVo>;

// The race's camera belongs to the presentation, which the race loop does without.
class StillCamera final : public ICameraController
{
public:
    void Init() override {}
    void Update() override {}
    void Dispose() override {}
};

class SilentOverlayManager final : public IOverlayManager
{
public:
    void Show(std::int32_t, platform::GameObject*, bool, std::any, std::function<void()>) override {}
    std::any RetrieveDataForId(std::int32_t) const override { return {}; }
    void CloseAll() override {}
    void Close(const ModalResult&) override {}
    void OnSwitchContext(std::int32_t) override {}
};

// The game socket without a connection: the fuzzer raises its update event as the service would.
class FrameSocket final : public ISocketService
{
public:
    ConnectionEvent& OnClosed() override { return Closed; }
    ConnectionEvent& OnError() override { return Error; }
    ConnectionEvent& OnOpen() override { return Open; }
    UpdateEvent& OnUpdate() override { return Update; }
    std::int32_t Latency() const override { return 40; }
    void Connect() override {}
    void Disconnect() override {}
    void Send(Bytes) override {}

    ConnectionEvent Closed;
    ConnectionEvent Error;
    ConnectionEvent Open;
    UpdateEvent Update;
};

// What the Race context takes from Main, bound across contexts as the Main context binds it.
class FuzzMainContext final : public platform::Context
{
public:
    static inline std::function<void(platform::Injector&)> Extend;

    using Context::Context;

protected:
    void MapBindings() override
    {
        auto& injector = GetInjector();
        injector.Bind<IRoutineRunner>().To<RoutineRunner>().ToSingleton().CrossContext();
        injector.Bind<contexts::ISceneLoader>().To<contexts::SceneLoader>().ToSingleton().CrossContext();
        injector.Bind<EnterContextSignal>().ToSingleton().CrossContext();
        injector.Bind<ExitContextSignal>().ToSingleton().CrossContext();
        injector.Bind<FinishedExitContextSignal>().ToSingleton().CrossContext();
        injector.Bind<ShowLoadingOverlaySignal>().ToSingleton().CrossContext();
        injector.Bind<SwitchContextSignal>().ToSingleton().CrossContext();
        injector.Bind<StartTrainingRaceSignal>().ToSingleton().CrossContext();
        injector.Bind<RaceRewardCollectedSignal>().ToSingleton().CrossContext();
        injector.Bind<ShowFloatingInfoSignal>().ToSingleton().CrossContext();
        Extend(injector);
    }
};

struct FuzzMainBootstrap final : platform::ContextView
{
protected:
    void Start() override { StartContext<FuzzMainContext>(); }
};

std::shared_ptr<RacetrackSegmentEntity> Segment(std::int16_t number, const char* lane, std::int16_t x,
                                                std::int16_t y)
{
    auto segment = std::make_shared<RacetrackSegmentEntity>();
    segment->id = static_cast<std::uint32_t>(number);
    segment->segment_number = number;
    segment->lane = lane;
    segment->handler_x = x;
    segment->handler_y = y;
    return segment;
}

// The power-ups of the race, their effects on the other car among them, so that frames naming them are
// played rather than dropped.
IRaceSetupModel::PowerUps RacePowerUps()
{
    IRaceSetupModel::PowerUps powerUps;
    for (std::uint32_t id :
         {1u, 2u, 4u, 5u, 9u, 13u, 14u, 15u, 16u, 20u, 21u, 23u, 25u, 32u, 33u, 36u, 37u, 38u})
        for (std::uint32_t powerUpId : {id, 1000 + id})
        {
            auto powerUp = std::make_shared<PowerUpEntity>();
            powerUp->id = powerUpId;
            powerUp->power_up_id = powerUpId;
            powerUps.push_back(powerUp);
        }
    return powerUps;
}

// A fresh engine and race per frame, so that no input depends on what an earlier one left in the race: a
// square track with a pit lane, two cars, the player's the first.
void DispatchToRace(const SocketFrame& frame)
{
    const auto code = static_cast<std::int32_t>(frame.Type());
    ApplicationState::ResetForTests();
    Translator::Configure({});
    Translator::ResetForTests();
    RaceTime::StartTime = RaceTime::RunningTime = RaceTime::DeltaTime = 0.0f;
    {
        platform::Engine engine;
        auto socket = std::make_shared<FrameSocket>();
        auto setup = std::make_shared<RaceSetupModel>();
        auto gameData = std::make_shared<GameDataModel>();
        auto config = std::make_shared<RaceConfigEntity>();
        config->id = 1;
        config->sections_per_segment = 50;
        gameData->AddOrUpdate(config);
        for (std::uint32_t id : {1u, 2u})
        {
            auto subscription = std::make_shared<RaceSubscriptionEntity>();
            subscription->id = id;
            subscription->car = static_cast<std::int32_t>(id) - 1;
            setup->AddOrUpdate(subscription);
        }
        auto sound = std::make_shared<platform::SoundManager>(engine);
        FuzzMainContext::Extend = [&](platform::Injector& injector) {
            injector.Bind<platform::ISoundManager>().ToValue(sound).CrossContext();
            injector.Bind<platform::IPreferences>()
                .ToValue(std::make_shared<platform::MemoryPreferences>())
                .CrossContext();
            injector.Bind<platform::DeviceInfo>()
                .ToValue(std::make_shared<platform::DeviceInfo>())
                .CrossContext();
            injector.Bind<ISocketService>().ToValue(socket).CrossContext();
            injector.Bind<IOverlayManager>().ToValue(std::make_shared<SilentOverlayManager>()).CrossContext();
            injector.Bind<IRaceSetupModel>().ToValue(setup).CrossContext();
            injector.Bind<IEntityModel>()
                .ToValue(std::make_shared<AccountModel>())
                .ToName(ModelTypes::Account)
                .CrossContext();
            injector.Bind<IEntityModel>().ToValue(gameData).ToName(ModelTypes::GameData).CrossContext();
        };
        engine.Scenes().RegisterScene(Scenes::Main, "Main", [](platform::Scene& scene) {
            platform::GameObject::CreateInScene("Main", scene)->AddComponent<FuzzMainBootstrap>();
        });
        engine.Scenes().RegisterScene(Scenes::Race, "Race", [](platform::Scene& scene) {
            platform::GameObject::CreateInScene("Race", scene)
                ->AddComponent<RaceBootstrap>([](platform::Injector& injector) {
                    injector.Bind<ICameraController>().To<StillCamera>().ToSingleton();
                });
        });
        engine.Scenes().LoadScene(Scenes::Main);
        engine.StepFrames(1);
        std::shared_ptr<platform::Context> root = platform::Context::Root();
        if (!root) Fault("the Main stand-in did not start", code);
        root->GetInjector().InjectInto(*setup);
        setup->Init({Segment(1, "race", 0, 0), Segment(2, "race", 60, 0), Segment(3, "race", 60, 60),
                     Segment(4, "race", 0, 60), Segment(5, "pit", 200, 0), Segment(6, "pit", 260, 0),
                     Segment(7, "pit", 260, 60), Segment(8, "pit", 200, 60)},
                    RacePowerUps());
        setup->SetPlayerCarId(0);
        ApplicationState::ActiveContext = ContextType::Main;
        engine.Scenes().LoadSceneAsync(Scenes::Race, platform::LoadSceneMode::Additive);
        for (int frame = 0; frame < 10 && ApplicationState::ActiveContext != ContextType::Race; ++frame)
            engine.StepFrames(1);
        std::shared_ptr<platform::Context> race = platform::Context::Newest();
        if (ApplicationState::ActiveContext != ContextType::Race || !race || race == root)
            Fault("the race did not start", code);
        if (!race->GetInjector().Get<IRaceController>()->Start())
            Fault("the race loop gave up its start", code);

        try
        {
            socket->Update.Dispatch(frame);
        }
        catch (const std::exception& error)
        {
            std::fprintf(stderr, "the race loop let an exception out: %s\n", error.what());
            Fault("a frame the reader gave was not taken by the race loop", code);
        }
        // The loop runs on what the frame set: the clock steps and events whose stamps it reaches fire.
        engine.Tick(1.0);
        engine.Tick(1.0);

        race.reset();
        root.reset();
        engine.Scenes().UnloadAllNow();
        FuzzMainContext::Extend = {};
        platform::Tweens::CancelAll();
    }
    Translator::ResetForTests();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    // The race logs every frame it drops; at fuzzing speed that is only noise, unless asked for when looking
    // into one input.
    if (std::getenv("VEXA_FUZZ_LOG") == nullptr)
        platform::Log::SetSink([](platform::LogLevel, std::string_view) {});
    // Every known type has one class, or is one of those read as none.
    for (std::int32_t code = 0; code < 128; ++code)
    {
        if (!IsKnownSocketMessageType(code)) continue;
        int classes = EveryMessageClass::CountFor(static_cast<SocketMessageType>(code));
        for (std::int32_t without : TypesWithoutClass) classes += without == code ? 1 : 0;
        if (classes != 1) Fault("a known message type has no class or more than one", code);
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // One reader for every frame, as the socket service keeps one.
    static SocketFrameReader reader;
    if (!reader.Read(data, size))
    {
        if (reader.Error().empty() || reader.ElementCount() != 0) Fault("a refused frame has no reason", -1);
        return 0;
    }
    const SocketFrame& frame = reader.Frame();
    const auto code = static_cast<std::int32_t>(frame.Type());
    if (!IsKnownSocketMessageType(code) || frame.Elements() == nullptr || frame.ElementCount() == 0)
        Fault("a frame the reader gave is no message", code);
    SocketMessageVo base;
    std::string error;
    if (!frame.Read(base, error) || base.sm_type != frame.Type())
        Fault("a frame the reader gave does not read as its base message", code);
    EveryMessageClass::ReadAs(frame);

    DispatchToRace(frame);
    return 0;
}
