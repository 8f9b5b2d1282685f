#include "data/MainSignals.h"
#include "data/rows/CardRows.h"
#include "data/rows/PowerUpIds.h"
#include "framework/views/ModalManagers.h"
#include "framework/Scenes.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/Transform.h"
#include "platform/device/AnalyticsStandIn.h"
#include "platform/ioc/Context.h"
#include "platform/ioc/ContextView.h"
#include "platform/tween/Tweens.h"
#include "race/logic/IRaceModel.h"
#include "race/logic/RaceSignals.h"
#include "race/view/RaceTutorialStepMediators.h"
#include "race/view/RaceTutorialStepOverlays.h"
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

// One list serves both the overlay manager and the signal listeners, so that the order between a
// close and a signal can be compared too. Being static it outlives a single test, and is therefore
// cleared in the fixture's constructor and again before each case of the tables.
struct Journal
{
    static inline std::vector<std::string> Lines;
};

// Of these calls only Close leaves a trace, and without the result it was given. The callback
// handed to Show is dropped and never runs.
class JournalOverlays final : public IOverlayManager
{
public:
    void Show(std::int32_t, GameObject*, bool, std::any, std::function<void()>) override {}
    std::any RetrieveDataForId(std::int32_t) const override { return {}; }
    void CloseAll() override {}
    void Close(const ModalResult&) override { Journal::Lines.push_back("close"); }
    void OnSwitchContext(std::int32_t) override {}
};

// The Update methods ignore their messages, so the slots change only where a test writes to them.
// PowerUpSlots hands out the public map by reference, so a slot filled later is visible through a
// reference taken earlier.
class SlotsModel final : public logic::IRaceModel
{
public:
    logic::RaceAnimationVos& CarAnimationVos() override { return _cars; }
    logic::RaceAnimationVos& PowerUpAnimationVos() override { return _powerUps; }
    logic::PowerUpSlotMap& PowerUpSlots() override { return Slots; }
    void UpdatePowerUpEnergy(const logic::PowerUpEnergyStatsVo&) override {}
    void UpdatePowerUpSlot(const logic::PowerUpSlotStatsVo&) override {}
    void UpdateUpcomingPowerUp(const logic::UpcomingPowerUpStatsVo&) override {}
    void UpdatePitStopFlag(const logic::PitStopFlagStatsVo&) override {}

    logic::PowerUpSlotMap Slots;

private:
    logic::RaceAnimationVos _cars;
    logic::RaceAnimationVos _powerUps;
};

// The race context's share of what the steps use.
class StepContext final : public vexa::platform::Context
{
public:
    // Static because the context is created by type in StepContextView::Start, which leaves no
    // place to hand over instances. The fixture's destructor resets them so that no test leaves
    // its objects to the next.
    static inline std::shared_ptr<JournalOverlays> Overlays;
    static inline std::shared_ptr<SlotsModel> Model;
    static inline std::shared_ptr<vexa::platform::AnalyticsStandIn> Analytics;

    using Context::Context;

protected:
    void MapBindings() override
    {
        Scan("VEXA.Game.Race.View");
        vexa::platform::Injector& injector = GetInjector();
        injector.Bind<IOverlayManager>().ToValue(Overlays);
        injector.Bind<logic::IRaceModel>().ToValue(Model);
        injector.Bind<vexa::platform::IAnalytics>().ToValue(Analytics);
        // These are singletons because the fixture and the steps must get the same signal object.
        // With a new instance per request, a listener added by the fixture would never hear a
        // step's dispatch.
        injector.Bind<logic::TutorialSignal>().ToSingleton();
        injector.Bind<logic::TriggerPowerUpSlotSignal>().ToSingleton();
        injector.Bind<logic::ShowRaceViewSignal>().ToSingleton();
        injector.Bind<logic::BlockInputSignal>().ToSingleton();
        injector.Bind<logic::PitStopFlagChangedSignal>().ToSingleton();
        injector.Bind<SceneLoadingProgressSignal>().ToSingleton();
        injector.Bind<ShowLoadingOverlaySignal>().ToSingleton();
    }
};

