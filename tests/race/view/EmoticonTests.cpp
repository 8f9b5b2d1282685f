// The emoticons in a running race: the player's widget that sends and mutes, the opponent's bubble that
// shows what arrives.

#include "race/view/RaceHudFixture.h"

#include "platform/core/EngineTime.h"
#include "platform/core/RectTransform.h"
#include "platform/core/Transform.h"
#include "race/view/EmoticonWidget.h"
#include "race/view/OpponentEmoticonView.h"

#include <gmock/gmock.h>

namespace vexa::game::race::testing
{
namespace
{
using json = nlohmann::json;

// Loads one HUD with both views. Taps go through the UI driver and are checked in the sent frames,
// while arriving emoticons are dispatched as signals.
class EmoticonTest : public RaceHudFixture
{
protected:
    // The countdown matters: after LoadHud alone the widget is still hidden. A failed assertion
    // leaves only this helper, so callers wrap it in ASSERT_NO_FATAL_FAILURE to stop as well.
    void LoadHudCounting()
    {
        ASSERT_NO_FATAL_FAILURE(LoadHud());
        Countdown(3);
    }
    view::EmoticonWidget& Widget() { return Hud<view::EmoticonWidget>(); }
    view::OpponentEmoticonView& Opponent() { return Hud<view::OpponentEmoticonView>(); }
    static float WidthOf(GameView& view) { return view.RectTransform()->Width(); }
    // Serves both views, as each has a child named TxtLabel.
    static vexa::platform::Text& LabelOf(GameView& view)
    {
        return *view.GetGameObject().FindChild("TxtLabel")->GetComponent<vexa::platform::Text>();
    }
    // The choices are found by name, Emoticon0 and up, and the panel has to be open first. A
    // failed tap ends only the lambda; the failure is recorded and the test goes on.
    void TapChoice(std::int32_t index)
    {
        Play([&] { ASSERT_TRUE(driver->Tap("Emoticon" + std::to_string(index))); });
    }
    // Car 0 is the player, car 1 the opponent.
    void Arrive(std::int32_t car, std::int32_t index)
    {
        logic::EmoticonStatsVo emoticon;
        emoticon.car_id = car;
        emoticon.id = index;
        Signal<logic::EmoticonSignal>()->Dispatch(emoticon);
    }
};

TEST_F(EmoticonTest, AChoiceGoesOutAndShowsInTheBubbleForTwoSeconds)
{
    ASSERT_NO_FATAL_FAILURE(LoadHudCounting());
    view::EmoticonWidget& widget = Widget();
    EXPECT_TRUE(widget.IsVisible());
    Play([&] { ASSERT_TRUE(driver->Tap("EmoticonWidget")); });
    ASSERT_TRUE(widget.IsPanelOpen());
    ASSERT_NE(vexa::platform::UiDriver::FindObject("TglMute"), nullptr);
    TapChoice(4);
    // The last number is the tapped choice: index 4 sends [4, 0, 4] and index 1 further down sends
    // [4, 0, 1]. Opening the panel sends nothing, or there would be a second frame.
    EXPECT_EQ(SentFrames(), std::vector<json>{json::array({4, 0, 4})});
    EXPECT_FALSE(widget.IsPanelOpen());
    vexa::platform::Text& label = LabelOf(widget);
    EXPECT_EQ(label.GetText(), "Good game!");
    // The bubble fits its text with 50 to spare, and returns to 136 when it shows the dots again.
    EXPECT_FLOAT_EQ(WidthOf(widget), label.PreferredWidth() + 50.0f);

    // The bubble takes no tap while it shows the choice.
    Play([&] { ASSERT_TRUE(driver->Tap("EmoticonWidget")); });
    EXPECT_FALSE(widget.IsPanelOpen());
    engine.AdvanceSeconds(2.0);
    EXPECT_EQ(label.GetText(), "...");
    EXPECT_FLOAT_EQ(WidthOf(widget), 136.0f);
    Play([&] { ASSERT_TRUE(driver->Tap("EmoticonWidget")); });
    EXPECT_TRUE(widget.IsPanelOpen());

    // A picture shows in place of the text and keeps the width.
    TapChoice(1);
    // The frames add up over the test, so the newest one is at the back.
    EXPECT_EQ(SentFrames().back(), json::array({4, 0, 1}));
    auto* picture =
        widget.GetGameObject().FindChild("ImgActiveEmoticon")->GetComponent<vexa::platform::Image>();
    EXPECT_TRUE(picture->Enabled());
    EXPECT_EQ(picture->GetSprite()->Name, "img_emoticon_1");
    EXPECT_FALSE(label.Enabled());
    EXPECT_FLOAT_EQ(WidthOf(widget), 136.0f);
}

TEST_F(EmoticonTest, MutingTheOpponentIsReportedOnly)
{
    ASSERT_NO_FATAL_FAILURE(LoadHudCounting());
    Play([&] { ASSERT_TRUE(driver->Tap("EmoticonWidget")); });
    Play([&] { ASSERT_TRUE(driver->Tap("TglMute")); });
    // Muting sends its own kind of frame, starting with 5, and nothing else.
    EXPECT_EQ(SentFrames(), std::vector<json>{json::array({5, 0, true})});
    // There is no filter on this side: what arrives after muting is still displayed.
    Arrive(1, 6);
    EXPECT_EQ(Opponent().CanvasGroup().Alpha(), 1.0f) << "a muted opponent's emoticon still shows";
}

// Two seconds of the phone's clock, also in the race end's slow motion.
TEST_F(EmoticonTest, TheOpponentsEmoticonShowsForTwoSecondsWhateverTheTimeScale)
{
    ASSERT_NO_FATAL_FAILURE(LoadHudCounting());
    view::OpponentEmoticonView& opponent = Opponent();
    EXPECT_EQ(opponent.CanvasGroup().Alpha(), 0.0f);
    // Index 5 is a valid emoticon, so it is the car alone that keeps this one hidden.
    Arrive(0, 5);
    EXPECT_EQ(opponent.CanvasGroup().Alpha(), 0.0f) << "the player's own, echoed by the server";
    Arrive(1, 10);
    EXPECT_EQ(opponent.CanvasGroup().Alpha(), 0.0f) << "no emoticon 10";
    // At a tenth of the speed a scaled timer would have counted only about 0.21 of the 2.1 seconds
    // below, and the bubble would still be up.
    vexa::platform::EngineTime::SetTimeScale(0.1f);
    // Index 9 shows where 10 did not, which checks both sides of the upper limit.
    Arrive(1, 9);
    vexa::platform::Text& label = LabelOf(opponent);
    EXPECT_EQ(opponent.CanvasGroup().Alpha(), 1.0f);
    EXPECT_EQ(label.GetText(), "Nice car!");
    EXPECT_FLOAT_EQ(WidthOf(opponent), label.PreferredWidth() + 30.0f);
    engine.AdvanceSeconds(1.9);
    EXPECT_EQ(opponent.CanvasGroup().Alpha(), 1.0f);
    engine.AdvanceSeconds(0.2);
    // The scale is set by a static call, not on this test's engine, so it is put back and not left
    // at 0.1 for what follows.
    vexa::platform::EngineTime::SetTimeScale(1.0f);
    EXPECT_EQ(opponent.CanvasGroup().Alpha(), 0.0f);
    EXPECT_EQ(label.GetText(), "...");
    EXPECT_FLOAT_EQ(WidthOf(opponent), 136.0f);
}

// The result overlay comes over the HUD: the widget moves up to stay in sight, but only once its choices
// are closed.
TEST_F(EmoticonTest, TheWidgetMovesAboveTheResultOnceItsChoicesAreClosed)
{
    ASSERT_NO_FATAL_FAILURE(LoadHudCounting());
    view::EmoticonWidget& widget = Widget();
    // Looks the parent up afresh on each call, since the widget is moved during the test.
    const auto parent = [&widget] {
        return widget.GetGameObject().GetTransform().Parent()->GetGameObject().Name();
    };
    EXPECT_EQ(parent(), "Emoticons");
    Play([&] { ASSERT_TRUE(driver->Tap("EmoticonWidget")); });
    // The result arrives while the choices are open, so the move has to wait.
    Signal<logic::ShowRaceResultSignal>()->Dispatch();
    EXPECT_EQ(parent(), "Emoticons");
    // A second tap on the widget closes the choices, and that closing carries out the waiting
    // move.
    Play([&] { ASSERT_TRUE(driver->Tap("EmoticonWidget")); });
    EXPECT_EQ(parent(), "RaceView");
    EXPECT_FALSE(widget.IsPanelOpen());
    EXPECT_FLOAT_EQ(widget.RectTransform()->AnchoredPosition().y, 260.0f);
    EXPECT_EQ(Opponent().RectTransform()->AnchoredPosition(), (vexa::platform::Vector2{-64.0f, -80.0f}));
}

struct WidgetCase
{
    const char* Name;
    std::int32_t RewardLevel;
    const char* Type;
    bool Shown;
};

class EmoticonWidgetShownTest : public EmoticonTest, public ::testing::WithParamInterface<WidgetCase>
{
};

TEST_P(EmoticonWidgetShownTest, OnlyAPlayerWithALeagueOutsideTrainingSendsEmoticons)
{
    // Level and race type are set before the HUD loads, so the views find them from the start.
    progression->reward_level = GetParam().RewardLevel;
    raceRow->type = GetParam().Type;
    ASSERT_NO_FATAL_FAILURE(LoadHud());
    // Hidden in all three cases at first, so a visible widget later was brought up by the
    // countdown or the start.
    EXPECT_FALSE(Widget().IsVisible());
    Countdown(3);
    Signal<logic::RaceStartSignal>()->Dispatch();
    EXPECT_EQ(Widget().IsVisible(), GetParam().Shown);
    Arrive(1, 0);
    EXPECT_EQ(Opponent().CanvasGroup().Alpha(), 1.0f) << "the opponent's emoticons show in every race";
}

INSTANTIATE_TEST_SUITE_P(Players, EmoticonWidgetShownTest,
                         ::testing::Values(WidgetCase{"league", 1, "pvp", true},
                                           WidgetCase{"no league", 0, "pvp", false},
                                           WidgetCase{"training", 2, "pve_training", false}),
                         [](const auto& info) {
                             // GoogleTest allows only letters, digits and underscores in these
                             // names, so "no league" becomes "noleague".
                             std::string name = info.param.Name;
                             std::erase(name, ' ');
                             return name;
                         });

}  // namespace
}  // namespace vexa::game::race::testing
