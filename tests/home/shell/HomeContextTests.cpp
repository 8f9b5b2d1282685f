#include "home/shell/HomeTestContext.h"

#include "app/main/RewardAdSaleVideoSignal.h"
#include "data/ApplicationState.h"
#include "data/services/IAdService.h"
#include "data/MainValueObjects.h"
#include "home/shell/BackButtonController.h"
#include "home/shell/HomeBootstrap.h"
#include "home/shell/HomeConstants.h"
#include "home/shell/HomeSignals.h"
#include "home/shell/IInAppPurchaseController.h"
#include "home/shell/ITimerManager.h"
#include "platform/core/Log.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/KeyCode.h"
#include "platform/ui/UiInput.h"

#include <gmock/gmock.h>

namespace vexa::game::home::testing
{
namespace
{

class HomeContextTest : public HomeFixture
{
protected:
    void SetUp() override
    {
        StartMain();
        StartHome();
    }
};

TEST_F(HomeContextTest, DescriptorsAreSharedByNameAndTheIntegerNameIsNotAText)
{
    auto first = Home().Get<LoadModalVo>("ToolboxRewardsOverlay");
    auto second = Home().Get<LoadModalVo>("ToolboxRewardsOverlay");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first, second);
    EXPECT_EQ(first->SceneId, Scenes::ToolboxRewardsOverlay);
    EXPECT_EQ(first->ContextView.Get(), home->ContextViewObject());

    // The key's type is part of the name: the integer 37 finds the reward card descriptor, while
    // the text "37" finds nothing. A failed TryGet gives null.
    auto rewardCard = Home().TryGet<LoadModalVo>(37);
    ASSERT_NE(rewardCard, nullptr);
    EXPECT_EQ(rewardCard->SceneId, 37);
    vexa::game::testing::ErrorLines quiet;
    EXPECT_EQ(Home().TryGet<LoadModalVo>("37"), nullptr);
    EXPECT_EQ(Home().TryGet<LoadModalVo>("RewardCardOverlay"), nullptr);
    EXPECT_EQ(Home().Get<LoadModalVo>(shell::HomeConstants::OfferPopupVo)->SceneId, 0);
    EXPECT_NE(Home().TryGet<ShopScreenVo>(shell::HomeConstants::ShopScreen), nullptr);
}

TEST_F(HomeContextTest, SignalsAreSharedWithinOneHomeAndFreshInTheNext)
{
    auto slide = Home().Get<shell::SlideShowSlideToSignal>();
    EXPECT_EQ(slide, Home().Get<shell::SlideShowSlideToSignal>());
    EXPECT_NE(Home().Get<shell::StartMatchmakingSignal>(), nullptr);
    EXPECT_FALSE(Root().HasBinding<shell::SlideShowSlideToSignal>()) << "no Home signal is seen outside Home";
    auto timers = Home().Get<shell::ITimerManager>();
    auto backButton = Home().Get<shell::BackButtonController>();
    int calls = 0;
    connections.push_back(slide->AddListener([&](std::int32_t, bool, bool) { ++calls; }));

    engine.Scenes().UnloadSceneAsync(Scenes::Home);
    // The unload is asynchronous, so frames must pass before the next Home is started.
    engine.StepFrames(3);
    StartHome();
    auto nextSlide = Home().Get<shell::SlideShowSlideToSignal>();
    EXPECT_NE(nextSlide, slide);
    EXPECT_NE(Home().Get<shell::ITimerManager>(), timers);
    EXPECT_NE(Home().Get<shell::BackButtonController>(), backButton);
    // The listener was added to the first Home's signal. Dispatching the new one leaves calls at
    // 0, so listeners do not carry over from one Home to the next.
    nextSlide->Dispatch(2, false, true);
    EXPECT_EQ(calls, 0);
}

// Plays a video by calling onSuccess before it returns, without waiting for a frame. The journal
// line is written first, so a reward asked for by the callback comes after it. The second callback
// is ignored.
class WatchedVideos final : public IAdService
{
public:
    void Init() override {}
    void OnPause() override {}
    void OnResume() override {}
    bool PlayRewardedVideo(std::function<void()> onSuccess, std::function<void()>, std::string_view) override
    {
        Journal::Add("video played");
        onSuccess();
        return true;
    }
};

class HomeSignalCommandTest : public HomeFixture
{
protected:
    void SetUp() override
    {
        extendRoot = [](vexa::platform::Injector& injector) {
            // Both bindings are made in the root with CrossContext, which lets the command behind
            // Home's signal reach them.
            injector.Bind<IAdService>().ToValue(std::make_shared<WatchedVideos>()).CrossContext();
            injector.Bind<main::RewardAdSaleVideoSignal>().ToSingleton().CrossContext();
        };
        StartMain();
        StartHome();
    }
};

TEST_F(HomeSignalCommandTest, TheAdSaleVideoSignalOfHomePlaysTheVideoAndAsksForItsReward)
{
    connections.push_back(
        Root().Get<main::RewardAdSaleVideoSignal>()->AddListener([](std::uint32_t slot, std::string boost) {
            Journal::Add("reward " + std::to_string(slot) + " " + boost);
        }));
    // No frame is stepped, so the whole chain runs inside Dispatch: Home's signal plays the video,
    // its success raises the root's reward signal, and slot 3 and "time" arrive there unchanged.
    Home().Get<shell::ShowAdSaleVideoSignal>()->Dispatch(3, "time");
    EXPECT_EQ(Journal::Lines, (std::vector<std::string>{"video played", "reward 3 time"}));
}

// Reports itself as initialized, so that leaving Home has something to dispose. OnDispose runs
// before the journal line, so what the hook logs describes the moment before this step is
// recorded.
class StartedPurchases final : public shell::IInAppPurchaseController
{
public:
    bool Initialized() const override { return true; }
    void Dispose() override
    {
        if (OnDispose) OnDispose();
        Journal::Add("purchases disposed");
    }