class StepContextView final : public vexa::platform::ContextView
{
protected:
    void Start() override { StartContext<StepContext>(); }
};

class RaceTutorialStepTest : public ::testing::Test
{
protected:
    // The order matters. The collaborators are set first because MapBindings reads them while the
    // context starts; the scene is loaded and a frame stepped so that the view's Start can create
    // the context; only then is the root context fetched and its signals listened to.
    RaceTutorialStepTest()
    {
        Journal::Lines.clear();
        StepContext::Overlays = std::make_shared<JournalOverlays>();
        StepContext::Model = model;
        StepContext::Analytics = analytics;
        engine.Scenes().RegisterScene(Scenes::Main, "Main", [](vexa::platform::Scene& scene) {
            GameObject::CreateInScene("Race", scene)->AddComponent<StepContextView>();
        });
        RaceViewScenes::Register(engine.Scenes());
        engine.Scenes().LoadScene(Scenes::Main);
        engine.StepFrames(1);
        context = vexa::platform::Context::Root();
        vexa::platform::Injector& injector = context->GetInjector();
        // The line is copied into the returned listener, which runs long after the call to note
        // has ended.
        const auto note = [this](std::string line) { return [line] { Journal::Lines.push_back(line); }; };
        connections.push_back(injector.Get<logic::TutorialSignal>()->AddListener(note("continue")));
        connections.push_back(injector.Get<logic::ShowRaceViewSignal>()->AddListener(note("hud")));
        connections.push_back(injector.Get<logic::BlockInputSignal>()->AddListener(
            [](bool block) { Journal::Lines.push_back(block ? "block" : "unblock"); }));
        connections.push_back(injector.Get<SceneLoadingProgressSignal>()->AddListener(
            [](float progress) { Journal::Lines.push_back("progress " + std::to_string(progress)); }));
        connections.push_back(injector.Get<ShowLoadingOverlaySignal>()->AddListener(
            [](bool show) { Journal::Lines.push_back(show ? "loading" : "no loading"); }));
    }
    // Listeners go first, then the context, then the scenes with the overlays in them. Tweens are
    // cancelled so that none started by a step runs on into the next test, and the static
    // references are released last, after the things that used them.
    ~RaceTutorialStepTest() override
    {
        connections.clear();
        context.reset();
        engine.Scenes().UnloadAllNow();
        vexa::platform::Tweens::CancelAll();
        StepContext::Overlays.reset();
        StepContext::Model.reset();
        StepContext::Analytics.reset();
    }

    // The load is asynchronous, so frames are stepped before the scene's root is looked up by the
    // scene's name. The returned reference is good until Close unloads that scene.
    BaseTutorialOverlay& Open(std::int32_t sceneId)
    {
        engine.Scenes().LoadSceneAsync(sceneId, vexa::platform::LoadSceneMode::Additive);
        engine.StepFrames(3);
        GameObject* root = GameObject::Find(Scenes::NameOf(sceneId));
        EXPECT_NE(root, nullptr);
        return *root->GetComponent<BaseTutorialOverlay>();
    }
    void Close(std::int32_t sceneId)
    {
        engine.Scenes().UnloadSceneAsync(sceneId);
        engine.StepFrames(3);
    }
    // Raises the button's event directly, with no pointer input, then lets 0.2 s pass so that what
    // the tap sets off has happened before the journal is read.
    void TapOk(BaseTutorialOverlay& overlay)
    {
        overlay.OkButton()->OnClick.Invoke();
        engine.AdvanceSeconds(0.2f);
    }
    // Writes to the model without dispatching a signal; filling a slot again replaces the entity
    // it held.
    void Slot(std::int32_t slot, std::uint32_t powerUpId)
    {
        auto entity = std::make_shared<PowerUpEntity>();
        entity->power_up_id = powerUpId;
        model->Slots[slot] = entity;
    }
    void Trigger(std::int32_t slot)
    {
        context->GetInjector().Get<logic::TriggerPowerUpSlotSignal>()->Dispatch(slot, logic::Area::Right);
    }

