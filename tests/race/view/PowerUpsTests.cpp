// The power-up HUD in a running race: the energy bar's cells and recharge, the slots' costs and recharge,
// and the player's touches as they reach the socket.

#include "race/view/RaceHudFixture.h"

#include "platform/core/RectTransform.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/InputScript.h"
#include "platform/ui/UiInput.h"
#include "race/view/PowerUpsView.h"

#include <gmock/gmock.h>

#include <cmath>
#include <optional>

namespace vexa::game::race::testing
{
namespace
{
using json = nlohmann::json;
using vexa::platform::Vector2;

class PowerUpsTest : public RaceHudFixture
{
protected:
    static constexpr std::uint32_t TuneUp = 7;

    void LoadHudShown()
    {
        ASSERT_NO_FATAL_FAILURE(LoadHud());
        // In a tutorial race only the race tutorial shows the HUD.
        Countdown(3);
        Signal<logic::ShowRaceViewSignal>()->Dispatch();
        connections.push_back(Signal<logic::PowerUpSelectedSignal>()->AddListener(
            [this](const std::shared_ptr<PowerUpEntity>& selected) {
                this->selected.push_back(selected != nullptr ? static_cast<int>(selected->power_up_id) : -1);
            }));
    }
    view::PowerUpsView& View() { return Hud<view::PowerUpsView>(); }
    view::PowerUpSlot& Slot(int index) { return *View().Slots().at(static_cast<std::size_t>(index)).Get(); }
    static float Width(std::string_view name)
    {
        return vexa::platform::UiDriver::FindObject(name)
            ->GetComponent<vexa::platform::RectTransform>()
            ->Width();
    }
    static vexa::platform::Image& SlotImage(int index, std::string_view part)
    {
        return *vexa::platform::GameObject::Find("BtnPowerUpSlot" + std::to_string(index))
                    ->FindChild(part)
                    ->GetComponent<vexa::platform::Image>();
    }
    static Vector2 CentreOf(std::string_view name)
    {
        return *vexa::platform::UiDriver::ScreenCenterOf(*vexa::platform::UiDriver::FindObject(name));
    }
    vexa::platform::Text& CostText(int index)
    {
        return *vexa::platform::GameObject::Find("BtnPowerUpSlot" + std::to_string(index))
                    ->FindChild("TxtEnergyCost")
                    ->GetComponent<vexa::platform::Text>();
    }

