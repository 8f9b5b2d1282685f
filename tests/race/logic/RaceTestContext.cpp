#include "race/logic/RaceTestContext.h"

#include "app/contexts/SceneLoader.h"
#include "data/ApplicationState.h"
#include "framework/RoutineRunner.h"
#include "framework/Scenes.h"
#include "framework/Translator.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/ioc/ContextView.h"
#include "platform/tween/Tweens.h"
#include "race/logic/RaceBootstrap.h"
#include "race/logic/RaceTime.h"

namespace vexa::game::race::testing
{
namespace
{
class MainStandInContext final : public vexa::platform::Context
{
public:
    static inline std::function<void(vexa::platform::Injector&)> Extend;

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
        if (Extend) Extend(injector);
    }
};

class MainStandInBootstrap final : public vexa::platform::ContextView
{
protected:
    void Start() override { StartContext<MainStandInContext>(); }
};
}  // namespace

RaceFixture::RaceFixture()
{
    ApplicationState::ResetForTests();
    Journal::Lines.clear();
    Translator::Configure({});
    Translator::ResetForTests();
    logic::RaceTime::StartTime = logic::RaceTime::RunningTime = logic::RaceTime::DeltaTime = 0.0f;
}

RaceFixture::~RaceFixture()
{
    connections.clear();
    race.reset();
    root.reset();
    engine.Scenes().UnloadAllNow();
    vexa::platform::Tweens::CancelAll();
    MainStandInContext::Extend = {};
    Translator::ResetForTests();
}

void RaceFixture::StartMain()
{
    MainStandInContext::Extend = [this](vexa::platform::Injector& injector) {
        injector.Bind<vexa::platform::ISoundManager>().ToValue(sound).CrossContext();
        injector.Bind<vexa::platform::IPreferences>().ToValue(preferences).CrossContext();
        injector.Bind<vexa::platform::DeviceInfo>().ToValue(device).CrossContext();
        injector.Bind<ISocketService>().ToValue(socket).CrossContext();
        injector.Bind<IOverlayManager>().ToValue(overlays).CrossContext();
        injector.Bind<logic::IRaceSetupModel>().ToValue(setup).CrossContext();
        injector.Bind<IEntityModel>().ToValue(account).ToName(ModelTypes::Account).CrossContext();
        injector.Bind<IEntityModel>().ToValue(gameData).ToName(ModelTypes::GameData).CrossContext();
        if (extendRoot) extendRoot(injector);
    };
    engine.Scenes().RegisterScene(Scenes::Main, "Main", [](vexa::platform::Scene& scene) {
        vexa::platform::GameObject::CreateInScene("Main", scene)->AddComponent<MainStandInBootstrap>();
    });
    engine.Scenes().RegisterScene(Scenes::Race, "Race", [this](vexa::platform::Scene& scene) {
        vexa::platform::GameObject::CreateInScene("Race", scene)
            ->AddComponent<logic::RaceBootstrap>([this](vexa::platform::Injector& injector) {
                injector.Bind<logic::ICameraController>().To<StillCamera>().ToSingleton();
                if (extendRace) extendRace(injector);
            });
    });
    engine.Scenes().LoadScene(Scenes::Main);
    engine.StepFrames(1);
    root = vexa::platform::Context::Root();
    ASSERT_NE(root, nullptr);
}

void RaceFixture::StartRace()
{
    ApplicationState::ActiveContext = ContextType::Main;
    engine.Scenes().LoadSceneAsync(Scenes::Race, vexa::platform::LoadSceneMode::Additive);
    for (int frame = 0; frame < 10 && ApplicationState::ActiveContext != ContextType::Race; ++frame)
        engine.StepFrames(1);
    ASSERT_EQ(ApplicationState::ActiveContext, ContextType::Race);
    race = vexa::platform::Context::Newest();
    ASSERT_NE(race, nullptr);
    ASSERT_NE(race, root);
}

}  // namespace vexa::game::race::testing
