/*
 * These tests build a pager of five pages over five registered scenes and drive it through
 * SlideShowSlideToSignal, with the server replaced by a fake that answers when told to. Screen
 * loads and changes of the activity indicator arrive as journal lines, so order and counts are
 * checked as text. The pager and server commands share one static count,
 * RemoteCommand::NumOfCalls, and most of the cases concern who adds to it and who takes back.
 * Loads need engine frames, so a dispatch is followed by StepFrames or AdvanceSeconds before its
 * result is read.
 */
#include "home/shell/HomeTestContext.h"

#include "app/LoginTestContext.h"
#include "data/MainSignals.h"
#include "data/api/RemoteCommand.h"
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

// A server call of its own class that holds the indicator until the test answers it.
class IndicatorProbeSignal : public vexa::platform::Signal<>
{
};
class IndicatorProbeCommand final : public RemoteCommand
{
public:
    void Execute() override
    {
        // The abort test keeps two of these calls waiting at once, so the second must not be
        // dropped while the first is still out.
        IsExclusive = false;
        Call("/probe");
    }
};

class SlideShowTest : public HomeFixture
{
protected:
    void SetUp() override
    {
        // Set before StartMain so that the root context starts with the fake server. The test
        // keeps its own pointer to it, to answer calls by index.
        extendRoot = [this](vexa::platform::Injector& injector) {
            injector.Bind<IRemoteService>().ToValue(remote).CrossContext();
            injector.Bind<RestartAppSignal>().ToSingleton().CrossContext();
            injector.Bind<OutdatedClientSignal>().ToSingleton().CrossContext();
            injector.Bind<TriggerMaintenanceSignal>().ToSingleton().CrossContext();
        };
        StartMain();
        root->Commands().Bind<IndicatorProbeSignal, IndicatorProbeCommand>();
        // Both ends of the range are included and the scene ids follow one another, which the
        // pages below rely on.
        for (int scene = Scenes::ShopScreen; scene <= Scenes::TeamScreen; ++scene)
            engine.Scenes().RegisterScene(scene, std::string(Scenes::NameOf(scene)),
                                          [](vexa::platform::Scene& s) {
                                              GameObject& root = *GameObject::CreateInScene("Screen", s);
                                              root.AddComponent<vexa::platform::RectTransform>();
                                              root.AddComponent<SceneProbe>();
                                          });
        // Registered before Home starts, so a change of the indicator during startup is recorded
        // too.
        connections.push_back(Root().Get<ShowActivityIndicatorSignal>()->AddListener(
            [](bool show) { Journal::Add(show ? "indicator shown" : "indicator hidden"); }));
        StartHome();
        GameObject& pager = *GameObject::Create("Pager", home->ContextViewObject());
        // The pager stays inactive until its strip, its component and its five slides are in
        // place, so that activation meets a complete setup.
        pager.SetActive(false);
        pager.AddComponent<vexa::platform::RectTransform>().SetSizeDelta({1000.0f, 800.0f});
        // The name comes from SlideShow's own constant, so the test needs no copy of the text.
        GameObject& strip = *GameObject::Create(shell::SlideShow::SlidesContainerName, &pager);
        strip.AddComponent<vexa::platform::RectTransform>();
        auto& show = pager.AddComponent<shell::SlideShow>();
        for (int index = 0; index < 5; ++index)
        {
            GameObject& page = *GameObject::Create("Page", &pager);
            shell::SlideVo slide;
            // Page index and scene id run in step: page 0 is ShopScreen, page 2 is MainScreen and
            // page 3 is GarageScreen, the names the tests look for.
            slide.Scene = Scenes::ShopScreen + index;
            slide.ScreenContainer = &page.AddComponent<vexa::platform::RectTransform>();
            show.Slides.push_back(slide);
        }
        pager.SetActive(true);
        slideTo = Home().Get<shell::SlideShowSlideToSignal>();
    }

    // A command whose call is still waiting keeps itself alive: every call ends with the test.
    void TearDown() override { remote->AbortAll(); }