    vexa::platform::Engine engine;
    std::shared_ptr<SlotsModel> model = std::make_shared<SlotsModel>();
    std::shared_ptr<vexa::platform::AnalyticsStandIn> analytics =
        std::make_shared<vexa::platform::AnalyticsStandIn>();
    std::shared_ptr<vexa::platform::Context> context;
    std::vector<vexa::platform::SignalConnection> connections;
};

TEST_F(RaceTutorialStepTest, StepsEndedByOkTellTheServerOnceCloseAndDoWhatComesAfter)
{
    struct Case
    {
        std::int32_t SceneId;
        // OK taps needed to end the step. The journal must be empty before every tap, so with 2
        // taps the first may only lead on to the next part, and the second writes both "continue"
        // and "close".
        int Taps;
        std::vector<std::string> Lines;
    };
    // All steps here send "continue" before "close". What follows differs: the first steps bring
    // the hud, step five of race three reports progress 0 and shows the loading overlay, and the
    // two third steps end with the close.
    const std::vector<Case> cases{
        {Scenes::TutorialRaceOneStepOneOverlay, 1, {"continue", "close", "hud"}},
        {Scenes::TutorialRaceTwoStepOneOverlay, 1, {"continue", "close", "hud"}},
        {Scenes::TutorialRaceThreeStepOneOverlay, 1, {"continue", "close", "hud"}},
        {Scenes::TutorialRaceOneStepThreeOverlay, 2, {"continue", "close"}},
        {Scenes::TutorialRaceTwoStepThreeOverlay, 1, {"continue", "close"}},
        {Scenes::TutorialRaceThreeStepFiveOverlay, 1, {"continue", "close", "progress 0.000000", "loading"}},
    };
    for (const Case& item : cases)
    {
        SCOPED_TRACE(Scenes::NameOf(item.SceneId));
        Journal::Lines.clear();
        BaseTutorialOverlay& overlay = Open(item.SceneId);
        for (int tap = 0; tap < item.Taps; ++tap)
        {
            EXPECT_TRUE(Journal::Lines.empty());
            TapOk(overlay);
        }
        EXPECT_EQ(Journal::Lines, item.Lines);
        // A part shown past the end completes nothing twice.
        overlay.Next();
        EXPECT_EQ(Journal::Lines, item.Lines);
        Close(item.SceneId);
    }
}

TEST_F(RaceTutorialStepTest, ActionStepsWaitForTheirPowerUpAndBlockTheSlotsWhenItComes)
{
    struct Case
    {
        std::int32_t SceneId;
        std::uint32_t Awaited;
        std::uint32_t Other;
    };
    // Step four of race three stands here twice because either of two power-ups ends it, the
    // shield or the ghost.
    const std::vector<Case> cases{
        {Scenes::TutorialRaceOneStepTwoOverlay, PowerUpIds::TuneUpId, PowerUpIds::ShieldId},
        {Scenes::TutorialRaceTwoStepTwoOverlay, PowerUpIds::GrapplingHookId, PowerUpIds::TuneUpId},
        {Scenes::TutorialRaceThreeStepThreeOverlay, PowerUpIds::TeleportId, PowerUpIds::GrapplingHookId},
        {Scenes::TutorialRaceThreeStepFourOverlay, PowerUpIds::ShieldId, PowerUpIds::TeleportId},
        {Scenes::TutorialRaceThreeStepFourOverlay, PowerUpIds::GhostId, PowerUpIds::TuneUpId},
    };
    for (const Case& item : cases)
    {
        SCOPED_TRACE(std::string(Scenes::NameOf(item.SceneId)) + " " + std::to_string(item.Awaited));
        Journal::Lines.clear();
        Slot(0, item.Other);
        Slot(1, item.Awaited);
        BaseTutorialOverlay& overlay = Open(item.SceneId);
        // OK on the explaining part leads to the part that waits; it closes nothing.
        if (overlay.OkButton()->Interactable()) TapOk(overlay);
        EXPECT_FALSE(overlay.OkButton()->Interactable());
        EXPECT_FALSE(overlay.Parts().ImgModal->GetGameObject().ActiveSelf());
        // Slot 0 holds another power-up and slot 2 was never filled, so neither trigger may end
        // the step. The awaited power-up is in slot 1; triggering it a second time must add no
        // further lines.
        Trigger(0);
        Trigger(2);
        EXPECT_TRUE(Journal::Lines.empty());
        Trigger(1);
        Trigger(1);
        EXPECT_EQ(Journal::Lines, (std::vector<std::string>{"close", "block"}));
        Close(item.SceneId);
    }
}