    std::vector<int> selected;
};

// The catalogue's tune-up, for the slot tapped by name.
class TappedSlotTest : public PowerUpsTest
{
protected:
    void SetUp() override
    {
        PowerUpsTest::SetUp();
        playerCarId = 1;
    }
};

TEST_F(TappedSlotTest, ATapOnASlotReachesTheSocketAsItsTriggerWithTheHalfItLandedOn)
{
    ASSERT_NO_FATAL_FAILURE(LoadHudShown());
    auto tuneUp = std::make_shared<PowerUpEntity>();
    tuneUp->power_up_id = TuneUp;
    tuneUp->name = "tune_up";
    tuneUp->cost = 2;
    setup->Init(RaceTrackRows::RaceLane({{0, 0}, {60, 0}, {60, 60}, {0, 60}}), {tuneUp});
    FillSlot(2, TuneUp);
    Energy(5.0);
    // A script's tap by name lands on the slot's centre, which counts as its upper half.
    vexa::platform::InputScript script("tap BtnPowerUpSlot2\n");
    script.Start(engine);
    for (int frame = 0; frame < 10 && script.Status() != vexa::platform::InputScriptStatus::Finished; ++frame)
        engine.StepFrames(1);
    ASSERT_EQ(script.Status(), vexa::platform::InputScriptStatus::Finished) << script.Failure().Message;
    script.Stop();
    EXPECT_EQ(SentFrames(), std::vector<json>{json::array({0, 1, 7, 3, 0})});

    const Vector2 centre = CentreOf("BtnPowerUpSlot2");
    socket->Sent.clear();
    // Each energy value lets the slot fire again.
    Energy(5.0);
    Play([&] { driver->TapAt(centre + Vector2{0.0f, -60.0f}); });
    Energy(5.0);
    Play([&] { driver->TapAt(centre + Vector2{0.0f, 60.0f}); });
    EXPECT_EQ(SentFrames(), (std::vector<json>{json::array({0, 1, 7, 3, 2}), json::array({0, 1, 7, 3, 0})}));

    socket->Sent.clear();
    Play([&] { ASSERT_TRUE(driver->Tap("BtnPowerUpSlot0")); });
    EXPECT_TRUE(socket->Sent.empty()) << "slot 0 holds no power-up yet";
}

// With ten cells on 500 px a cell is 46.4 px and a gap 4 px; one cell has no gap and no cell shares nothing
// out, so that every width stays a number.
TEST_F(PowerUpsTest, TheBarSharesItsWidthOutInCellsAndGaps)
{
    ASSERT_NO_FATAL_FAILURE(LoadHudShown());
    view::PowerUpsView& bar = View();
    ASSERT_FLOAT_EQ(bar.OverallWidthEnergyBar(), 500.0f);
    struct Case
    {
        std::int32_t MaxEnergy;
        float Energy;
        float Cell;
        float Gap;
        float Fill;
    };
    const std::vector<Case> cases{
        {10, 10.0f, 46.4f, 4.0f, 500.0f},
        {10, 3.0f, 46.4f, 4.0f, 3 * 46.4f + 2 * 4.0f},
        // Energy 0 leaves the fill a gap short of nothing, which draws nothing.
        {10, 0.0f, 46.4f, 4.0f, -4.0f},
        {1, 1.0f, 500.0f, 0.0f, 500.0f},
        {0, 0.0f, 0.0f, 0.0f, 0.0f},
    };
    for (const Case& entry : cases)
    {
        SCOPED_TRACE(::testing::Message() << "max " << entry.MaxEnergy << ", energy " << entry.Energy);
        bar.SetData(0, entry.MaxEnergy, 1.0f, 0.5f);
        bar.UpdateEnergy(entry.Energy);
        EXPECT_NEAR(bar.OneEnergyProgress() * 500.0f, entry.Cell, 1e-3f);
        EXPECT_NEAR(bar.OneEnergySpaceProgress() * 500.0f, entry.Gap, 1e-3f);
        EXPECT_NEAR(Width("ImgEnergyBarFill"), entry.Fill, 1e-3f);
        EXPECT_TRUE(std::isfinite(Width("ImgEnergyBarFillProgress")));
    }
    // The cost preview is a tenth of the bar per point, whatever the cells.
    bar.SetData(0, 4, 1.0f, 0.5f);
    bar.SetSelectedCost(3);
    EXPECT_FLOAT_EQ(Width("ImgEnergyBarFillCost"), 150.0f);
}

// Energy 3.5 with a cell every 2 s reaches half a cell past the third, and grows half a cell per second of
// race time. A rate of 0 freezes it; a later rate keeps the share recharged.
TEST_F(PowerUpsTest, TheNextCellRechargesOnTheRaceClockAtTheServersRate)
{
    ASSERT_NO_FATAL_FAILURE(LoadHudShown());
    const float cell = 46.4f;
    const float base = 3 * cell + 3 * 4.0f;
    Energy(3.5);
    EXPECT_FLOAT_EQ(View().TimeForOneEnergyInSeconds(), 2.0f);
    EXPECT_NEAR(Width("ImgEnergyBarFillProgress"), base + cell / 2 - 4.0f, 0.01f);
    RaceSeconds(0.5);
    EXPECT_NEAR(Width("ImgEnergyBarFillProgress"), base + cell * 0.75f - 4.0f, 0.5f);
    engine.StepFrames(30);
    EXPECT_NEAR(Width("ImgEnergyBarFillProgress"), base + cell * 0.75f - 4.0f, 0.5f)
        << "frames without race time (a paused race) recharge nothing";

    logic::EnergyRechargeRateStatsVo rate;
    rate.rate = 0.0;
    Signal<logic::EnergyRechargeRateChangedSignal>()->Dispatch(rate);
    const float frozen = Width("ImgEnergyBarFillProgress");
    RaceSeconds(1.0);
    EXPECT_FLOAT_EQ(Width("ImgEnergyBarFillProgress"), frozen);
    rate.rate = 2.0;
    Signal<logic::EnergyRechargeRateChangedSignal>()->Dispatch(rate);
    EXPECT_FLOAT_EQ(View().TimeForOneEnergyInSeconds(), 1.0f);
    EXPECT_NEAR(Width("ImgEnergyBarFillProgress"), frozen, 0.5f) << "the share recharged stays";
    RaceSeconds(0.25);
    // The frame draws what was recharged before it.
    EXPECT_NEAR(Width("ImgEnergyBarFillProgress"), frozen + cell / 4, 1.0f);
}

// Without an energy rate (the configuration's default of 0) there is no period: nothing recharges and
// every width stays a number; the first rate that comes is taken as it is, by the bar and by a slot.
TEST_F(PowerUpsTest, WithoutAnEnergyRateNothingRechargesUntilOneComes)
{
    config->energy_per_second = 0.0f;
    ASSERT_NO_FATAL_FAILURE(LoadHudShown());
    FillSlot(0, Missile);
    Energy(1.5);
    RaceSeconds(1.0);
    EXPECT_EQ(View().TimeForOneEnergyInSeconds(), 0.0f);
    EXPECT_EQ(Slot(0).TimeTillReadyInSeconds(), 0.0f);
    const float progress = Width("ImgEnergyBarFillProgress");
    EXPECT_NEAR(progress, 46.4f, 1e-3f) << "one whole cell and nothing of the next";
    auto* overlay = &SlotImage(0, "ImgOverlay");
    EXPECT_TRUE(std::isfinite(overlay->FillAmount()));

    logic::EnergyPerSecondStatsVo perSecond;
    perSecond.energy = 0.5;
    Signal<logic::EnergyPerSecondChangedSignal>()->Dispatch(perSecond);
    EXPECT_FLOAT_EQ(View().TimeForOneEnergyInSeconds(), 2.0f);
    EXPECT_FLOAT_EQ(Slot(0).TimeTillReadyInSeconds(), 6.0f) << "3 points at half a point a second";
    EXPECT_NEAR(Width("ImgEnergyBarFillProgress"), progress, 1e-3f);
    RaceSeconds(1.0);
    EXPECT_NEAR(Width("ImgEnergyBarFillProgress"), progress + 46.4f / 2, 0.5f);
    EXPECT_TRUE(std::isfinite(overlay->FillAmount()));
    EXPECT_GT(overlay->FillAmount(), 0.0f);
}

TEST_F(PowerUpsTest, ASlotShowsItsCostAndLightsUpOnceAffordable)
{
    ASSERT_NO_FATAL_FAILURE(LoadHudShown());
    struct Case
    {
        const char* Name;
        std::uint32_t PowerUp;
        std::uint32_t Mirrored;
        const char* Cost;
        float Affordable;
        bool Secondary;
    };
    const std::vector<Case> cases{
        {"plain", Missile, 0, "3", 3.0f, false},
        {"least cost", Nitro, 0, "4+", 4.0f, false},
        // A mirror costs what it copies plus one and shows it beside its own icon.
        {"mirror", Mirror, Missile, "4", 4.0f, true},
        {"mirror of an unknown power-up", Mirror, 99, "1", 1.0f, false},
        // A power-up the race does not know leaves the slot empty.
        {"unknown", 99, 0, "?", -1.0f, false},
    };
    for (const Case& entry : cases)
    {
        SCOPED_TRACE(entry.Name);
        Energy(0.0);
        FillSlot(1, entry.PowerUp, entry.Mirrored);
        EXPECT_EQ(CostText(1).GetText(), entry.Cost);
        auto* secondary = &SlotImage(1, "ImgIconSecondary");
        EXPECT_EQ(secondary->Enabled(), entry.Secondary);
        if (entry.Secondary)
        {
            EXPECT_EQ(secondary->GetSprite()->Name, "powerup_missile_w_s");
        }
        for (const float energy : {entry.Affordable - 0.5f, entry.Affordable, 10.0f})
        {
            Energy(energy);
            EXPECT_EQ(Slot(1).Interactable(), entry.Affordable > 0.0f && energy >= entry.Affordable)
                << "energy " << energy;
        }
    }
    EXPECT_EQ(SlotImage(1, "ImgIcon").GetSprite(), std::nullopt);
}

// An empty slot has no period (its cost is 0); its first power-up brings one rather than scaling the
// recharge by it.
TEST_F(PowerUpsTest, ASlotsFirstPowerUpBringsItsRechargePeriod)
{
    ASSERT_NO_FATAL_FAILURE(LoadHudShown());
    EXPECT_EQ(Slot(0).TimeTillReadyInSeconds(), 0.0f);
    Energy(3.0);
    FillSlot(0, Missile);
    EXPECT_FLOAT_EQ(Slot(0).TimeTillReadyInSeconds(), 6.0f) << "3 points at half a point a second";
    auto* overlay = &SlotImage(0, "ImgOverlay");
    RaceSeconds(0.5);
    EXPECT_NEAR(overlay->FillAmount(), 0.5f / 6.0f, 0.01f) << "the recharge starts from nothing";
    Energy(1.5);
    EXPECT_TRUE(overlay->Enabled());
    EXPECT_FLOAT_EQ(overlay->FillAmount(), 0.5f) << "half the cost is there";
    RaceSeconds(1.5);
    EXPECT_NEAR(overlay->FillAmount(), 0.75f, 0.01f);
}

TEST_F(PowerUpsTest, TheFirstFillsAreSilentAndALaterAffordableSlotSoundsOnce)
{
    ASSERT_NO_FATAL_FAILURE(LoadHudShown());
    const auto readySounds = [this] {
        const auto played = Played();
        return std::count(played.begin(), played.end(), "sfx_race_power_up_ready");
    };
    FillSlot(0, Missile);
    FillSlot(1, Shield);
    Energy(5.0);
    EXPECT_EQ(readySounds(), 0);
    EXPECT_TRUE(Slot(0).Interactable());
    // Fired, the slot gets the next power-up while the energy is short.
    Play([&] { driver->TapAt(CentreOf("BtnPowerUpSlot0")); });
    FillSlot(0, Nitro);
    Energy(2.0);
    EXPECT_EQ(readySounds(), 0);
    Energy(4.0);
    Energy(5.0);
    EXPECT_EQ(readySounds(), 1);
}

// Gaining exactly one cell pulses the battery; a jump of two does not. At the full bar the energy text
// shrinks and the glow blinks, one cycle at a time.
TEST_F(PowerUpsTest, ACellGainedPulsesTheBatteryAndTheFullBarBlinks)
{
    ASSERT_NO_FATAL_FAILURE(LoadHudShown());
    auto& battery = *vexa::platform::UiDriver::FindObject("ImgEnergyBarBattery");
    Energy(1.0);
    EXPECT_TRUE(vexa::platform::Tweens::IsTweening(battery));
    engine.AdvanceSeconds(1.0);
    Energy(3.0);
    EXPECT_FALSE(vexa::platform::Tweens::IsTweening(battery));

    auto& energyText =
        *vexa::platform::UiDriver::FindObject("TxtCurrentEnergy")->GetComponent<vexa::platform::Text>();
    EXPECT_EQ(energyText.FontSize(), 54.0f);
    auto& glow = *vexa::platform::UiDriver::FindObject("ImgFullBarGlow");
    const auto glowAlpha = [&glow] { return glow.GetComponent<vexa::platform::CanvasGroup>()->Alpha(); };
    Energy(10.0);
    Energy(10.0);
    EXPECT_EQ(energyText.GetText(), "10");
    EXPECT_EQ(energyText.FontSize(), 40.0f);
    engine.AdvanceSeconds(0.3);
    EXPECT_FLOAT_EQ(glowAlpha(), 1.0f);
    engine.AdvanceSeconds(6.0);
    EXPECT_TRUE(vexa::platform::Tweens::IsTweening(glow)) << "the blink goes on while the bar is full";
    Energy(9.0);
    engine.AdvanceSeconds(0.3);
    EXPECT_FLOAT_EQ(glowAlpha(), 0.0f);
    EXPECT_FALSE(vexa::platform::Tweens::IsTweening(glow));
}

// A tap fires at once; a press of 0.2 s chooses the slot and previews its cost, and still fires when let go
// over it; sliding off before the release chooses nothing and sends nothing.
TEST_F(PowerUpsTest, PressTimingsDecideBetweenFiringChoosingAndNothing)
{
    ASSERT_NO_FATAL_FAILURE(LoadHudShown());
    FillSlot(0, Missile);
    const Vector2 centre = CentreOf("BtnPowerUpSlot0");
    vexa::platform::UiInput& input = vexa::platform::UiInput::For(engine);
    struct Case
    {
        const char* Name;
        std::function<void()> Gesture;
        std::vector<int> Selected;
        bool Fired;
    };
    const std::vector<Case> cases{
        {"tap", [&] { Play([&] { driver->TapAt(centre); }); }, {}, true},
        {"0.2 s press", [&] { Play([&] { driver->HoldAt(centre, 0.3); }); }, {4}, true},
        {"1 s press", [&] { Play([&] { driver->HoldAt(centre, 1.1); }); }, {4}, true},
        {"slid off",
         [&] {
             input.QueuePointerDown(centre);
             engine.AdvanceSeconds(0.5);
             EXPECT_NEAR(Width("ImgEnergyBarFillCost"), 150.0f, 1e-3f) << "the cost is previewed";
             input.QueuePointerMove(centre + Vector2{0.0f, 400.0f});
             engine.StepFrames(1);
             input.QueuePointerUp(centre + Vector2{0.0f, 400.0f});
             engine.StepFrames(2);
         },
         {4, -1},
         false},
    };
    for (const Case& entry : cases)
    {
        SCOPED_TRACE(entry.Name);
        socket->Sent.clear();
        selected.clear();
        Energy(5.0);
        entry.Gesture();
        engine.StepFrames(70);
        EXPECT_EQ(selected, entry.Selected);
        EXPECT_EQ(SentFrames().size(), entry.Fired ? 1u : 0u);
        EXPECT_EQ(Width("ImgEnergyBarFillCost"), 0.0f) << "the preview is gone after the release";
    }
}

TEST_F(PowerUpsTest, OnlyAnAffordableUnblockedSlotFiresWhileAPressPreviewsAnyCost)
{
    ASSERT_NO_FATAL_FAILURE(LoadHudShown());
    FillSlot(0, Missile);
    const Vector2 centre = CentreOf("BtnPowerUpSlot0");
    Energy(2.0);
    Play([&] { driver->HoldAt(centre, 0.3); });
    EXPECT_EQ(selected, std::vector<int>{4}) << "an unaffordable slot is chosen all the same";
    EXPECT_TRUE(socket->Sent.empty());

    Energy(5.0);
    logic::BlockPowerUpUsageSignal& block = *Signal<logic::BlockPowerUpUsageSignal>();
    block.Dispatch(false, true);
    EXPECT_FALSE(Slot(0).IsBlocked()) << "the other car's block";
    block.Dispatch(true, true);
    Play([&] { driver->TapAt(centre); });
    EXPECT_TRUE(socket->Sent.empty());
    block.Dispatch(true, false);
    Play([&] { driver->TapAt(centre); });
    EXPECT_EQ(SentFrames(), std::vector<json>{json::array({0, 0, 4, 3, 0})});
    Play([&] { driver->TapAt(centre); });
    EXPECT_EQ(SentFrames().size(), 1u) << "clicked once, the slot waits for the next energy value";

    selected.clear();
    Play([&] { driver->HoldAt(CentreOf("BtnPowerUpSlot2"), 0.3); });
    EXPECT_TRUE(selected.empty()) << "an empty slot offers nothing";
    EXPECT_EQ(Width("ImgEnergyBarFillCost"), 0.0f);
}

TEST_F(PowerUpsTest, TheHornNeedsAHornAndEnergy)
{
    ASSERT_NO_FATAL_FAILURE(LoadHudShown());
    vexa::platform::Button& horn = *View().BtnSignalHorn();
    Energy(0.5);
    EXPECT_FALSE(horn.Interactable());
    Energy(1.0);
    Play([&] { ASSERT_TRUE(driver->Tap("BtnSignalHorn")); });
    EXPECT_EQ(SentFrames(), std::vector<json>{json::array({6, 0})});

    logic::StartPositionStatsVo start;
    start.car_id = 1;
    start.signal_horn = false;
    Signal<logic::StartPositionSignal>()->Dispatch(start);
    EXPECT_TRUE(horn.GetGameObject().ActiveSelf()) << "the other car's start";
    start.car_id = 0;
    Signal<logic::StartPositionSignal>()->Dispatch(start);
    EXPECT_FALSE(horn.GetGameObject().ActiveSelf());
}

struct QuitCase
{
    const char* Type;
    const char* Role;
    bool Active;
    float Alpha;
};

class QuitButtonTest : public PowerUpsTest, public ::testing::WithParamInterface<QuitCase>
{
};

TEST_P(QuitButtonTest, TheQuitButtonBelongsToTrainingRaces)
{
    raceRow->type = GetParam().Type;
    user->role = GetParam().Role;
    ASSERT_NO_FATAL_FAILURE(LoadHudShown());
    EXPECT_EQ(View().BtnQuitTraining()->GetGameObject().ActiveSelf(), GetParam().Active);
    EXPECT_EQ(View().ContTraining()->Alpha(), GetParam().Alpha);
}

INSTANTIATE_TEST_SUITE_P(RaceTypesAndRoles, QuitButtonTest,
                         ::testing::Values(QuitCase{"pvp", "", false, 1.0f},
                                           QuitCase{"pve_training", "", true, 1.0f},
                                           QuitCase{"pve_training", "admin", true, 1.0f},
                                           // A developer keeps the button, unseen.
                                           QuitCase{"pve_training", "dev", true, 0.0f}));

// The first two tutorial races point at the slots 3 s after the bar is full, until the first trigger.
TEST_F(PowerUpsTest, TheHintsComeInTheFirstTwoTutorialRaces)
{
    tutorial->races = 1;
    ASSERT_NO_FATAL_FAILURE(LoadHudShown());
    FillSlot(0, Missile);
    Energy(5.0);
    engine.AdvanceSeconds(4.0);
    EXPECT_EQ(vexa::platform::UiDriver::FindObject("RaceView/PowerUps/ContHints"), nullptr)
        << "the bar is not full";
    Energy(10.0);
    engine.AdvanceSeconds(2.9);
    EXPECT_EQ(vexa::platform::UiDriver::FindObject("RaceView/PowerUps/ContHints"), nullptr);
    engine.AdvanceSeconds(0.2);
    EXPECT_NE(vexa::platform::UiDriver::FindObject("RaceView/PowerUps/ContHints"), nullptr);
    Play([&] { driver->TapAt(CentreOf("BtnPowerUpSlot0")); });
    EXPECT_EQ(SentFrames().size(), 1u);
    EXPECT_EQ(vexa::platform::UiDriver::FindObject("RaceView/PowerUps/ContHints"), nullptr);
}

TEST_F(PowerUpsTest, NoHintsAfterTheSecondTutorialRace)
{
    tutorial->races = 2;
    ASSERT_NO_FATAL_FAILURE(LoadHudShown());
    Energy(10.0);
    engine.AdvanceSeconds(4.0);
    EXPECT_EQ(vexa::platform::UiDriver::FindObject("RaceView/PowerUps/ContHints"), nullptr);
}

TEST_F(PowerUpsTest, TheRaceTutorialBlocksInputAndShowsTheNextPowerUp)
{
    ASSERT_NO_FATAL_FAILURE(LoadHudShown());
    FillSlot(0, Missile);
    Energy(5.0);
    Signal<logic::BlockInputSignal>()->Dispatch(true);
    Play([&] { driver->TapAt(CentreOf("BtnPowerUpSlot0")); });
    EXPECT_TRUE(socket->Sent.empty()) << "the panel takes the tap";
    Signal<logic::BlockInputSignal>()->Dispatch(false);
    Play([&] { driver->TapAt(CentreOf("BtnPowerUpSlot0")); });
    EXPECT_EQ(SentFrames().size(), 1u);

    EXPECT_EQ(vexa::platform::UiDriver::FindObject("ContUpcoming"), nullptr);
    Signal<logic::UpcomingPowerUpChangedSignal>()->Dispatch(setup->GetUniquePowerUpByPowerUpId(Shield));
    engine.AdvanceSeconds(0.3);
    auto* next = vexa::platform::UiDriver::FindObject("RaceView/PowerUps/ContUpcoming/ImgNextPowerUp")
                     ->GetComponent<ClickableImage>();
    EXPECT_EQ(next->GetSprite()->Name, "powerup_shield_w_s");
    EXPECT_FLOAT_EQ(next->GetColor().a, 1.0f);
}

}  // namespace
}  // namespace vexa::game::race::testing