    std::shared_ptr<shell::SlideShowSlideToSignal> slideTo;
    // Created with the fixture, before SetUp binds it.
    std::shared_ptr<vexa::game::testing::FakeRemoteService> remote =
        std::make_shared<vexa::game::testing::FakeRemoteService>();
};

TEST_F(SlideShowTest, TheFirstSettleLoadsItsScreenOnceWithTheIndicatorShownMeanwhile)
{
    // The indicator must appear within the dispatch itself, since no frame has run when it is
    // checked.
    slideTo->Dispatch(2, false, true);
    EXPECT_TRUE(Journal::Contains("indicator shown"));
    engine.StepFrames(5);
    EXPECT_EQ(Journal::Count("loaded MainScreen"), 1);
    EXPECT_EQ(Journal::Lines.back(), "indicator hidden");

    // Page 2 is already current, so a whole second of frames may add neither a load nor a second
    // showing of the indicator.
    slideTo->Dispatch(2, true, true);
    engine.AdvanceSeconds(1.0);
    EXPECT_EQ(Journal::Count("loaded MainScreen"), 1) << "selecting the current page again loads nothing";
    EXPECT_EQ(Journal::Count("indicator shown"), 1);
}

TEST_F(SlideShowTest, QuickMovesLoadOnlyTheLastPageAndNeverLeaveTheIndicatorShown)
{
    slideTo->Dispatch(2, false, true);
    engine.StepFrames(5);
    // Dropping the lines of the first load lets the counts below cover just the two quick moves.
    Journal::Lines.clear();
    slideTo->Dispatch(0, true, true);
    // Two frames leave the move to page 0 unfinished, so the move to page 3 overtakes it and
    // ShopScreen is never loaded.
    engine.StepFrames(2);
    slideTo->Dispatch(3, true, true);
    engine.AdvanceSeconds(1.0);
    EXPECT_EQ(Journal::Count("loaded GarageScreen"), 1);
    EXPECT_FALSE(Journal::Contains("loaded ShopScreen"));
    EXPECT_EQ(Journal::Count("indicator shown"), 1) << "an overtaken move shows nothing";
    EXPECT_EQ(Journal::Lines.back(), "indicator hidden");
}

// The pager adds one to the count for its load and takes back just that one. Here the count goes
// from 1 to 2 and back to 1, and since it does not reach 0 the indicator stays.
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

// The probe and the pager bring the count to 2, and the restart signal sets it to 0 while the page
// is still loading. If the pager then took back its old hold, the count would be -1, two new
// probes would raise it only to 1, and the end of the first would hide the indicator while the
// second still ran.
TEST_F(SlideShowTest, AnAbortTakesThePagersHoldBackSoLaterCallsKeepTheirIndicator)
{
    auto probe = Root().Get<IndicatorProbeSignal>();
    probe->Dispatch();
    slideTo->Dispatch(2, false, true);
    EXPECT_EQ(RemoteCommand::NumOfCalls, 2);
    Root().Get<RestartAppSignal>()->Dispatch();
    EXPECT_EQ(RemoteCommand::NumOfCalls, 0) << "the abort resets the shared count";
    engine.StepFrames(5);
    EXPECT_EQ(Journal::Count("loaded MainScreen"), 1);
    EXPECT_EQ(RemoteCommand::NumOfCalls, 0) << "a hold taken before the abort is not given back after it";

    Journal::Lines.clear();
    probe->Dispatch();
    probe->Dispatch();
    // The aborted probe keeps index 0 in the list, so the two new calls are 1 and 2.
    ASSERT_EQ(remote->Calls.size(), 3u);
    remote->Complete(1);
    EXPECT_EQ(Journal::Lines, std::vector<std::string>{"indicator shown"}) << "the second call still runs";
    remote->Complete(2);
    EXPECT_EQ(Journal::Lines, (std::vector<std::string>{"indicator shown", "indicator hidden"}));

    // A hold of the new count is given back as ever.
    slideTo->Dispatch(0, false, true);
    engine.StepFrames(5);
    EXPECT_EQ(RemoteCommand::NumOfCalls, 0);
    EXPECT_EQ(Journal::Lines.back(), "indicator hidden");
}

}  // namespace
}  // namespace vexa::game::home::testing
