/*
 * Loads each tutorial step overlay into a small race context, taps its continue button and counts
 * the results. The tap travels through the UI driver to the overlay's mediator, which closes the
 * step through the overlay manager and, for some steps, dispatches the tutorial signal. The
 * manager is a counting one handed to the context through a static pointer, and the signal is a
 * singleton, so the test and the mediators share both.
 */
#include "framework/views/ModalManagers.h"
#include "framework/Scenes.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/ioc/Context.h"
#include "platform/ioc/ContextView.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/UiDriver.h"
#include "race/logic/RaceSignals.h"
#include "race/view/RaceViewScenes.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace vexa::game::race::view
{
namespace
{
using vexa::platform::GameObject;

// Counts Close calls and ignores the rest, so an overlay stays loaded after it asks to be closed.
// That leaves its button there for a second tap.
class ClosingOverlays final : public IOverlayManager
{
public:
    void Show(std::int32_t, GameObject*, bool, std::any, std::function<void()>) override {}
    std::any RetrieveDataForId(std::int32_t) const override { return {}; }
    void CloseAll() override {}
    void Close(const ModalResult&) override { ++Closes; }
    void OnSwitchContext(std::int32_t) override {}

    int Closes = 0;
};

// The race context's share of what the step overlays use: the presentation's mediators and the tutorial
// signal.
class StepContext final : public vexa::platform::Context
{
public:
    // The context is created by its view and takes no extra arguments, so the manager is passed
    // here. It must be set before the Main scene loads.
    static inline std::shared_ptr<ClosingOverlays> Overlays;

    using Context::Context;

protected:
    void MapBindings() override
    {
        Scan("VEXA.Game.Race.View");
        GetInjector().Bind<IOverlayManager>().ToValue(Overlays);
        GetInjector().Bind<logic::TutorialSignal>().ToSingleton();
    }
};

class StepContextView final : public vexa::platform::ContextView
{
protected:
    void Start() override { StartContext<StepContext>(); }
};

class RaceTutorialStepOverlayTest : public ::testing::Test
{
protected:
    // Order matters: the manager is set and the scenes are registered before Main loads, and one
    // frame then lets the view's Start create the context that becomes the root.
    RaceTutorialStepOverlayTest()
    {
        StepContext::Overlays = overlays;
        engine.Scenes().RegisterScene(Scenes::Main, "Main", [](vexa::platform::Scene& scene) {
            GameObject::CreateInScene("Race", scene)->AddComponent<StepContextView>();
        });
        RaceViewScenes::Register(engine.Scenes());
        engine.Scenes().LoadScene(Scenes::Main);
        engine.StepFrames(1);
        context = vexa::platform::Context::Root();
    }
    // The listener and the context reference are dropped before the scenes unload. Tweens and the
    // static pointer outlive a single engine, so they are cleared here to keep them out of the
    // next test.
    ~RaceTutorialStepOverlayTest() override
    {
        connection.Disconnect();
        context.reset();
        engine.Scenes().UnloadAllNow();
        vexa::platform::Tweens::CancelAll();
        StepContext::Overlays.reset();
    }

    // Taps the overlay's continue button and waits for the tap to end.
    void TapContinue(vexa::platform::UiDriver& driver, std::string_view overlay)
    {
        ASSERT_TRUE(driver.Tap(std::string(overlay) + "/BtnContinue"));
        // Stops after ten frames even if the driver is still busy, so a stuck tap cannot hang the
        // test. The extra frame after it lets the effects of the tap arrive.
        for (int frame = 0; frame < 10 && driver.IsBusy(); ++frame) engine.StepFrames(1);
        engine.StepFrames(1);
    }

    vexa::platform::Engine engine;
    std::shared_ptr<ClosingOverlays> overlays = std::make_shared<ClosingOverlays>();
    std::shared_ptr<vexa::platform::Context> context;
    vexa::platform::SignalConnection connection;
};

// Closing is expected of each step, while completion is sent for the six marked true. Loading,
// tapping twice and unloading are repeated for each row, with both counters set back to 0 first.
TEST_F(RaceTutorialStepOverlayTest, ContinuingClosesTheStepAndCompletesOnlyTheStepsTheServerWaitsFor)
{
    ASSERT_NE(context, nullptr);
    int completions = 0;
    connection =
        context->GetInjector().Get<logic::TutorialSignal>()->AddListener([&completions] { ++completions; });
    struct Case
    {
        std::int32_t SceneId;
        bool Completes;
    };
    const std::vector<Case> cases{
        {Scenes::TutorialRaceOneStepOneOverlay, true},      {Scenes::TutorialRaceOneStepTwoOverlay, false},
        {Scenes::TutorialRaceOneStepThreeOverlay, true},    {Scenes::TutorialRaceTwoStepOneOverlay, true},
        {Scenes::TutorialRaceTwoStepTwoOverlay, false},     {Scenes::TutorialRaceTwoStepThreeOverlay, true},
        {Scenes::TutorialRaceThreeStepOneOverlay, true},    {Scenes::TutorialRaceThreeStepTwoOverlay, false},
        {Scenes::TutorialRaceThreeStepThreeOverlay, false}, {Scenes::TutorialRaceThreeStepFourOverlay, false},
        {Scenes::TutorialRaceThreeStepFiveOverlay, true},
    };
    vexa::platform::UiDriver driver(engine);
    for (const Case& item : cases)
    {
        const std::string name(Scenes::NameOf(item.SceneId));
        SCOPED_TRACE(name);
        completions = 0;
        overlays->Closes = 0;
        // Loaded additively so that Main, which holds the context, stays in place.
        engine.Scenes().LoadSceneAsync(item.SceneId, vexa::platform::LoadSceneMode::Additive);
        engine.StepFrames(3);
        ASSERT_NE(vexa::platform::UiDriver::FindObject(name + "/BtnContinue"), nullptr);

        TapContinue(driver, name);
        EXPECT_EQ(completions, item.Completes ? 1 : 0);
        EXPECT_EQ(overlays->Closes, 1);

        // The overlay may stay a moment while it closes: a second tap counts for nothing.
        TapContinue(driver, name);
        EXPECT_EQ(completions, item.Completes ? 1 : 0);
        EXPECT_EQ(overlays->Closes, 1);

        // Removed before the next row, and given three frames to go, so that one step overlay is
        // up at a time.
        engine.Scenes().UnloadSceneAsync(item.SceneId);
        engine.StepFrames(3);
    }
}

}  // namespace
}  // namespace vexa::game::race::view
