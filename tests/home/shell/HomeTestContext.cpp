#include "home/shell/HomeTestContext.h"

#include "app/contexts/SceneLoader.h"
#include "data/ApplicationState.h"
#include "data/RemoteCommand.h"

namespace vexa::game::home::testing
{

void MainStandInContext::MapBindings()
{
    auto& injector = GetInjector();
    injector.Bind<IRoutineRunner>().To<RoutineRunner>().ToSingleton().CrossContext();
    injector.Bind<contexts::ISceneLoader>().To<contexts::SceneLoader>().ToSingleton().CrossContext();
    injector.Bind<EnterContextSignal>().ToSingleton().CrossContext();
    injector.Bind<ExitContextSignal>().ToSingleton().CrossContext();
    injector.Bind<FinishedExitContextSignal>().ToSingleton().CrossContext();
    injector.Bind<SceneLoadingProgressSignal>().ToSingleton().CrossContext();
    injector.Bind<GoBackSignal>().ToSingleton().CrossContext();
    injector.Bind<ShowActivityIndicatorSignal>().ToSingleton().CrossContext();
    injector.Bind<SetMainViewVisibilitySignal>().ToSingleton().CrossContext();
    injector.Bind<ShowLoadingOverlaySignal>().ToSingleton().CrossContext();
    if (Extend) Extend(injector);
}

HomeFixture::HomeFixture()
{
    ApplicationState::ResetForTests();
    RemoteCommand::ResetForTests();
    Journal::Lines.clear();
    Translator::Configure({});
    Translator::ResetForTests();
}

HomeFixture::~HomeFixture()
{
    home.reset();
    root.reset();
    engine.Scenes().UnloadAllNow();
    MainStandInContext::Extend = {};
    Translator::ResetForTests();
}

void HomeFixture::StartMain()
{
    auto serverModelValue = serverModel;
    auto dialogsValue = dialogs;
    auto overlaysValue = overlays;
    auto extend = MainStandInContext::Extend;
    MainStandInContext::Extend = [=](vexa::platform::Injector& injector) {
        injector.Bind<IServerModel>().ToValue(serverModelValue).CrossContext();
        injector.Bind<IDialogManager>().ToValue(dialogsValue).CrossContext();
        injector.Bind<IOverlayManager>().ToValue(overlaysValue).CrossContext();
        if (extend) extend(injector);
    };
    engine.Scenes().RegisterScene(Scenes::Main, "Main", [](vexa::platform::Scene& scene) {
        vexa::platform::GameObject::CreateInScene("Main", scene)->AddComponent<MainStandInBootstrap>();
    });
    engine.Scenes().RegisterScene(Scenes::Home, "Home", [](vexa::platform::Scene& scene) {
        vexa::platform::GameObject::CreateInScene("Home", scene)->AddComponent<shell::HomeBootstrap>();
    });
    engine.Scenes().LoadScene(Scenes::Main);
    engine.StepFrames(1);
    root = vexa::platform::Context::Root();
    ASSERT_NE(root, nullptr);
}

void HomeFixture::StartHome()
{
    ApplicationState::ActiveContext = ContextType::Main;
    engine.Scenes().LoadSceneAsync(Scenes::Home, vexa::platform::LoadSceneMode::Additive);
    for (int frame = 0; frame < 10 && ApplicationState::ActiveContext != ContextType::Home; ++frame)
        engine.StepFrames(1);
    ASSERT_EQ(ApplicationState::ActiveContext, ContextType::Home);
    home = vexa::platform::Context::Newest();
    ASSERT_NE(home, nullptr);
    ASSERT_NE(home, root);
}

}  // namespace vexa::game::home::testing
