/*
 * Drives two HUD elements by signals and touches on a loaded race HUD: a mark that shows a poor
 * connection by colour and blinking, and a latency readout that a long press uncovers. The tests
 * dispatch a signal or queue pointer input, let the engine run, then read the views' parts. The
 * mark's showings are also compared with counters in the latency tracking service. The rows of a
 * table run one after another on the same HUD, so each row starts from what the previous one left.
 */
#include "race/view/RaceHudFixture.h"

#include "framework/views/ColorConstants.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/UiDriver.h"
#include "platform/ui/UiInput.h"
#include "race/view/ConnectivityIndicatorView.h"
#include "race/view/LatencyIndicatorView.h"

#include <string>
#include <vector>

namespace vexa::game::race::testing
{
namespace
{
using logic::ConnectivityStatus;

class ConnectionIndicatorTest : public RaceHudFixture
{
protected:
    // The reference cast throws std::bad_cast if the container holds another implementation, as
    // only NoLatencies has the counters read below.
    NoLatencies& Tracker() { return dynamic_cast<NoLatencies&>(*Root().Get<ILatencyTrackingService>()); }
    view::ConnectivityIndicatorView& Mark() { return Hud<view::ConnectivityIndicatorView>(); }
    view::LatencyIndicatorView& Readout() { return Hud<view::LatencyIndicatorView>(); }
    // Compares the alpha at two moments 0.2 seconds apart, so a blink that repeats exactly in that
    // time would read as steady. Calling it moves the engine on.
    bool Blinking()
    {
        const auto& parts = Mark().Parts();
        engine.StepFrames(1);
        const float before = parts.ImgConnectivity->GetColor().a;
        engine.AdvanceSeconds(0.2);
        return parts.ImgConnectivity->GetColor().a != before;
    }
};

TEST_F(ConnectionIndicatorTest, TheMarkShowsSlowAndBadConnectionsAndCountsEachShowing)
{
    ASSERT_NO_FATAL_FAILURE(LoadHud());
    EXPECT_FALSE(Mark().IsVisible()) << "hidden until the connection is graded";
    struct Step
    {
        ConnectivityStatus status;
        bool visible;
        vexa::platform::Color mark;
        // Running totals since the HUD loaded, not what this step adds.
        int slow, bad;
    };
    const vexa::platform::Color yellow = ColorConstants::PaintYellow;
    const vexa::platform::Color red = ColorConstants::PerformanceRed;
    // Good hides the mark but leaves it red, and the Bad after it counts as a new showing, taking
    // bad from 1 to 2. The unknown grade 7 changes nothing: the mark stays yellow and visible, and
    // the totals stay at 2 and 2.
    for (const Step& step : std::vector<Step>{{ConnectivityStatus::Slow, true, yellow, 1, 0},
                                              {ConnectivityStatus::Bad, true, red, 1, 1},
                                              {ConnectivityStatus::Good, false, red, 1, 1},
                                              {ConnectivityStatus::Bad, true, red, 1, 2},
                                              {ConnectivityStatus::Slow, true, yellow, 2, 2},
                                              {static_cast<ConnectivityStatus>(7), true, yellow, 2, 2}})
    {
        SCOPED_TRACE(static_cast<int>(step.status));
        Signal<logic::ConnectivityStatusSignal>()->Dispatch(step.status);
        EXPECT_EQ(Mark().IsVisible(), step.visible);
        const vexa::platform::Color mark = Mark().Parts().ImgConnectivityMark->GetColor();
        // Both alphas are set to 1 so that only the hue is compared.
        EXPECT_EQ((vexa::platform::Color{mark.r, mark.g, mark.b, 1.0f}),
                  (vexa::platform::Color{step.mark.r, step.mark.g, step.mark.b, 1.0f}));
        EXPECT_EQ(Tracker().SlowShown, step.slow);
        EXPECT_EQ(Tracker().BadShown, step.bad);
        EXPECT_EQ(Blinking(), step.visible);
    }
}

TEST_F(ConnectionIndicatorTest, AHoldOfTwoSecondsRevealsTheLatencyForGood)
{
    ASSERT_NO_FATAL_FAILURE(LoadHud());
    // The HUD takes touches once it shows.
    logic::RaceCountdownStateVo countdown;
    countdown.time = 3;
    Signal<logic::RaceCountdownSignal>()->Dispatch(countdown);
    Signal<logic::ShowRaceViewSignal>()->Dispatch();
    vexa::platform::UiInput& input = vexa::platform::UiInput::For(engine);
    const auto centre = vexa::platform::UiDriver::ScreenCenterOf(Readout().GetGameObject()).value();
    struct Case
    {
        double holdSeconds;
        bool revealed;
    };
    // The first two holds add up to 2.4 seconds and still reveal nothing, so a release starts the
    // count again. The revealing hold has to come last because the readout stays open afterwards.
    for (const Case& c : std::vector<Case>{{1.9, false}, {0.5, false}, {2.1, true}})
    {
        SCOPED_TRACE(c.holdSeconds);
        input.QueuePointerDown(centre);
        engine.AdvanceSeconds(c.holdSeconds);
        input.QueuePointerUp(centre);
        // The release is only queued, so frames must run before the result is read and the next
        // press begins.
        engine.StepFrames(2);
        EXPECT_EQ(Readout().IsRevealed(), c.revealed);
    }
    // Once revealed it stays, and keeps following the latency.
    engine.AdvanceSeconds(5.0);
    EXPECT_TRUE(Readout().IsRevealed());
    // Zero is a latency like any other and is written out, not left blank.
    Signal<logic::LatencySignal>()->Dispatch(0);
    EXPECT_EQ(Readout().Parts().TxtLatency->GetText(), "0 ms");
    Signal<logic::LatencySignal>()->Dispatch(612);
    EXPECT_EQ(Readout().Parts().TxtLatency->GetText(), "612 ms");
}

}  // namespace
}  // namespace vexa::game::race::testing
