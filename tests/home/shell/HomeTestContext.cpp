/*
 * Starts and stops the two contexts the Home tests run on. The constructor resets static state an
 * earlier test may have left, StartMain brings up the root, and StartHome needs that root to load
 * Home on top. The destructor stops both contexts while the engine member is still alive.
 */
#include "home/shell/HomeTestContext.h"

#include "app/MainStandIn.h"
#include "data/ApplicationState.h"
#include "data/api/RemoteCommand.h"

namespace vexa::game::home::testing
{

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
    vexa::game::testing::StopMainStandIn(engine, root, home);
    Translator::ResetForTests();
}

void HomeFixture::StartMain()
{
    auto serverModelValue = serverModel;
    auto dialogsValue = dialogs;
    auto overlaysValue = overlays;
    // Captures copies of the shared pointers and of extendRoot as it is now. The test's own
    // bindings run last, after the common ones, and an empty function is skipped.
    auto extend = [=, testExtend = extendRoot](vexa::platform::Injector& injector) {
        injector.Bind<SceneLoadingProgressSignal>().ToSingleton().CrossContext();
        injector.Bind<GoBackSignal>().ToSingleton().CrossContext();
        injector.Bind<ShowActivityIndicatorSignal>().ToSingleton().CrossContext();
        injector.Bind<SetMainViewVisibilitySignal>().ToSingleton().CrossContext();
        injector.Bind<IServerModel>().ToValue(serverModelValue).CrossContext();
        injector.Bind<IDialogManager>().ToValue(dialogsValue).CrossContext();
        injector.Bind<IOverlayManager>().ToValue(overlaysValue).CrossContext();
        if (testExtend) testExtend(injector);
    };
    ASSERT_NO_FATAL_FAILURE(vexa::game::testing::StartMainStandIn(
        engine, extend, Scenes::Home, "Home",
        [bindings = areaBindings](vexa::platform::Scene& scene) {
            vexa::platform::GameObject::CreateInScene("Home", scene)
                ->AddComponent<shell::HomeBootstrap>(bindings);
        },
        root));
}

void HomeFixture::StartHome()
{
    // The fatal-failure check makes a failure inside the helper end this method as well.
    ASSERT_NO_FATAL_FAILURE(
        vexa::game::testing::StartAreaScene(engine, Scenes::Home, ContextType::Home, root, home));
}

}  // namespace vexa::game::home::testing
