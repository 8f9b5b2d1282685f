#include "home/shell/HomeTestContext.h"

#include "data/ApplicationState.h"
#include "data/MainValueObjects.h"
#include "home/shell/BackButtonController.h"
#include "home/shell/HomeBootstrap.h"
#include "home/shell/HomeConstants.h"
#include "home/shell/HomeSignals.h"
#include "home/shell/IInAppPurchaseController.h"
#include "home/shell/ITimerManager.h"
#include "platform/core/Log.h"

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
    engine.StepFrames(3);
    StartHome();
    auto nextSlide = Home().Get<shell::SlideShowSlideToSignal>();
    EXPECT_NE(nextSlide, slide);
    EXPECT_NE(Home().Get<shell::ITimerManager>(), timers);
    EXPECT_NE(Home().Get<shell::BackButtonController>(), backButton);
    nextSlide->Dispatch(2, false, true);
    EXPECT_EQ(calls, 0);
}

TEST_F(HomeContextTest, EnterLogsInAndExitStopsTheBackKeyAndTheTimers)
{
    Root().Get<EnterContextSignal>()->Dispatch();
    EXPECT_EQ(ApplicationState::CurrentLoginState, LoginState::LoggedIn);
    auto timers = Home().Get<shell::ITimerManager>();
    int updates = 0;
    timers->AddTimer(serverModel->GetTime() + TimeSpan::FromSeconds(10), [&](TimeSpan) { ++updates; }, {});
    EXPECT_EQ(updates, 1);

    Root().Get<ExitContextSignal>()->Dispatch(Scenes::Race);
    EXPECT_TRUE(Journal::Contains("dialogs CloseAll"));
    EXPECT_FALSE(Journal::Contains("overlays CloseAll"));
    engine.AdvanceSeconds(3.0);
    EXPECT_EQ(updates, 1) << "the exit disposed the timers";
}

class StartedPurchases final : public shell::IInAppPurchaseController
{
public:
    bool Initialized() const override { return true; }
    void Dispose() override { Journal::Add("purchases disposed"); }
};

// The Home scene as the assembly builds it: the areas above the shell hand their bindings to the bootstrap.
class HomeAreaBindingsTest : public HomeFixture
{
protected:
    void SetUp() override
    {
        StartMain();
        engine.Scenes().RegisterScene(Scenes::Home, "Home", [](vexa::platform::Scene& scene) {
            vexa::platform::GameObject::CreateInScene("Home", scene)
                ->AddComponent<shell::HomeBootstrap>([](vexa::platform::Injector& injector) {
                    injector.Bind<shell::IInAppPurchaseController>().ToValue(
                        std::make_shared<StartedPurchases>());
                });
        });
        StartHome();
    }
};

TEST_F(HomeAreaBindingsTest, TheAreasBindingsJoinTheHomeContextAndTheExitDisposesStartedPurchases)
{
    EXPECT_NE(Home().TryGet<shell::IInAppPurchaseController>(), nullptr);
    EXPECT_FALSE(Root().HasBinding<shell::IInAppPurchaseController>()) << "one controller per Home context";
    Root().Get<ExitContextSignal>()->Dispatch(Scenes::Race);
    EXPECT_TRUE(Journal::Contains("purchases disposed"));
}

}  // namespace
}  // namespace vexa::game::home::testing
