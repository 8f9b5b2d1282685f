#include "home/shell/HomeTestContext.h"

#include "data/RemoteCommand.h"
#include "home/shell/HomeSignals.h"
#include "home/shell/SlideShow.h"
#include "platform/core/RectTransform.h"

#include <gmock/gmock.h>

namespace vexa::game::home::testing
{
namespace
{
using vexa::game::testing::SceneProbe;
using vexa::platform::GameObject;

class SlideShowTest : public HomeFixture
{
protected:
    void SetUp() override
    {
        StartMain();
        for (int scene = Scenes::ShopScreen; scene <= Scenes::TeamScreen; ++scene)
            engine.Scenes().RegisterScene(scene, std::string(Scenes::NameOf(scene)),
                                          [](vexa::platform::Scene& s) {
                                              GameObject& root = *GameObject::CreateInScene("Screen", s);
                                              root.AddComponent<vexa::platform::RectTransform>();
                                              root.AddComponent<SceneProbe>();
                                          });
        connections.push_back(Root().Get<ShowActivityIndicatorSignal>()->AddListener(
            [](bool show) { Journal::Add(show ? "indicator shown" : "indicator hidden"); }));
        StartHome();
        GameObject& pager = *GameObject::Create("Pager", home->ContextViewObject());
        pager.SetActive(false);
        pager.AddComponent<vexa::platform::RectTransform>().SetSizeDelta({1000.0f, 800.0f});
        GameObject& strip = *GameObject::Create(shell::SlideShow::SlidesContainerName, &pager);
        strip.AddComponent<vexa::platform::RectTransform>();
        auto& show = pager.AddComponent<shell::SlideShow>();
        for (int index = 0; index < 5; ++index)
        {
            GameObject& page = *GameObject::Create("Page", &pager);
            shell::SlideVo slide;
            slide.Scene = Scenes::ShopScreen + index;
            slide.ScreenContainer = &page.AddComponent<vexa::platform::RectTransform>();
            show.Slides.push_back(slide);
        }
        pager.SetActive(true);
        slideTo = Home().Get<shell::SlideShowSlideToSignal>();
    }

    std::shared_ptr<shell::SlideShowSlideToSignal> slideTo;
};

TEST_F(SlideShowTest, TheFirstSettleLoadsItsScreenOnceWithTheIndicatorShownMeanwhile)
{
    slideTo->Dispatch(2, false, true);
    EXPECT_TRUE(Journal::Contains("indicator shown"));
    engine.StepFrames(5);
    EXPECT_EQ(Journal::Count("loaded MainScreen"), 1);
    EXPECT_EQ(Journal::Lines.back(), "indicator hidden");

    slideTo->Dispatch(2, true, true);
    engine.AdvanceSeconds(1.0);
    EXPECT_EQ(Journal::Count("loaded MainScreen"), 1) << "selecting the current page again loads nothing";
    EXPECT_EQ(Journal::Count("indicator shown"), 1);
}

TEST_F(SlideShowTest, QuickMovesLoadOnlyTheLastPageAndNeverLeaveTheIndicatorShown)
{
    slideTo->Dispatch(2, false, true);
    engine.StepFrames(5);
    Journal::Lines.clear();
    slideTo->Dispatch(0, true, true);
    engine.StepFrames(2);
    slideTo->Dispatch(3, true, true);
    engine.AdvanceSeconds(1.0);
    EXPECT_EQ(Journal::Count("loaded GarageScreen"), 1);
    EXPECT_FALSE(Journal::Contains("loaded ShopScreen"));
    EXPECT_EQ(Journal::Count("indicator shown"), 1) << "an overtaken move shows nothing";
    EXPECT_EQ(Journal::Lines.back(), "indicator hidden");
}

TEST_F(SlideShowTest, APagerLoadNeverHidesAServerCallsIndicator)
{
    // A server call holds the indicator.
    RemoteCommand::NumOfCalls = 1;
    slideTo->Dispatch(2, false, true);
    engine.StepFrames(5);
    EXPECT_EQ(Journal::Count("loaded MainScreen"), 1);
    EXPECT_FALSE(Journal::Contains("indicator hidden"));
    EXPECT_EQ(RemoteCommand::NumOfCalls, 1);
}

}  // namespace
}  // namespace vexa::game::home::testing
