// The pit-stop toggle in a running race: when it is there, what it sends, how it follows the server's flag
// and the pit lane, and its red blink.

#include "race/view/RaceHudFixture.h"

#include "framework/views/ColorConstants.h"
#include "platform/tween/Tweens.h"
#include "race/view/HudRaceRules.h"
#include "race/view/PitStopView.h"

#include <gmock/gmock.h>

#include <optional>

namespace vexa::game::race::testing
{
namespace
{
using json = nlohmann::json;

// With four tutorial races the toggle is hidden while `races` is 0 or 1, one race fewer than the HUD's
// tutorial races; destruction races never have it.
TEST(HudRaceRulesTest, ThePitStopIsHiddenInTheEarlyTutorialRacesAndInDestruction)
{
    GeneralConfigEntity general;
    general.tutorial_races = 4;
    struct Case
    {
        std::optional<std::int32_t> Races;
        const char* Mode;
        bool Hidden;
    };
    const std::vector<Case> cases{
        {0, "race", true},
        {1, "race", true},
        {2, "race", false},
        {3, "race", false},
        {std::nullopt, "race", false},
        {4, "destruction", true},
        {std::nullopt, "destruction", true},
    };
    for (const Case& entry : cases)
    {
        SCOPED_TRACE(::testing::Message() << "races " << entry.Races.value_or(-1) << ", " << entry.Mode);
        TutorialEntity tutorial;
        tutorial.races = entry.Races.value_or(0);
        RaceEntity race;
        race.mode = entry.Mode;
        EXPECT_EQ(view::HudRaceRules::HidesPitStop(entry.Races ? &tutorial : nullptr, &general, &race),
                  entry.Hidden);
    }
    EXPECT_FALSE(view::HudRaceRules::HidesPitStop(nullptr, nullptr, nullptr));
}

class PitStopTest : public RaceHudFixture
{
protected:
    void SetUp() override
    {
        RaceHudFixture::SetUp();
        ASSERT_NO_FATAL_FAILURE(LoadHud());
        Countdown(3);
    }
    view::PitStopView& View() { return Hud<view::PitStopView>(); }
    vexa::platform::Toggle& Toggle()
    {
        return *vexa::platform::GameObject::Find("TglPitStop")->GetComponent<vexa::platform::Toggle>();
    }
    static vexa::platform::Image& Icon(std::string_view name)
    {
        return *vexa::platform::GameObject::Find(name)->GetComponent<vexa::platform::Image>();
    }
    void Flag(bool on, std::int32_t car = 0)
    {
        logic::PitStopFlagStatsVo flag;
        flag.car_id = car;
        flag.on = on;
        Signal<logic::PitStopFlagChangedSignal>()->Dispatch(flag);
    }
    void PitLane(bool on, std::int32_t car = 0)
    {
        logic::PitLaneStatsVo lane;
        lane.car_id = car;
        lane.on = on;
        Signal<logic::PitLaneChangedSignal>()->Dispatch(lane);
    }
    void Hp(logic::PerformanceSteps step, std::int32_t car = 0)
    {
        logic::HpStatsVo hp;
        hp.car_id = car;
        hp.hp = 20;
        hp.max_hp = 100;
        hp.performance = static_cast<std::int32_t>(step);
        Signal<logic::HpChangedSignal>()->Dispatch(hp);
    }
    bool Blinking() { return vexa::platform::Tweens::IsTweening(View().GetGameObject()); }
};

// The player's switch sends one message; the server's flag setting the same state sends nothing back.
TEST_F(PitStopTest, TheSwitchSendsTheWishAndTheServersFlagIsOnlyShown)
{
    ASSERT_TRUE(View().IsVisible());
    Play([&] { ASSERT_TRUE(driver->Tap("TglPitStop")); });
    EXPECT_EQ(SentFrames(), std::vector<json>{json::array({1, 0, true})});
    EXPECT_TRUE(Icon("ImgIconOn").Enabled());
    EXPECT_FALSE(Icon("ImgIconOff").Enabled());
    Flag(true);
    Flag(false);
    EXPECT_EQ(SentFrames().size(), 1u);
    EXPECT_FALSE(Toggle().IsOn());
    EXPECT_TRUE(Icon("ImgIconOff").Enabled());
    EXPECT_TRUE(Icon("ImgIconOffWrench").Enabled());
}

// In the pit lane the toggle goes; out of it, it comes back as it was last set. The other car's pit lane
// changes nothing.
TEST_F(PitStopTest, ThePitLaneHidesTheToggle)
{
    Flag(true);
    PitLane(true, 1);
    EXPECT_NE(vexa::platform::GameObject::Find("TglPitStop"), nullptr);
    PitLane(true);
    EXPECT_EQ(vexa::platform::GameObject::Find("TglPitStop"), nullptr);
    PitLane(false);
    ASSERT_NE(vexa::platform::GameObject::Find("TglPitStop"), nullptr);
    EXPECT_TRUE(Toggle().IsOn());
    EXPECT_TRUE(Toggle().Interactable());
}

// Reaching red with no stop asked for blinks the off icons red, 2.5 s a cycle; the flag turning on stops
// it and turning off again while still red starts it again. The other car's hit points change nothing.
TEST_F(PitStopTest, RedHitPointsBlinkTheToggleUntilAStopIsAskedFor)
{
    Hp(logic::PerformanceSteps::Red, 1);
    EXPECT_FALSE(Blinking());
    Hp(logic::PerformanceSteps::Yellow);
    EXPECT_FALSE(Blinking());
    Hp(logic::PerformanceSteps::Red);
    EXPECT_TRUE(Blinking());
    engine.AdvanceSeconds(0.75);
    EXPECT_EQ(Icon("ImgIconOff").GetColor(), ColorConstants::PerformanceRed);
    EXPECT_EQ(Icon("ImgIconOffWrench").GetColor(), ColorConstants::White);
    engine.AdvanceSeconds(2.5);
    EXPECT_EQ(Icon("ImgIconOff").GetColor(), ColorConstants::PerformanceRed) << "the next cycle";
    Flag(true);
    EXPECT_FALSE(Blinking());
    EXPECT_EQ(Icon("ImgIconOff").GetColor(), ColorConstants::White);
    EXPECT_EQ(Icon("ImgIconOffWrench").GetColor(), ColorConstants::PowerUpIcons);
    Flag(false);
    EXPECT_TRUE(Blinking());
    Hp(logic::PerformanceSteps::Green);
    EXPECT_FALSE(Blinking());
}

class HiddenPitStopTest : public RaceHudFixture
{
};

TEST_F(HiddenPitStopTest, AHiddenToggleStillSendsWhatItIsSwitchedTo)
{
    general->tutorial_races = 4;
    tutorial->races = 1;
    ASSERT_NO_FATAL_FAILURE(LoadHud());
    view::PitStopView& view = Hud<view::PitStopView>();
    EXPECT_FALSE(view.IsVisible());
    vexa::platform::GameObject::Find("TglPitStop")->GetComponent<vexa::platform::Toggle>()->SetIsOn(true);
    EXPECT_EQ(SentFrames(), std::vector<json>{json::array({1, 0, true})});
}

}  // namespace
}  // namespace vexa::game::race::testing
