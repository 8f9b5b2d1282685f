/*
 * Tests the HUD strips that show power-up activity, one for the player and one for the opponent.
 * The tests send activation, effect and duration signals with the race clock set to 10 s, then
 * read the matching entry's ring, colour and visibility from a strip. Waiting activations and
 * running effects are looked up separately, by the id carried in the message. Ring values depend
 * on a message's stamp and duration, so the stamps are chosen relative to 10 s.
 */
#include "race/view/RaceHudFixture.h"

#include "data/rows/PowerUpIds.h"
#include "framework/views/ColorConstants.h"
#include "platform/core/GameObject.h"
#include "race/view/PowerUpActivityItem.h"
#include "race/view/PowerUpActivityWidget.h"

#include <memory>
#include <string>
#include <vector>

namespace vexa::game::race::testing
{
namespace
{
using vexa::platform::Color;
using view::PowerUpActivityItem;
using view::PowerUpActivityWidget;

class PowerUpActivityTest : public RaceHudFixture
{
protected:
    void SetUp() override
    {
        RaceHudFixture::SetUp();
        ASSERT_NO_FATAL_FAILURE(LoadHud());
        // The race time is static state, so it is set again for each test. A stamp of 9.5 then
        // lies half a second in the past.
        logic::RaceTime::RunningTime = 10.0f;
    }
    // Throws when no strip matches, so a missing strip fails the test instead of handing out a
    // null reference.
    PowerUpActivityWidget& Strip(logic::Participant participant)
    {
        for (auto* widget : engine.FindObjectsOfType<PowerUpActivityWidget>())
            if (widget->Participant() == participant) return *widget;
        throw std::logic_error("no strip");
    }
    static std::shared_ptr<PowerUpEntity> PowerUp(std::uint32_t id)
    {
        auto powerUp = std::make_shared<PowerUpEntity>();
        powerUp->power_up_id = id;
        powerUp->name = "power_up";
        return powerUp;
    }
    // Stamps the message with the current race time, so the delay counts from the call. The extra
    // seconds travel beside the message as the signal's last argument and lengthen the wait: 2.0
    // with 0.5 extra gives a ring of 2.5 s.
    void Activate(bool isOwn, std::uint32_t powerUp, std::int32_t id, double delay, float extra = 0.0f)
    {
        logic::PowerUpActivationStatsVo message;
        message.id = id;
        message.power_up_id = powerUp;
        message.delay = delay;
        message.level = 3;
        message.stamp = logic::RaceTime::RunningTime;
        Signal<logic::PowerUpActivationSignal>()->Dispatch(isOwn, PowerUp(powerUp), message, extra);
    }
    // Unlike Activate, this takes the stamp from the caller, so an effect can arrive late. isOwn
    // tells whose car is affected, initiator which car caused it.
    void Effect(bool isOwn, std::uint32_t powerUp, std::int32_t id, bool active, double duration,
                double stamp, std::int32_t initiator = 0)
    {
        logic::PowerUpEffectStatsVo message;
        message.id = id;
        message.power_up_id = powerUp;
        message.active = active;
        message.duration = duration;
        message.stamp = stamp;
        message.initiator_car_id = initiator;
        message.level = 2;
        Signal<logic::PowerUpEffectSignal>()->Dispatch(isOwn, PowerUp(powerUp), message);
    }
    // An entry has one progress image for its delay and another for its running time; the state
    // decides which one is read.
    static float Ring(const PowerUpActivityItem& item)
    {
        return item.State() == view::ActivityStates::Active ? item.Parts().ImgActivityProgress->FillAmount()
                                                            : item.Parts().ImgDelayProgress->FillAmount();
    }
    static std::size_t Entries(PowerUpActivityWidget& strip)
    {
        std::size_t count = 0;
        for (const auto* item : strip.GetGameObject().GetComponentsInChildren<PowerUpActivityItem>())
            if (item->GetGameObject().ActiveSelf()) ++count;
        return count;
    }
    NoLatencies& Tracker() { return dynamic_cast<NoLatencies&>(*Root().Get<ILatencyTrackingService>()); }
};

TEST_F(PowerUpActivityTest, ActivationsWithADelayShowARingUntilTheStrike)
{
    // Without a delay nothing shows, but the player's own activation is still timed, once for both strips.
    Activate(true, 4, 1, 0.0);
    EXPECT_EQ(Entries(Strip(logic::Participant::Player)), 0u);
    EXPECT_EQ(Tracker().Activated, 1);
    Activate(false, 4, 2, 0.0);
    EXPECT_EQ(Tracker().Activated, 1) << "the opponent's are not";

    struct Case
    {
        const char* name;
        bool endedByEffect;
    };
    for (const Case& c :
         std::vector<Case>{{"the delay runs out", false}, {"the drop's end comes first", true}})
    {
        SCOPED_TRACE(c.name);
        // The ring runs for 2.0 + 0.5 = 2.5 s. It stands at half after 1.25 s, the entry is still
        // there at 2.35 s, and at 2.55 s it is gone.
        Activate(false, PowerUpIds::BombId, 7, 2.0, 0.5f);
        PowerUpActivityWidget& opponent = Strip(logic::Participant::Opponent);
        EXPECT_EQ(Entries(Strip(logic::Participant::Player)), 0u);
        ASSERT_NE(opponent.Delayed(7), nullptr);
        EXPECT_FLOAT_EQ(Ring(*opponent.Delayed(7)), 1.0f);
        EXPECT_EQ(opponent.Delayed(7)->Parts().ImgPowerUp->GetColor(), ColorConstants::PaintYellow);
        RaceSeconds(1.25);
        ASSERT_NE(opponent.Delayed(7), nullptr);
        EXPECT_NEAR(Ring(*opponent.Delayed(7)), 0.5f, 0.02f);
        if (c.endedByEffect)
        {
            // Reported to the player's car; every strip lets the strike go.
            Effect(true, PowerUpIds::BombId, 7, false, 0.0, logic::RaceTime::RunningTime);
            EXPECT_EQ(opponent.Delayed(7), nullptr);
        }
        else
        {
            RaceSeconds(1.1);
            EXPECT_NE(opponent.Delayed(7), nullptr);
            RaceSeconds(0.2);
            EXPECT_EQ(opponent.Delayed(7), nullptr);
        }
        engine.StepFrames(1);
        EXPECT_EQ(Entries(opponent), 0u);
    }
}

TEST_F(PowerUpActivityTest, RunningEffectsCountDownFromTheirStamp)
{
    PowerUpActivityWidget& player = Strip(logic::Participant::Player);
    // Arriving 0.5 s after its stamp, a 5 s effect starts a tenth down.
    Effect(true, 1, 3, true, 5.0, 9.5);
    ASSERT_NE(player.Running(3), nullptr);
    // Of the 5 s, 9.5 + 5.0 - 10.0 = 4.5 s are left, and 4.5 / 5 is 0.9.
    EXPECT_NEAR(Ring(*player.Running(3)), 0.9f, 1e-4f);
    EXPECT_EQ(player.Running(3)->Parts().ImgPowerUp->GetColor(), ColorConstants::PaintBlue);
    Effect(true, 1, 3, true, 5.0, 9.5);
    EXPECT_EQ(Entries(player), 1u) << "a second start adds no entry";

    // A 10 s effect from 10 s updated to 3 s left shows 30 % and counts down from there.
    Effect(true, 9, 4, true, 10.0, 10.0);
    logic::PowerUpEffectDurationUpdateVo update;
    update.id = 4;
    update.duration = 3.0;
    update.stamp = 12.0;
    Signal<logic::PowerUpEffectDurationUpdateSignal>()->Dispatch(true, update);
    engine.StepFrames(1);
    // The fill is measured against the original 10 s, not the new 3 s: 3 / 10 is 0.3, and a second
    // later 2 / 10 is 0.2.
    EXPECT_NEAR(Ring(*player.Running(4)), 0.3f, 1e-4f);
    RaceSeconds(1.0);
    EXPECT_NEAR(Ring(*player.Running(4)), 0.2f, 0.01f);

    // The opponent's effect on the player's car shows on the player's strip, in the opponent's colour.
    Effect(true, 1004, 5, true, 2.0, 10.0, 1);
    // The isOwn flag chooses the strip and the initiating car chooses the colour, so the two can
    // point to different participants.
    ASSERT_NE(player.Running(5), nullptr);
    EXPECT_EQ(player.Running(5)->Parts().ImgPowerUp->GetColor(), ColorConstants::PaintYellow);
    EXPECT_EQ(Strip(logic::Participant::Opponent).Running(5), nullptr);
}

TEST_F(PowerUpActivityTest, AnEndedEffectStaysHalfSeenForTwoSeconds)
{
    PowerUpActivityWidget& player = Strip(logic::Participant::Player);
    Effect(true, 1, 3, true, 5.0, 10.0);
    // The end message keeps the entry in place: it is dimmed at once, and a frame later its ring
    // is empty although four of its five seconds were left.
    Effect(true, 1, 3, false, 0.0, 11.0);
    ASSERT_NE(player.Running(3), nullptr);
    EXPECT_FLOAT_EQ(player.Running(3)->Parts().ActivityCanvas->Alpha(), 0.5f);
    engine.StepFrames(1);
    EXPECT_FLOAT_EQ(Ring(*player.Running(3)), 0.0f);
    engine.AdvanceSeconds(1.9);
    EXPECT_NE(player.Running(3), nullptr);
    engine.AdvanceSeconds(0.2);
    EXPECT_EQ(player.Running(3), nullptr);

    // The removal goes with the strip: a strip destroyed in between is not touched afterwards.
    Effect(true, 1, 6, true, 5.0, 10.0);
    Effect(true, 1, 6, false, 0.0, 11.0);
    // The strip goes while the removal of entry 6 is still pending. The frame lets the destruction
    // take effect, and 2.5 s then passes the moment when the removal was due.
    vexa::platform::GameObject::Destroy(&player.GetGameObject());
    engine.StepFrames(1);
    engine.AdvanceSeconds(2.5);
    EXPECT_EQ(engine.FindObjectsOfType<PowerUpActivityWidget>().size(), 1u);
}

}  // namespace
}  // namespace vexa::game::race::testing