// An off message leaves the step waiting. The first on message closes it and the second adds
// nothing; unlike the power-up steps, this one does not block input.
TEST_F(RaceTutorialStepTest, ThePitStopStepClosesOnlyWhenThePlayersFlagTurnsOn)
{
    BaseTutorialOverlay& overlay = Open(Scenes::TutorialRaceThreeStepTwoOverlay);
    TapOk(overlay);
    auto& flag = *context->GetInjector().Get<logic::PitStopFlagChangedSignal>();
    logic::PitStopFlagStatsVo off;
    flag.Dispatch(off);
    EXPECT_TRUE(Journal::Lines.empty());
    logic::PitStopFlagStatsVo on;
    on.on = true;
    flag.Dispatch(on);
    flag.Dispatch(on);
    EXPECT_EQ(Journal::Lines, (std::vector<std::string>{"close"}));
}

// The event name is the step's class name and the index of the part shown. Step three of race
// three has no active OK button and logs just part 0; step two of race one logs part 0 on opening
// and part 1 after the tap.
TEST_F(RaceTutorialStepTest, EachPartShownIsLoggedUnderTheStepsClassName)
{
    BaseTutorialOverlay& three = Open(Scenes::TutorialRaceThreeStepThreeOverlay);
    EXPECT_FALSE(three.OkButton()->GetGameObject().ActiveSelf());
    Close(Scenes::TutorialRaceThreeStepThreeOverlay);
    BaseTutorialOverlay& two = Open(Scenes::TutorialRaceOneStepTwoOverlay);
    TapOk(two);
    std::vector<std::string> names;
    for (const auto& event : analytics->Events()) names.push_back(event.Name);
    EXPECT_EQ(names, (std::vector<std::string>{"TutorialRaceThreeStepThreeOverlay_0",
                                               "TutorialRaceOneStepTwoOverlay_0",
                                               "TutorialRaceOneStepTwoOverlay_1"}));
}

// Before the tap no hint is shown, which the index -1 stands for. After it hint 0 is active and
// the message is scaled to zero, while the empty journal proves that the step is still open.
TEST_F(RaceTutorialStepTest, ThreeStepFoursOkLeavesOnlyTheHint)
{
    BaseTutorialOverlay& overlay = Open(Scenes::TutorialRaceThreeStepFourOverlay);
    EXPECT_EQ(overlay.HintIndex(), -1);
    TapOk(overlay);
    EXPECT_EQ(overlay.HintIndex(), 0);
    EXPECT_TRUE(overlay.Parts().Hints->GetChild(0)->ActiveSelf());
    EXPECT_EQ(overlay.Parts().ContMessage->GetGameObject().GetTransform().LocalScale().x, 0.0f);
    EXPECT_TRUE(Journal::Lines.empty());
}

}  // namespace
}  // namespace vexa::game::race::view
