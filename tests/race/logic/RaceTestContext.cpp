/*
 * Starts and stops the two contexts the race tests run on. StartMain builds the root context and
 * registers how the race scene is made; StartRace then loads that scene and fills the race
 * pointer, so it has to come second. The constructor and destructor reset static state around each
 * test.
 */
#include "race/logic/RaceTestContext.h"

#include "app/MainStandIn.h"
#include "data/ApplicationState.h"
#include "framework/Scenes.h"
#include "framework/localisation/Translator.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/tween/Tweens.h"
#include "race/logic/RaceBootstrap.h"
#include "race/logic/RaceTime.h"

namespace vexa::game::race::testing
{
RaceFixture::RaceFixture()
{
    // These values are static and outlive a fixture, so a test would otherwise begin with the
    // journal, translations and race times of the one before.
    ApplicationState::ResetForTests();
    Journal::Lines.clear();
    Translator::Configure({});
    Translator::ResetForTests();
    logic::RaceTime::StartTime = logic::RaceTime::RunningTime = logic::RaceTime::DeltaTime = 0.0f;
}

RaceFixture::~RaceFixture()
{
    // Listeners may capture locals of the test body, which no longer exist here, so they are
    // disconnected before stopping the contexts can dispatch anything.
    connections.clear();
    vexa::game::testing::StopMainStandIn(engine, root, race);
    vexa::platform::Tweens::CancelAll();
    Translator::ResetForTests();
}

void RaceFixture::StartMain()
{
    auto extend = [this](vexa::platform::Injector& injector) {
        injector.Bind<SwitchContextSignal>().ToSingleton().CrossContext();
        injector.Bind<StartTrainingRaceSignal>().ToSingleton().CrossContext();
        injector.Bind<RaceRewardCollectedSignal>().ToSingleton().CrossContext();
        injector.Bind<ShowFloatingInfoSignal>().ToSingleton().CrossContext();
        injector.Bind<vexa::platform::ISoundManager>().ToValue(sound).CrossContext();
        injector.Bind<vexa::platform::IPreferences>().ToValue(preferences).CrossContext();
        injector.Bind<vexa::platform::DeviceInfo>().ToValue(device).CrossContext();
        injector.Bind<ISocketService>().ToValue(socket).CrossContext();
        injector.Bind<IOverlayManager>().ToValue(overlays).CrossContext();
        injector.Bind<logic::IRaceSetupModel>().ToValue(setup).CrossContext();
        // Both stores share one interface, and only the name tells the injector which of them is
        // wanted.
        injector.Bind<IEntityModel>().ToValue(account).ToName(ModelTypes::Account).CrossContext();
        injector.Bind<IEntityModel>().ToValue(gameData).ToName(ModelTypes::GameData).CrossContext();
        if (extendRoot) extendRoot(injector);
    };
    ASSERT_NO_FATAL_FAILURE(vexa::game::testing::StartMainStandIn(
        engine, extend, Scenes::Race, "Race",
        [this](vexa::platform::Scene& scene) {
            // This runs when the race scene is built, not now, so a test can still set extendRace
            // between StartMain and StartRace.
            vexa::platform::GameObject::CreateInScene("Race", scene)
                ->AddComponent<logic::RaceBootstrap>([this](vexa::platform::Injector& injector) {
                    injector.Bind<logic::ICameraController>().To<StillCamera>().ToSingleton();
                    if (extendRace) extendRace(injector);
                });
        },
        root));
}

void RaceFixture::StartRace()
{
    ASSERT_NO_FATAL_FAILURE(
        vexa::game::testing::StartAreaScene(engine, Scenes::Race, ContextType::Race, root, race));
}

}  // namespace vexa::game::race::testing
