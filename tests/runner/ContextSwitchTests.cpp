/*
 * Drives the context controller and the scene loader on a real engine whose scenes hold little
 * more than a bootstrap and a probe. A SwitchContextSignal sent from the root context starts each
 * switch; modal managers, probes and signal listeners write what happens into one shared Journal,
 * and the tests compare its lines in order. The Main scene has to be loaded and stepped first,
 * since it creates the root context that everything else is taken from. Covered are the order of a
 * switch, queued requests, switches that are abandoned, Home's frame rate and the moving of scene
 * roots.
 */
#include "app/AppTestSupport.h"

#include "app/contexts/ContextController.h"
#include "app/contexts/EnterContextCommand.h"
#include "app/contexts/ExitContextCommand.h"
#include "home/shell/HomeBootstrap.h"
#include "app/contexts/SceneLoader.h"
#include "app/contexts/SwitchContextCommand.h"
#include "data/ApplicationState.h"
#include "data/MainSignals.h"
#include "framework/behaviours/RoutineRunner.h"
#include "framework/Scenes.h"
#include "platform/audio/SoundManager.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/RectTransform.h"
#include "platform/core/Scene.h"
#include "platform/core/EngineTime.h"
#include "platform/device/MemoryPreferences.h"
#include "platform/ioc/Ioc.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace vexa::game
{
namespace
{
using namespace vexa::platform;
using ::testing::ElementsAre;
using testing::ErrorLines;
using testing::Journal;
using testing::SceneProbe;

// Objects that the fixture and the root context share. The context binds these very instances, so
// a test can change a preference or read the records of a manager that the code under test is
// using.
struct SwitchServices
{
    std::shared_ptr<testing::RecordingDialogManager> Dialogs =
        std::make_shared<testing::RecordingDialogManager>();
    std::shared_ptr<testing::RecordingOverlayManager> Overlays =
        std::make_shared<testing::RecordingOverlayManager>();
    std::shared_ptr<testing::RecordingPopupManager> Popups =
        std::make_shared<testing::RecordingPopupManager>();
    std::shared_ptr<MemoryPreferences> Preferences = std::make_shared<MemoryPreferences>();
    // Has no default, because a SoundManager is built on the engine. SetUp fills it in before the
    // Main scene is loaded and MapBindings binds it.
    std::shared_ptr<ISoundManager> Sound;
};

// The part of the Main context that context switching uses.
class SwitchRootContext : public Context
{
public:
    SwitchRootContext(ContextView& view, std::shared_ptr<SwitchServices> services)
        : Context(view)
        , _services(std::move(services))
    {
    }

protected:
    // The signals and services are bound across contexts so that Home and Login, which run in
    // contexts of their own, share them with the root. The controller is bound for the root alone,
    // and the fixture asks the root's injector for it.
    void MapBindings() override
    {
        Commands().Bind<SwitchContextSignal, contexts::SwitchContextCommand>(CommandOptions::CrossContext);
        auto& injector = GetInjector();
        injector.Bind<EnterContextSignal>().ToSingleton().CrossContext();
        injector.Bind<ExitContextSignal>().ToSingleton().CrossContext();
        injector.Bind<FinishedExitContextSignal>().ToSingleton().CrossContext();
        injector.Bind<SceneLoadingProgressSignal>().ToSingleton().CrossContext();
        injector.Bind<ShowLoadingOverlaySignal>().ToSingleton().CrossContext();
        injector.Bind<RestartAppSignal>().ToSingleton().CrossContext();
        injector.Bind<contexts::ContextController>().ToSingleton();
        injector.Bind<IRoutineRunner>().To<RoutineRunner>().ToSingleton().CrossContext();
        injector.Bind<contexts::ISceneLoader>().To<contexts::SceneLoader>().ToSingleton().CrossContext();
        injector.Bind<ISoundManager>().ToValue(_services->Sound).CrossContext();
        injector.Bind<IDialogManager>().ToValue(_services->Dialogs).CrossContext();
        injector.Bind<IOverlayManager>().ToValue(_services->Overlays).CrossContext();
        injector.Bind<IPopupManager>().ToValue(_services->Popups).CrossContext();
        injector.Bind<IPreferences>().ToValue(_services->Preferences).CrossContext();
    }
    // The controller is fetched only so that it exists before the first switch is requested; the
    // returned pointer is not needed.
    void PostBindings() override
    {
        GetInjector().Get<contexts::ContextController>();
        Context::PostBindings();
    }
    // Like Main: a root start is no context start.
    void Launch() override {}

private:
    std::shared_ptr<SwitchServices> _services;
};

class SwitchRootBootstrap : public ContextView
{
public:
    SwitchRootBootstrap() = default;
    explicit SwitchRootBootstrap(std::shared_ptr<SwitchServices> services)
        : _services(std::move(services))
    {
    }

protected:
    // The services arrive through the constructor when the component is added, and are passed on
    // when the engine starts it.
    void Start() override { StartContext<SwitchRootContext>(_services); }

private:
    std::shared_ptr<SwitchServices> _services;
};

// A context that only enters and exits, standing in for Login, whose own commands are not under test here.
class PlainContext : public Context
{
public:
    using Context::Context;

protected:
    // Binds commands to the enter and exit signals in this context alone. The signals themselves
    // are those that the root has bound across contexts.
    void MapBindings() override
    {
        Commands().Bind<EnterContextSignal, contexts::EnterContextCommand>();
        Commands().Bind<ExitContextSignal, contexts::ExitContextCommand>();
    }
};

class PlainBootstrap : public ContextView
{
protected:
    void Start() override { StartContext<PlainContext>(); }
};

// Builds a scene whose bootstrap starts a context, with a probe beside it that notes in the
// Journal when the scene is loaded and unloaded.
template <typename TBootstrap>
SceneManager::Builder ContextScene()
{
    return [](Scene& scene) {
        GameObject::CreateInScene("Bootstrap", scene)->AddComponent<TBootstrap>();
        GameObject::CreateInScene("Probe", scene)->AddComponent<SceneProbe>();
    };
}

// The same without a bootstrap: the scene loads, but no context ever starts in it. As the target
// of a switch, it leaves the switch pending until the controller's timeout.
SceneManager::Builder ProbeScene()
{
    return [](Scene& scene) { GameObject::CreateInScene("Probe", scene)->AddComponent<SceneProbe>(); };
}

class ContextSwitchTest : public ::testing::Test
{
protected:
    // The Journal, the unload times and ApplicationState are static, so they are cleared before
    // anything else or a test would see the traces of the one before it. Sound is set and the
    // scenes are registered before Main is loaded, because loading Main starts the context that
    // uses them.
    void SetUp() override
    {
        Journal::Lines.clear();
        SceneProbe::UnloadTimes.clear();
        ApplicationState::ResetForTests();
        services->Sound = std::make_shared<SoundManager>(engine);
        auto& scenes = engine.Scenes();
        // The builder captures this copy of the pointer, so it shares ownership of the services
        // and does not depend on the fixture.
        auto shared = services;
        scenes.RegisterScene(Scenes::Main, "Main", [shared](Scene& scene) {
            GameObject::CreateInScene("Main", scene)->AddComponent<SwitchRootBootstrap>(shared);
        });
        scenes.RegisterScene(Scenes::Home, "Home", ContextScene<home::shell::HomeBootstrap>());
        scenes.RegisterScene(Scenes::Login, "Login", ContextScene<PlainBootstrap>());
        // No bootstrap: its context never starts.
        scenes.RegisterScene(Scenes::Maintenance, "Maintenance", ProbeScene());
        scenes.RegisterScene(Scenes::ShopScreen, "ShopScreen", ProbeScene());
        scenes.RegisterScene(Scenes::MainScreen, "MainScreen", ProbeScene());
        scenes.RegisterScene(Scenes::VersusOverlay, "VersusOverlay", ProbeScene());
        scenes.LoadScene(Scenes::Main);
        // One frame lets the bootstrap start, which creates the root context that the next line
        // asks for.
        engine.StepFrames(1);
        root = Context::Root();
        ASSERT_NE(root, nullptr);
        controller = root->GetInjector().Get<contexts::ContextController>();

        auto& injector = root->GetInjector();
        // From here on, the listeners put the signals into the same Journal as the probes and
        // managers, which is what lets a test check the order between them.
        connections.push_back(injector.Get<ExitContextSignal>()->AddListener(
            [](std::int32_t next) { Journal::Add("exit " + std::to_string(next)); }));
        connections.push_back(injector.Get<FinishedExitContextSignal>()->AddListener([this] {
            finishedAt = EngineTime::UnscaledTime();
            Journal::Add("finished");
        }));
        connections.push_back(injector.Get<EnterContextSignal>()->AddListener([this] {
            // The name of the active scene is part of the line, so the tests also see that the new
            // scene was made active before its context was entered.
            Scene* active = engine.Scenes().GetActiveScene();
            Journal::Add("enter active=" + (active != nullptr ? active->Name() : std::string("none")));
        }));
        connections.push_back(injector.Get<RestartAppSignal>()->AddListener([] { Journal::Add("restart"); }));
    }

    // Sends the same signal as the application does, so the request passes through
    // SwitchContextCommand and does not call the controller directly.
    void Switch(std::int32_t sceneId) { root->GetInjector().Get<SwitchContextSignal>()->Dispatch(sceneId); }

    // Frames until no switch is pending, within a generous bound.
    void SettleSwitch()
    {
        // At 60 frames a second the bound is 10 seconds. Running out of frames reports nothing
        // here; the checks that follow in the test show it. The two extra frames let what was
        // started by the end of the switch run, such as a queued request.
        for (int frame = 0;
             frame < 600 && controller->GetLoadState() == contexts::ContextController::LoadState::Pending;
             ++frame)
            engine.StepFrames(1);
        engine.StepFrames(2);
    }

    // Names in the engine's own order, so ElementsAre checks the order as well as the set.
    std::vector<std::string> LoadedSceneNames()
    {
        std::vector<std::string> names;
        for (Scene* scene : engine.Scenes().LoadedScenes()) names.push_back(scene->Name());
        return names;
    }

    void EnterHomeWithExtraScenes()
    {
        Switch(Scenes::Home);
        SettleSwitch();
        // These two scenes are loaded through the engine, not by a switch, as screens and overlays
        // opened within Home would be. Both records are then cleared, so the test sees only the
        // switch that it makes next.
        engine.Scenes().LoadSceneAsync(Scenes::ShopScreen);
        engine.Scenes().LoadSceneAsync(Scenes::VersusOverlay);
        engine.StepFrames(3);
        ASSERT_THAT(LoadedSceneNames(), ElementsAre("Main", "Home", "ShopScreen", "VersusOverlay"));
        Journal::Lines.clear();
        SceneProbe::UnloadTimes.clear();
    }

    // Declared first and therefore destroyed last, after the members that were made from it.
    Engine engine;
    std::shared_ptr<SwitchServices> services = std::make_shared<SwitchServices>();
    std::shared_ptr<Context> root;
    std::shared_ptr<contexts::ContextController> controller;
    // Unscaled time of the last finished exit, or -1 while there has been none.
    double finishedAt = -1.0;
    std::vector<vexa::platform::SignalConnection> connections;
};

// Only Main is loaded, so there is no context to leave: the modal managers are told of the switch,
// but no exit, unload or finished line may appear.
TEST_F(ContextSwitchTest, FirstSwitchFromMainLoadsWithoutAnExit)
{
    Switch(Scenes::Login);
    SettleSwitch();

    EXPECT_THAT(Journal::Lines,
                ElementsAre("overlays OnSwitchContext 2", "dialogs OnSwitchContext 2",
                            "popups OnSwitchContext 2", "loaded Login", "enter active=Login"));
    EXPECT_THAT(LoadedSceneNames(), ElementsAre("Main", "Login"));
    EXPECT_EQ(controller->GetLoadState(), contexts::ContextController::LoadState::Complete);
    EXPECT_EQ(engine.Scenes().ReleaseUnusedAssetsCount(), 1);
}

TEST_F(ContextSwitchTest, SwitchRunsModalsExitUnloadTopFirstKeepingOverlaysThenLoadActivateEnter)
{
    EnterHomeWithExtraScenes();
    ASSERT_EQ(ApplicationState::CurrentLoginState, LoginState::LoggedIn);
    // Read before the request, so the wait measured below covers the whole time from the request
    // to the first unload.
    const double requestedAt = EngineTime::UnscaledTime();

    Switch(Scenes::Login);
    SettleSwitch();

    // The modal managers hear of the switch first, then the old context exits and cleans up while
    // its scenes are still there. The screen on top is unloaded before Home below it, and the new
    // scene is loaded only after the exit has finished.
    EXPECT_THAT(Journal::Lines,
                ElementsAre("overlays OnSwitchContext 2", "dialogs OnSwitchContext 2",
                            "popups OnSwitchContext 2", "exit 2",
                            // Home's own clean-up: the popup and every dialog, never the overlays.
                            "popups Close", "dialogs CloseAll", "unloaded ShopScreen", "unloaded Home",
                            "finished", "loaded Login", "enter active=Login"));
    // The overlay scene outlives the switch and stands before Login, because it was loaded
    // earlier.
    EXPECT_THAT(LoadedSceneNames(), ElementsAre("Main", "VersusOverlay", "Login"));
    // A delay started during a frame counts that frame, so the clock is read to within one frame.
    ASSERT_EQ(SceneProbe::UnloadTimes.size(), 2u);
    // At 60 frames a second one frame is about 0.017 seconds, so a wait of 0.3 may measure between
    // about 0.283 and 0.317. The 1e-9 absorbs rounding. The first unload is ShopScreen and the
    // last is Home.
    const double frame = 1.0 / EngineTime::TargetFrameRate();
    EXPECT_NEAR(SceneProbe::UnloadTimes.front() - requestedAt, 0.3, frame + 1e-9);
    EXPECT_NEAR(finishedAt - SceneProbe::UnloadTimes.back(), 0.1, frame + 1e-9);
}

TEST_F(ContextSwitchTest, OnlyTheLastOfTheQueuedRequestsIsCarriedOutAfterTheContextStarted)
{
    // This request starts at once and is pending from here on. No frame is stepped before the next
    // three, so all of them meet a switch under way.
    Switch(Scenes::Login);
    // Three more while the first is pending; the last asks for the scene that is loading right now.
    Switch(Scenes::Maintenance);
    Switch(Scenes::Home);
    Switch(Scenes::Login);
    // There is one place in the queue and each request overwrites the one before, so Maintenance
    // and Home are dropped. Login is kept even though it is the scene being loaded.
    EXPECT_EQ(controller->QueuedSceneId(), Scenes::Login);
    // The first call carries the running switch to its end, the second the one that was queued.
    SettleSwitch();
    SettleSwitch();

    EXPECT_EQ(Journal::Count("loaded Login"), 2);
    EXPECT_EQ(Journal::Count("enter active=Login"), 2);
    EXPECT_FALSE(Journal::Contains("loaded Maintenance"));
    EXPECT_FALSE(Journal::Contains("loaded Home"));
    // The second Login switch exits the first Login context.
    EXPECT_LT(Journal::IndexOf("enter active=Login"), Journal::IndexOf("exit 2"));
    EXPECT_LT(Journal::IndexOf("exit 2"), Journal::IndexOf("unloaded Login"));
    EXPECT_THAT(LoadedSceneNames(), ElementsAre("Main", "Login"));
    // -1 means that no request is waiting.
    EXPECT_EQ(controller->QueuedSceneId(), -1);
}

TEST_F(ContextSwitchTest, SwitchThatCannotCompleteIsAbandonedWithAnErrorAndARestart)
{
    struct Case
    {
        const char* name;
        std::int32_t sceneId;
        int framesBeforeGivingUp;
    };
    // Turns the controller's timeout into frames at the current rate. The cast drops a fraction of
    // a frame, and the two added frames carry the count past the limit.
    const int timeoutFrames =
        static_cast<int>(contexts::ContextController::SwitchTimeoutSeconds * EngineTime::TargetFrameRate()) +
        2;
    // The two ways to fail differ in time. A scene without a bootstrap loads but starts no
    // context, so it is given up only at the timeout. Scene 300 is not registered, so it must be
    // given up within the first three frames, marked by 0.
    const std::vector<Case> cases = {
        {"scene without a bootstrap", Scenes::Maintenance, timeoutFrames},
        {"scene not in the build", 300, 0},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        Journal::Lines.clear();
        // Created anew for each case, so an error from the case before cannot satisfy the check.
        ErrorLines errors;
        Switch(c.sceneId);
        engine.StepFrames(3);
        if (c.framesBeforeGivingUp > 0)
        {
            // Three frames are not enough for the timeout, so the switch must still be waiting for
            // its context here.
            EXPECT_EQ(controller->GetLoadState(), contexts::ContextController::LoadState::Pending);
            engine.StepFrames(c.framesBeforeGivingUp);
        }
        EXPECT_EQ(controller->GetLoadState(), contexts::ContextController::LoadState::Complete);
        EXPECT_EQ(Journal::Count("restart"), 1);
        EXPECT_TRUE(errors.Contains("abandoned"));
        // The scene of the abandoned switch is unloaded again, so nothing but Main remains in
        // either case.
        EXPECT_THAT(LoadedSceneNames(), ElementsAre("Main"));

        // The controller takes the next request as a first one.
        Journal::Lines.clear();
        // Had the controller kept the abandoned scene as its current context, this switch would
        // begin with an exit.
        Switch(Scenes::Login);
        SettleSwitch();
        EXPECT_FALSE(Journal::Contains("exit 2"));
        EXPECT_TRUE(Journal::Contains("enter active=Login"));
        EXPECT_THAT(LoadedSceneNames(), ElementsAre("Main", "Login"));

        // Back to the Main scene alone for the next case.
        engine.Scenes().UnloadSceneAsync(Scenes::Login);
        engine.StepFrames(2);
    }
}

TEST_F(ContextSwitchTest, HomeRunsAtThirtyFramesInBatterySafeModeAndReportsFullProgress)
{
    std::vector<float> progress;
    const vexa::platform::SignalConnection onProgress =
        root->GetInjector().Get<SceneLoadingProgressSignal>()->AddListener(
            [&](float value) { progress.push_back(value); });
    struct Case
    {
        const char* batterySafeMode;
        int frameRate;
    };
    // Only "True" turns battery safe mode on. "False" and an empty string both give 60 frames.
    for (const Case& c : {Case{"True", 30}, Case{"False", 60}, Case{"", 60}})
    {
        SCOPED_TRACE(c.batterySafeMode);
        progress.clear();
        services->Preferences->SetString("battery_safe_mode", c.batterySafeMode);
        Switch(Scenes::Home);
        SettleSwitch();
        EXPECT_EQ(EngineTime::TargetFrameRate(), c.frameRate);
        EXPECT_EQ(ApplicationState::ActiveContext, ContextType::Home);
        // The list is emptied before the switch to Home, so exactly one report of full progress
        // belongs to it.
        EXPECT_THAT(progress, ElementsAre(1.0f));
        // Leaves Home so that the next round enters it anew and reads the changed preference.
        // Progress reported on the way is dropped by the clear at the start of that round.
        Switch(Scenes::Login);
        SettleSwitch();
    }
}

TEST_F(ContextSwitchTest, SceneLoaderMovesTheRootsOfTheAskedKindUnderTheContextViewAndDropsTheCarrier)
{
    // Two roots of different kinds: the first has a RectTransform and is asked for below, the
    // second is a plain object that must be left behind.
    engine.Scenes().RegisterScene(Scenes::ConfirmationDialog, "ConfirmationDialog", [](Scene& scene) {
        GameObject::CreateInScene("Dialog", scene)->AddComponent<RectTransform>();
        GameObject::CreateInScene("Probe", scene)->AddComponent<SceneProbe>();
    });
    auto loader = root->GetInjector().Get<contexts::ISceneLoader>();
    GameObject* contextView = root->ContextViewObject();
    std::vector<float> progress;
    // Stays empty until the load has succeeded, so has_value also tells whether Then was called.
    std::optional<contexts::SceneRoots> roots;
    loader->LoadSceneAsync(Scenes::ConfirmationDialog, contextView, contexts::SceneRootKind::RectTransform)
        ->Progress([&](float value) { progress.push_back(value); })
        .Then([&](const contexts::SceneRoots& loaded) { roots = loaded; });
    engine.StepFrames(4);

    ASSERT_TRUE(roots.has_value());
    // Both roots are reported, the moved one and the one left behind. The second entry is false
    // because its object was destroyed along with its scene.
    ASSERT_EQ(roots->size(), 2u);
    ASSERT_TRUE((*roots)[0]);
    EXPECT_EQ((*roots)[0]->Parent(), contextView);
    // The probe root is not a UI root: it stays in the carrier scene, which is unloaded.
    EXPECT_FALSE((*roots)[1]);
    EXPECT_TRUE(Journal::Contains("unloaded ConfirmationDialog"));
    EXPECT_THAT(LoadedSceneNames(), ElementsAre("Main"));
    ASSERT_FALSE(progress.empty());
    EXPECT_EQ(progress.back(), 1.0f);

    std::string error;
    // Scene 300 is not registered, while Home is registered but not loaded. No frame is stepped
    // before the checks, so both reasons must reach Fail at once, although it is attached only
    // after the call has returned.
    loader->LoadSceneAsync(300, nullptr)->Fail([&](const std::string& reason) { error = reason; });
    loader->UnloadSceneAsync(Scenes::Home)->Fail([&](const std::string& reason) { error += "|" + reason; });
    EXPECT_NE(error.find("not in the build"), std::string::npos) << error;
    EXPECT_NE(error.find("not loaded"), std::string::npos) << error;
}

}  // namespace
}  // namespace vexa::game
