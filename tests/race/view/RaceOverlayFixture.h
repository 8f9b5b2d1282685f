#pragma once

// The overlays around a race (versus and results) as the Main context shows them: a context that scans the
// Main context's race view declarations and binds stand-ins of what their mediators take from Main, and the
// overlay scenes built in code, loaded the way the overlay manager loads them.

#include "app/AppTestSupport.h"
#include "data/IUiAnimationController.h"
#include "data/MainSignals.h"
#include "data/stores/IEntityModel.h"
#include "data/stores/ServerModel.h"
#include "data/stores/TeamModel.h"
#include "framework/Scenes.h"
#include "framework/localisation/Translator.h"
#include "framework/views/ModalManagers.h"
#include "platform/audio/SoundManager.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/device/DeviceInfo.h"
#include "platform/ioc/Context.h"
#include "platform/ioc/ContextView.h"
#include "platform/ioc/SignalBase.h"
#include "platform/tween/Tweens.h"
#include "race/logic/track/RaceSetupModel.h"
#include "race/view/RaceAssetsStandIn.h"
#include "race/view/RaceOverlayScenes.h"

#include <gtest/gtest.h>

#include <any>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace vexa::game::race::testing
{

// Holds each overlay's data by scene and records closes.
class OverlayDataManager final : public IOverlayManager
{
public:
    void Show(std::int32_t, vexa::platform::GameObject*, bool, std::any, std::function<void()>) override {}
    // An id without data gives an empty any, the same as a scene opened with the default argument
    // of Open.
    std::any RetrieveDataForId(std::int32_t sceneId) const override
    {
        const auto found = Data.find(sceneId);
        return found != Data.end() ? found->second : std::any{};
    }
    void CloseAll() override {}
    // Counts the request and leaves the scene loaded, so a test can still inspect the view; the
    // fixture's own Close is what unloads it.
    void Close(const ModalResult&) override { ++Closes; }
    void OnSwitchContext(std::int32_t) override {}

    std::map<std::int32_t, std::any> Data;
    int Closes = 0;
};

// Counts the blocks and releases of the reward animations and hands out the pairs a test sets.
class CountingAnimations final : public IUiAnimationController
{
public:
    void BlockAnimationForAllTypes() override { ++Blocks; }
    void UnblockAnimationForAllTypes() override { ++Unblocks; }
    void BlockAnimationForType(std::span<const UiAnimationTypes>) override {}
    void UnblockAnimationForType(std::span<const UiAnimationTypes>) override {}
    void Clear() override {}
    // A type the test has not set gives a default-constructed pair rather than an error.
    UiAnimationVo GetData(UiAnimationTypes type) const override
    {
        const auto found = Pairs.find(type);
        return found != Pairs.end() ? found->second : UiAnimationVo{};
    }
    void OnEntityChanged(UiAnimationTypes, EntityPtr) override {}
    void OnMultiEntityChanged(UiAnimationTypes, EntityPtr) override {}

    int Blocks = 0;
    int Unblocks = 0;
    std::map<UiAnimationTypes, UiAnimationVo> Pairs;
};

// Server time = a fixed start plus the engine's scaled time.
class EngineServerClock final : public IServerModel
{
public:
    static DateTime Start() { return DateTime::FromUnixMilliseconds(1714564800000); }
    TimeSpan ServerSyncOffset() const override { return {}; }
    // Offsets and updates are ignored, so nothing but the engine's time moves this clock and a
    // test's timings stay repeatable.
    void SetServerSyncOffset(TimeSpan) override {}
    void Update(DateTime) override {}
    DateTime GetTime() const override
    {
        auto* engine = vexa::platform::Engine::TryCurrent();
        const double seconds = engine ? engine->GetTimeState().time : 0.0;
        // Converts engine seconds to ticks, so half a second adds half of TicksPerSecond; the cast
        // drops any fraction of a tick. Without a current engine the result is Start() itself.
        return Start() + TimeSpan{static_cast<std::int64_t>(seconds * TimeSpan::TicksPerSecond)};
    }
};

// What the overlays' mediators take from Main.
struct OverlayServices
{
    std::shared_ptr<AccountModel> Account = std::make_shared<AccountModel>();
    std::shared_ptr<GameDataModel> GameData = std::make_shared<GameDataModel>();
    std::shared_ptr<TeamModel> Team = std::make_shared<TeamModel>();
    std::shared_ptr<logic::RaceSetupModel> Setup = std::make_shared<logic::RaceSetupModel>();
    std::shared_ptr<RaceAssets> Assets = std::make_shared<RaceAssets>();
    std::shared_ptr<OverlayDataManager> Overlays = std::make_shared<OverlayDataManager>();
    std::shared_ptr<CountingAnimations> Animations = std::make_shared<CountingAnimations>();
    std::shared_ptr<EngineServerClock> Clock = std::make_shared<EngineServerClock>();
    std::shared_ptr<vexa::platform::DeviceInfo> Device = std::make_shared<vexa::platform::DeviceInfo>();
    // Left empty because the sound manager needs an engine; the fixture creates it before it
    // publishes the services.
    std::shared_ptr<vexa::platform::SoundManager> Sound;
};

class OverlayContext final : public vexa::platform::Context
{
public:
    // The context is created by its view inside a loading scene, where the fixture cannot hand it
    // arguments, so the services arrive through this static. It does not own them, and being
    // shared it serves one fixture at a time.
    static inline OverlayServices* Services = nullptr;

    using Context::Context;

protected:
    // Dereferences Services without a check, so the pointer must be set before the Main scene
    // starts this context.
    void MapBindings() override
    {
        Scan("VEXA.Game.Main.Race.View");
        auto& injector = GetInjector();
        // Account and game data are bound to the same interface, so the name is what tells the two
        // stores apart.
        injector.Bind<IEntityModel>().ToValue(Services->Account).ToName(ModelTypes::Account);
        injector.Bind<IEntityModel>().ToValue(Services->GameData).ToName(ModelTypes::GameData);
        injector.Bind<ITeamModel>().ToValue(Services->Team).ToName(ModelTypes::Team);
        injector.Bind<logic::IRaceSetupModel>().ToValue(Services->Setup);
        injector.Bind<IAssetManager>().ToValue(std::static_pointer_cast<IAssetManager>(Services->Assets));
        injector.Bind<IOverlayManager>().ToValue(Services->Overlays);
        injector.Bind<IUiAnimationController>().ToValue(Services->Animations);
        injector.Bind<IServerModel>().ToValue(Services->Clock);
        injector.Bind<vexa::platform::DeviceInfo>().ToValue(Services->Device);
        injector.Bind<vexa::platform::ISoundManager>().ToValue(Services->Sound);
        // Singletons, so a test that listens or dispatches through Main() reaches the same signal
        // object as the mediators.
        injector.Bind<SwitchContextSignal>().ToSingleton();
        injector.Bind<CollectRaceRewardSignal>().ToSingleton();
        injector.Bind<RaceRewardCollectedSignal>().ToSingleton();
        injector.Bind<RequestRematchSignal>().ToSingleton();
        injector.Bind<OpponentRematchRequestSignal>().ToSingleton();
        injector.Bind<UserConfigNotificationSignal>().ToSingleton();
    }
};

// Bridges the scene and the context: the engine calls Start on this component, and that creates
// OverlayContext.
class OverlayContextView final : public vexa::platform::ContextView
{
protected:
    void Start() override { StartContext<OverlayContext>(); }
};

class RaceOverlayFixture : public ::testing::Test
{
protected:
    RaceOverlayFixture()
    {
        // Clears static translator state left by an earlier test; the destructor does the same for
        // the next one.
        Translator::ResetForTests();
        Translator::Sources texts;
        texts.languageBundle = vexa::game::testing::SourceFolder() / "assets/AssetBundles/language";
        Translator::Configure(texts);
        RacerAsset::RegisterShaders();
        // Must precede the scene load, since MapBindings copies this pointer into the injector.
        services.Sound = std::make_shared<vexa::platform::SoundManager>(engine);
        OverlayContext::Services = &services;
        // Installed before the scene is loaded so that errors raised while the context starts are
        // collected as well.
        _previousSink =
            vexa::platform::Log::SetSink([this](vexa::platform::LogLevel level, std::string_view line) {
                if (level == vexa::platform::LogLevel::Error) errors.emplace_back(line);
            });
        // The builder is only stored here and runs at LoadScene below.
        engine.Scenes().RegisterScene(Scenes::Main, "Main", [](vexa::platform::Scene& scene) {
            vexa::platform::GameObject::CreateInScene("Main", scene)->AddComponent<OverlayContextView>();
        });
        view::RaceOverlayScenes::Register(engine.Scenes());
        engine.Scenes().LoadScene(Scenes::Main);
        // One frame lets the context view's Start run; the root context is read after that.
        engine.StepFrames(1);
        context = vexa::platform::Context::Root();
    }
    ~RaceOverlayFixture() override
    {
        // Teardown goes from the users to what they use: connections and the context reference
        // first, then the scenes while Services is still set, then tweens and sound. The engine is
        // a member and outlives this body.
        connections.clear();
        context.reset();
        engine.Scenes().UnloadAllNow();
        vexa::platform::Tweens::CancelAll();
        services.Sound.reset();
        OverlayContext::Services = nullptr;
        // The installed sink captures this fixture, so it has to be replaced before the fixture is
        // gone.
        vexa::platform::Log::SetSink(std::move(_previousSink));
        Translator::ResetForTests();
    }

    vexa::platform::Injector& Main() { return context->GetInjector(); }
    // Loads an overlay scene the way the overlay manager does and steps until its views have registered.
    template <typename TView>
    TView* Open(std::int32_t sceneId, std::any data = {})
    {
        // Stored before the load because mediators ask for it while the scene comes up. It
        // replaces data from an earlier Open of the same scene.
        services.Overlays->Data[sceneId] = std::move(data);
        engine.Scenes().LoadSceneAsync(sceneId, vexa::platform::LoadSceneMode::Additive);
        engine.StepFrames(3);
        // Null if no such view exists after the three frames, so a test should check the result
        // before using it.
        return engine.FindObjectOfType<TView>();
    }
    // The overlay's data stays in the manager's map after the scene has gone, until the next Open
    // of that scene overwrites it.
    void Close(std::int32_t sceneId)
    {
        engine.Scenes().UnloadSceneAsync(sceneId);
        engine.StepFrames(3);
    }
    const LanguageAsset& Texts() const { return Translator::GetTranslation(); }
    // Every effect the sound manager started, in order.
    std::vector<std::string> EffectsStarted() const
    {
        std::vector<std::string> names;
        for (const auto& event : services.Sound->Events())
            if (event.Kind == vexa::platform::SoundEventKind::EffectStarted) names.push_back(event.Name);
        return names;
    }

    // Declared before the services, so it is destroyed after them.
    vexa::platform::Engine engine;
    OverlayServices services;
    std::shared_ptr<vexa::platform::Context> context;
    // Filled by the log sink; the fixture does not check it, so a test that cares must look at it.
    std::vector<std::string> errors;
    std::vector<vexa::platform::SignalConnection> connections;

private:
    vexa::platform::Log::Sink _previousSink;
};

}  // namespace vexa::game::race::testing