    std::function<void()> OnDispose;
};

// Runs its hook before its own journal line, like StartedPurchases, so the state found on closing
// is logged ahead of "popup Close".
class ClosingPopups final : public IPopupManager
{
public:
    void Show(std::int32_t, vexa::platform::GameObject*, vexa::platform::GameObject*, std::any,
              ModalCloseCallback) override
    {
    }
    void Close(const ModalResult&) override
    {
        if (OnClose) OnClose();
        Journal::Add("popup Close");
    }
    vexa::platform::Vector3 GetContextPosition() const override { return {}; }
    std::any RetrieveData() const override { return {}; }
    void Hide() override {}
    void Show() override {}
    void OnSwitchContext(std::int32_t) override {}

    std::function<void()> OnClose;
};

// The Home scene as the assembly builds it: the areas above the shell hand their bindings to the bootstrap.
class HomeAreaBindingsTest : public HomeFixture
{
protected:
    void SetUp() override
    {
        extendRoot = [this](vexa::platform::Injector& injector) {
            injector.Bind<IPopupManager>().ToValue(popups).CrossContext();
        };
        StartMain();
        // Must be registered before StartHome loads the scene. The callback given to HomeBootstrap
        // is what adds the purchase binding to the Home context.
        engine.Scenes().RegisterScene(Scenes::Home, "Home", [this](vexa::platform::Scene& scene) {
            vexa::platform::GameObject::CreateInScene("Home", scene)
                ->AddComponent<shell::HomeBootstrap>([this](vexa::platform::Injector& injector) {
                    // Bound without CrossContext, unlike the popup manager above, which keeps it
                    // out of the root.
                    injector.Bind<shell::IInAppPurchaseController>().ToValue(purchases);
                });
        });
        StartHome();
    }

    void ReleaseBack()
    {
        vexa::platform::UiInput::For(engine).QueueKeyDown(vexa::platform::KeyCode::Escape);
        vexa::platform::UiInput::For(engine).QueueKeyUp(vexa::platform::KeyCode::Escape);
        engine.StepFrames(2);
    }

    std::shared_ptr<StartedPurchases> purchases = std::make_shared<StartedPurchases>();
    std::shared_ptr<ClosingPopups> popups = std::make_shared<ClosingPopups>();
};

TEST_F(HomeAreaBindingsTest, TheAreasBindingsJoinTheHomeContextAndTheExitDisposesStartedPurchases)
{
    EXPECT_NE(Home().TryGet<shell::IInAppPurchaseController>(), nullptr);
    EXPECT_FALSE(Root().HasBinding<shell::IInAppPurchaseController>()) << "one controller per Home context";
    Root().Get<ExitContextSignal>()->Dispatch(Scenes::Race);
    EXPECT_TRUE(Journal::Contains("purchases disposed"));
}

TEST_F(HomeAreaBindingsTest, EnterLogsInAndExitStopsTheBackKeyThenPurchasesTimersTweensPopupAndDialogsInOrder)
{
    Root().Get<EnterContextSignal>()->Dispatch();
    EXPECT_EQ(ApplicationState::CurrentLoginState, LoginState::LoggedIn);
    ReleaseBack();
    ASSERT_EQ(dialogs->Requests.size(), 1u) << "while Home runs, the back key asks whether to leave";
    EXPECT_EQ(dialogs->Requests[0].SceneId, Scenes::ConfirmationDialog);
    // Emptied so that the check after the exit sees just the second back key.
    dialogs->Requests.clear();

    auto timers = Home().Get<shell::ITimerManager>();
    int updates = 0;
    timers->AddTimer(serverModel->GetTime() + TimeSpan::FromSeconds(10), [&](TimeSpan) { ++updates; }, {});
    // AddTimer calls its callback at once, before a frame is stepped. The probe below relies on
    // this: a new timer raises it to 1 while the timers run and leaves it at 0 once they are
    // disposed.
    EXPECT_EQ(updates, 1);
    auto* moved = vexa::platform::GameObject::Create("Moved", home->ContextViewObject());
    const vexa::platform::TweenId tween = vexa::platform::Tweens::MoveX(*moved, 100.0f, 10.0f).Id();

    // What each step finds of the steps before it: a new timer runs only until the timers are disposed.
    const auto state = [&] {
        int probe = 0;
        timers->AddTimer(serverModel->GetTime() + TimeSpan::FromSeconds(10), [&](TimeSpan) { ++probe; }, {});
        Journal::Add(std::string(probe > 0 ? "timers running" : "timers disposed") + ", " +
                     (vexa::platform::Tweens::IsTweening(tween) ? "tweens running" : "tweens cancelled"));
    };
    purchases->OnDispose = state;
    popups->OnClose = state;
    Root().Get<ExitContextSignal>()->Dispatch(Scenes::Race);
    // The purchases find timers and tweens still running, and the popup finds both gone, which
    // places their end between these two steps. The dialogs close last.
    EXPECT_EQ(Journal::Lines, (std::vector<std::string>{
                                  "timers running, tweens running", "purchases disposed",
                                  "timers disposed, tweens cancelled", "popup Close", "dialogs CloseAll"}));
    ReleaseBack();
    EXPECT_TRUE(dialogs->Requests.empty()) << "the exit stopped the back key first";
    // Three seconds stay within the timer's ten, so a timer still alive would not have run out by
    // then.
    engine.AdvanceSeconds(3.0);
    EXPECT_EQ(updates, 1) << "the exit disposed the timers";
    EXPECT_FALSE(Journal::Contains("overlays CloseAll"));
}

}  // namespace
}  // namespace vexa::game::home::testing
