/*
 * Drives the views of both race cars with dispatched race signals and checks what they show and
 * sound: particles, chassis material, body position, child objects and started clips. The helpers
 * of the first fixture turn a flag for the player's car or the other one into a complete message
 * and dispatch it, and the tests then read the view back, often before any time passes. What takes
 * time is checked after stepping the engine's manual clock. Started clips are read by draining the
 * sound manager's event list, so a drain also sets the baseline for the next step. The cars have
 * to be built before a view is fetched, which both fixtures do in SetUp.
 */
#include "race/view/RaceCarViewFixture.h"

#include "data/rows/PowerUpIds.h"
#include "framework/assets/RacerPrefab.h"
#include "framework/views/ColorConstants.h"
#include "platform/core/Transform.h"
#include "platform/render/ParticleSystem.h"
#include "platform/tween/Tweens.h"
#include "race/view/RaceCarMediator.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <functional>
#include <set>

namespace vexa::game::race::view
{
// GoogleTest finds this by argument-dependent lookup, so it has to stand in the namespace of the
// particle type. Failed set comparisons then print the particle's number.
void PrintTo(CarParticle particle, std::ostream* out) { *out << "particle " << static_cast<int>(particle); }
}  // namespace vexa::game::race::view

namespace vexa::game::race::testing
{
namespace
{
using logic::PerformanceSteps;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::UnorderedElementsAreArray;
using view::CarParticle;
using view::RaceCarView;
using P = CarParticle;

// The tests on this fixture often write car ids as literals, 0 for the player's car and 1 for the
// opponent's. They depend on the set-up keeping the player as car 0.
class RaceCarViewTest : public RaceCarViewFixture
{
protected:
    // BuildCars holds a fatal assertion. When it fails inside SetUp, GoogleTest skips the test
    // body, so no test goes on to fetch views that were never built.
    void SetUp() override { BuildCars(); }

    // An effect message as the stats events hand it on: for the player's car when `own`.
    void EffectOn(bool own, std::uint32_t powerUpId, bool active, std::int32_t id = 7,
                  std::int32_t endState = 0, std::int32_t area = 0)
    {
        // The subtraction gives the other car as long as the ids are 0 and 1: with the player as
        // car 0, `own` false gives 1 - 0 = 1.
        const std::int32_t car = own ? setup->PlayerCarId() : 1 - setup->PlayerCarId();
        // `id` names one running effect and `powerUpId` its kind, so an end has to repeat the id
        // of its start. The default of 7 pairs them when a test runs one effect at a time. The
        // flag and the car id both come from `own` and so agree.
        Signal<logic::PowerUpEffectSignal>().Dispatch(own, PowerUp(powerUpId),
                                                      Effect(car, id, powerUpId, active, endState, area));
    }
    // `own` tells who activates the power-up, not who suffers it: a bomb activated with false
    // falls on the player's car. The two delays add up, so 1.0 and 0.5 land a drop after 1.5 s.
    void Activation(bool own, std::uint32_t powerUpId, std::int32_t id, double delay, float additionalDelay)
    {
        logic::PowerUpActivationStatsVo activation;
        activation.car_id = own ? setup->PlayerCarId() : 1 - setup->PlayerCarId();
        activation.id = id;
        activation.power_up_id = powerUpId;
        activation.delay = delay;
        // The row is called "bomb" whatever the id, the teleport included, so a test using this
        // helper can't tell power-ups apart by name.
        Signal<logic::PowerUpActivationSignal>().Dispatch(own, PowerUp(powerUpId, "bomb"), activation,
                                                          additionalDelay);
    }
    // Reads the state at this moment. A short burst has to be asked for before the clock is
    // stepped far, or it may have run out.
    bool Playing(RaceCarView& car, CarParticle particle) const
    {
        return car.Particles(particle)->IsPlaying();
    }
    // Returns the shared handle, so a comparison with one of the car's materials asks for the same
    // object, not for an equal look.
    std::shared_ptr<vexa::platform::Material> ChassisMaterial(RaceCarView& car) const
    {
        return car._chassisRenderer->GetSharedMaterial();
    }
    // Local to the parent, so this is the lane offset alone, whatever the objects above it do.
    float BodyX(RaceCarView& car) const { return car.Racer()->GetTransform().LocalPosition().x; }
};

// Every effect id, started and ended on the player's car: what plays, what stops, what is heard.
TEST_F(RaceCarViewTest, EachEffectIdStartsAndEndsItsOwnLookAndSound)
{
    // The cases fill this by position, so the order of the fields matters. The start is compared
    // exactly, while EndStops and EndPlays check just the particles they name. A burst that may
    // still be fading, such as the muzzle flash of id 4, can therefore be left out of EndStops.
    struct Case
    {
        std::uint32_t Id;
        std::vector<CarParticle> StartPlays;
        // Compared in any order but with the exact count, so a clip started twice fails the case.
        std::vector<std::string> StartSounds;
        // What the end stops, and what it starts.
        std::vector<CarParticle> EndStops;
        std::vector<CarParticle> EndPlays;
        std::vector<std::string> EndSounds;
        // Anything else the effect changes: checked after the start (true) and after the end (false).
        std::function<void(RaceCarView&, bool started)> Check = nullptr;
    };
    // The cases run one after another on the same car, and each has to leave it as it found it. Id
    // 1032, for example, lists an explosion that its end does not stop. It has to be over within
    // the 3.6 s that a case takes, or it would turn up in the exact set of id 1033, which expects
    // no particles.
    const std::vector<Case> cases{
        {1,
         {},
         {"sfx_powerups_shield_loop"},
         {},
         {},
         {},
         [](RaceCarView& car, bool started) { EXPECT_EQ(car.Parts().Shield->IsActive(), started); }},
        {3,
         {},
         {"sfx_powerups_ghost_start", "sfx_powerups_ghost_loop"},
         {},
         {},
         {"sfx_powerups_ghost_end"},
         [](RaceCarView& car, bool started) {
             EXPECT_EQ(car._chassisRenderer->GetSharedMaterial(),
                       started ? car.Materials().GhostCar : car._defaultMaterial);
         }},
        {4, {P::MuzzleFront}, {}, {}, {}, {}},
        {6,
         {P::SectorBoost, P::SpeedBoosting},
         {"sfx_powerups_sector_boost"},
         {P::SectorBoost, P::SpeedBoosting},
         {},
         {"sfx_powerups_sector_boost_end"}},
        {7, {P::TuneUp, P::SpeedBoosting}, {"sfx_powerups_tune_up"}, {P::TuneUp, P::SpeedBoosting}, {}, {}},
        {8, {P::Ram, P::SpeedBoosting}, {}, {P::Ram, P::SpeedBoosting}, {}, {}},
        {9, {P::MuzzleFront}, {}, {}, {}, {}},
        {10, {P::Patch}, {"sfx_powerups_patch"}, {P::Patch}, {}, {}},
        {11,
         {P::Overdrive, P::SpeedBoosting},
         {"sfx_powerups_overdrive"},
         {P::Overdrive, P::SpeedBoosting},
         {},
         {}},
        {12, {P::Healing}, {"sfx_powerups_hp_recharge_loop"}, {P::Healing}, {}, {}},
        {13, {P::MuzzleBack}, {}, {}, {}, {}},
        {14, {P::MuzzleBack}, {}, {}, {}, {}},
        // Its start is shown at its activation.
        {15,
         {P::TeleportParticles},
         {"sfx_powerups_teleport"},
         {},
         {P::TeleportEndParticles},
         {},
         [](RaceCarView& car, bool started) { EXPECT_EQ(car._chassis->showTrail(), !started); }},
        {16, {P::MuzzleFront}, {}, {}, {}, {}},
        {21, {P::MuzzleBack}, {}, {}, {}, {}},
        {23, {P::Shockwave}, {}, {}, {}, {}},
        {24,
         {P::BunnyHopHover},
         {"sfx_powerups_bunny_hop_loop"},
         {P::BunnyHopHover},
         {P::BunnyHopLanding},
         {"sfx_powerups_bunny_hop_end"},
         [](RaceCarView& car, bool started) {
             // Hopping nose up, then landing back at rest.
             EXPECT_NEAR(car._chassisRenderer->GetTransform().LocalEulerAngles().x, started ? 300.0f : 270.0f,
                         0.5f);
         }},
        {28,
         {P::ShockEmitter},
         {"sfx_powerups_shock_emitter_start", "sfx_powerups_shock_emitter_loop"},
         {P::ShockEmitter},
         {},
         {}},
        {29, {P::Recharging}, {}, {P::Recharging}, {}, {}},
        {30,
         {P::DamageToSpeedConverter},
         {"sfx_powerups_overdrive_d2s_converter"},
         {P::DamageToSpeedConverter},
         {},
         {}},
        {31,
         {P::DamageToEnergyConverter},
         {"sfx_powerups_overdrive_d2e_converter"},
         {P::DamageToEnergyConverter},
         {},
         {}},
        {33, {P::MuzzleBack}, {}, {}, {}, {}},
        {34,
         {P::MoleBurrow},
         {"sfx_powerups_mole_start", "sfx_powerups_mole_loop"},
         {P::MoleBurrow},
         {P::MoleUnearth},
         {"sfx_powerups_mole_end"}},
        {37, {P::MuzzleFront}, {}, {}, {}, {}},
        {38, {P::MuzzleFront}, {}, {}, {}, {}},
        {1004,
         {P::MissileExplosion, P::SlowedDown},
         {"sfx_powerups_homing_missile_hit"},
         {P::SlowedDown},
         {},
         {}},
        {1008, {P::SlowedDown}, {}, {P::SlowedDown}, {}, {}},
        {1009, {P::SpeedBoosting}, {}, {P::SpeedBoosting}, {}, {}},
        {1013, {P::SpikeStripEffect, P::SlowedDown}, {}, {P::SlowedDown}, {}, {}},
        {1014, {P::MineEffect, P::SlowedDown}, {}, {P::MineEffect, P::SlowedDown}, {}, {}},
        {1016,
         {},
         {},
         {},
         {},
         {},
         [](RaceCarView& car, bool started) {
             // One effect has to change two things together, the ice object and the chassis
             // material, and undo both at its end.
             EXPECT_EQ(car.Parts().FrozenMissile->IsActive(), started);
             EXPECT_EQ(car._chassisRenderer->GetSharedMaterial(),
                       started ? car.Materials().Frozen : car._defaultMaterial);
         }},
        {1020, {P::Burning}, {}, {P::Burning}, {}, {}},
        {1021, {P::Electrified}, {}, {P::Electrified}, {}, {}},
        {1023, {P::ElectrifiedSmall}, {}, {P::ElectrifiedSmall}, {}, {}},
        // Without a handler of its own.
        {1024, {}, {}, {}, {}, {}},
        {1025,
         {P::ExitPortal},
         {},
         {P::ExitPortal},
         {},
         {},
         [](RaceCarView& car, bool started) {
             // The chassis is hidden through its own object while the trail is a separate switch,
             // so both are checked. Both read false while the effect runs and true after it.
             EXPECT_EQ(car._chassisRenderer->GetGameObject().ActiveSelf(), !started);
             EXPECT_EQ(car._chassis->showTrail(), !started);
         }},
        {1028, {P::ElectrifiedSmall}, {}, {P::ElectrifiedSmall}, {}, {}},
        {1030, {P::SpeedBoosting}, {}, {P::SpeedBoosting}, {}, {}},
        {1032, {P::BombExplosion}, {"sfx_powerups_mine_explosion"}, {}, {}, {}},
        {1033,
         {},
         {},
         {},
         {},
         {},
         [](RaceCarView& car, bool started) {
             // Checks the view's own frozen state beside the ice object. The material this effect
             // gives the chassis is covered by the test of the strongest state.
             EXPECT_EQ(car.Parts().FrozenMine->IsActive(), started);
             EXPECT_EQ(car.IsFrozen(), started);
         }},
        {1036,
         {P::Freezing, P::SlowedDown},
         {"sfx_powerups_ice_breath_effect_loop"},
         {P::Freezing, P::SlowedDown},
         {},
         {}},
        {1037,
         {P::ClusterMissileExplosion, P::SlowedDown},
         {"sfx_powerups_cluster_missile_hit"},
         {P::SlowedDown},
         {},
         {}},
        {1038,
         {P::AcidMissileExplosion, P::AcidEffect},
         {"sfx_powerups_freeze_missile_hit", "sfx_powerups_ice_breath_effect_loop"},
         {P::AcidEffect},
         {},
         {}},
    };
    RaceCarView& car = PlayerView();
    // The trail is off until a race start, and none is dispatched here. Ids 15 and 1025 expect it
    // back after their end, which could not hold if it had been off before.
    car.EnableTrail();
    // A copy of the view's own table of ids. Each case strikes its id off, and what is left at the
    // end has no case. Erasing an id that isn't in the table does nothing, so an extra case is not
    // reported.
    std::set<std::uint32_t> handled(RaceCarView::EffectIds().begin(), RaceCarView::EffectIds().end());
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.Id);
        handled.erase(c.Id);
        // Called for its side effect: it drops clips recorded before this case, so that the next
        // call returns just those of the start.
        Started();
        // The id of 7 equals the default of EffectOn, so the end dispatched further down refers to
        // the same teleport.
        if (c.Id == PowerUpIds::TeleportId)
            Activation(true, c.Id, 7, 0.0, 0.0f);
        else
            EffectOn(true, c.Id, true);
        // Collected over all particles and before the clock moves, so short bursts are still on,
        // and a particle that should not play is caught as well as a missing one.
        std::set<CarParticle> playing;
        for (std::size_t index = 0; index < view::CarParticleCount; ++index)
            if (Playing(car, static_cast<CarParticle>(index)))
                playing.insert(static_cast<CarParticle>(index));
        EXPECT_EQ(playing, std::set<CarParticle>(c.StartPlays.begin(), c.StartPlays.end()));
        // Gives gradual changes time to arrive before they are checked, such as the nose-up angle
        // of id 24.
        engine.AdvanceSeconds(0.3);
        if (c.Check) c.Check(car, true);
        // Brings the time since the start to 1.1 s, so a loop that follows its start clip with a
        // delay would still be counted with the start.
        engine.AdvanceSeconds(0.8);
        EXPECT_THAT(Started(), UnorderedElementsAreArray(c.StartSounds));

        // Sent with end state 0 and area 0, so these cases cover the plain end. The endings that
        // depend on those two values have their own test.
        EffectOn(true, c.Id, false);
        // Asked without stepping the clock, so the end has to stop these particles at once rather
        // than let them fade out over time.
        for (CarParticle stopped : c.EndStops)
            EXPECT_FALSE(Playing(car, stopped)) << static_cast<int>(stopped);
        for (CarParticle started : c.EndPlays)
            EXPECT_TRUE(Playing(car, started)) << static_cast<int>(started);
        engine.AdvanceSeconds(0.5);
        if (c.Check) c.Check(car, false);
        // Together with the 0.5 s above this leaves 2.5 s after the end. End clips have to run out
        // in that time and loops have to be stopped, or the count of playing effects below is not
        // zero.
        engine.AdvanceSeconds(2.0);
        EXPECT_THAT(Started(), UnorderedElementsAreArray(c.EndSounds));
        EXPECT_EQ(sound->PlayingEffectCount(), 0u) << "a sound outlived its effect";
    }
    EXPECT_THAT(handled, IsEmpty()) << "an id of the effect table the cases leave out";
}

TEST_F(RaceCarViewTest, TheFirstHitPointsOnlyRecordAndTwoHitsMakeOneFlashThatLastsPastTheSecond)
{
    constexpr double Frame = 1.0 / 60.0;
    RaceCarView& car = PlayerView();
    auto& hp = Signal<logic::HpChangedSignal>();
    // Sets the value later messages are compared with. Were full health taken as the baseline
    // instead, 80 of 100 would look like a hit of 20 points.
    hp.Dispatch(Hp(0, 80, 100));
    engine.Tick(Frame);
    EXPECT_FALSE(car.IsFlashing()) << "the first message is no hit, whatever it says";

    // Hits at 0 and 0.1 s; each frame records whether the chassis shows the hit material.
    std::vector<std::pair<double, bool>> frames;
    // Kept apart from `frames`: there the flag drops whenever the flash shows the car's own
    // material, here it has to stay true through the whole flash.
    std::vector<bool> flashing;
    // 70 after the recorded 80 is the first real loss, and so the first hit.
    hp.Dispatch(Hp(0, 70, 100));
    // Covers about 48 frames, well past the expected end at 0.3 s, so the quiet stretch after the
    // flash is recorded too.
    for (double time = 0.0; time < 0.8; time += Frame)
    {
        // The summed time need not equal 0.1 exactly, so the nearest frame is taken. The sixth
        // step lies at about 0.1 and its neighbours a whole frame, 0.0167 s, away. With a window
        // of half a frame, 0.0083 s, the second hit is sent once.
        if (std::abs(time - 0.1) < Frame / 2) hp.Dispatch(Hp(0, 60, 100));
        // Recorded before the tick, so the entry for time 0 shows what the first hit does at once.
        frames.emplace_back(time, car.IsFlashing() && ChassisMaterial(car) == car.Materials().Hit);
        flashing.push_back(car.IsFlashing());
        engine.Tick(Frame);
    }
    // The hit material shows in runs of one flash interval, alternating with the car's own, from the first
    // hit until 0.2 s after the second; one routine makes them regular.
    std::vector<std::pair<double, double>> runs;
    // Collapses the frames into pairs of first and last time for each stretch that shows the hit
    // material. Flags of 1, 1, 0, 0, 1 give two runs, frames 0 to 1 and frame 4 alone.
    for (std::size_t index = 0; index < frames.size(); ++index)
    {
        if (!frames[index].second) continue;
        // A run begins where the frame before did not show the hit. The index test comes first
        // because frame 0 has no predecessor. Frames that continue a run just move its end.
        if (index == 0 || !frames[index - 1].second)
            runs.emplace_back(frames[index].first, frames[index].first);
        runs.back().second = frames[index].first;
    }
    // Fatal, because the lines below read the first and last run, and the loop needs two runs to
    // compare any spacing.
    ASSERT_GE(runs.size(), 2u);
    EXPECT_NEAR(runs.front().first, 0.0, 1e-9);
    // From one start to the next lies one interval with the hit material and one without, hence
    // twice the interval. Each start is rounded to a frame, which the tolerance of two frames
    // allows for. A second flash routine running out of step with the first would break this
    // spacing.
    for (std::size_t index = 1; index < runs.size(); ++index)
        EXPECT_NEAR(runs[index].first - runs[index - 1].first, 2 * RaceCarView::HitFlashIntervalInSeconds,
                    2 * Frame);
    // The second hit at 0.1 s plus 0.2 s gives 0.3 s. The last run may begin up to a full
    // on-and-off period before that, but no more than a frame after it.
    EXPECT_GE(runs.back().first, 0.3 - 2 * RaceCarView::HitFlashIntervalInSeconds);
    EXPECT_LE(runs.back().first, 0.3 + Frame);
    // One flash from the first hit to its end, without a break.
    const auto ended = std::find(flashing.begin(), flashing.end(), false);
    // `ended` is the first frame without a flash. All frames from there on have to be quiet too,
    // so a flash that stops at the end of the first hit and starts again fails.
    EXPECT_TRUE(std::all_of(ended, flashing.end(), [](bool on) { return !on; }));
    // The index of that frame is the length of the flash in frames: 18 frames of 1/60 s are 0.3 s.
    EXPECT_GE(static_cast<double>(ended - flashing.begin()) * Frame, 0.3);
    // Also covers a flash that never ended: `ended` would then be the end of the list, and the
    // check of the frames after it would pass on an empty range.
    EXPECT_FALSE(car.IsFlashing());
    EXPECT_EQ(ChassisMaterial(car), car._defaultMaterial);
}

// The chassis shows the hit while a flash shows it, else the ghost, else the ice, else the car's own,
// whichever of them changes last.
TEST_F(RaceCarViewTest, TheChassisShowsTheMaterialOfTheStrongestStateLeft)
{
    using Step = std::function<void()>;
    // The freeze runs under effect id 1 and the ghost under id 2, so that both can be active and
    // either can end without touching the other.
    const Step freeze = [this] { EffectOn(true, 1033, true, 1); };
    const Step thaw = [this] { EffectOn(true, 1033, false, 1); };
    const Step ghost = [this] { EffectOn(true, 3, true, 2); };
    const Step unghost = [this] { EffectOn(true, 3, false, 2); };
    // Sends 100 before 90 so that the second message is a loss in every case. On a car without a
    // record the 100 becomes the baseline. After an earlier case has left 90, a lone 90 would be
    // no loss at all.
    const Step hit = [this] {
        Signal<logic::HpChangedSignal>().Dispatch(Hp(0, 100, 100));
        Signal<logic::HpChangedSignal>().Dispatch(Hp(0, 90, 100));
    };
    // Has no value for the hit material, because the material is compared after the flash is over.
    enum class Shown
    {
        Own,
        Frozen,
        Ghost,
    };
    struct Case
    {
        const char* Name;
        std::vector<Step> Steps;
        Shown Expected;
    };
    // The steps are run in the order listed, so pairs such as ghost then freeze and freeze then
    // ghost show that rank decides, not which came last.
    const std::vector<Case> cases{
        {"a freeze ending on a ghost car", {ghost, freeze, thaw}, Shown::Ghost},
        {"a ghost ending on a frozen car", {freeze, ghost, unghost}, Shown::Frozen},
        {"a ghost starting on a frozen car", {freeze, ghost}, Shown::Ghost},
        {"a freeze starting on a ghost car", {ghost, freeze}, Shown::Ghost},
        {"a hit ending on a frozen ghost", {freeze, ghost, hit}, Shown::Ghost},
        {"a hit ending on a frozen car", {freeze, hit}, Shown::Frozen},
        {"a freeze ending during a hit", {freeze, hit, thaw}, Shown::Own},
        {"both ending", {freeze, ghost, unghost, thaw}, Shown::Own},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.Name);
        RaceCarView& car = PlayerView();
        for (const Step& step : c.Steps)
        {
            step();
            // Short enough to overlap a flash. In "a freeze ending during a hit" the thaw comes
            // 0.05 s after the hit, inside its 0.2 s, so the flash has to end on the car's own
            // material and not on the ice it started from.
            engine.AdvanceSeconds(0.05);
        }
        // Outlasts the 0.2 s of a flash, so what is read next is the material the lasting states
        // leave behind.
        engine.AdvanceSeconds(0.6);
        ASSERT_FALSE(car.IsFlashing());
        const auto expected = c.Expected == Shown::Ghost    ? car.Materials().GhostCar
                              : c.Expected == Shown::Frozen ? car.Materials().Frozen
                                                            : car._defaultMaterial;
        // Compares names rather than handles, so that a failure prints which material was shown.
        EXPECT_EQ(ChassisMaterial(car)->Name(), expected->Name());
        // Back to the car's own for the next case.
        EffectOn(true, 1033, false, 1);
        // Both ends are sent whatever the case left running, so an end for an effect that is
        // already over has to change nothing.
        EffectOn(true, 3, false, 2);
        engine.AdvanceSeconds(1.0);
        // Fatal, as a material left over here would make the following cases fail for the wrong
        // reason.
        ASSERT_EQ(ChassisMaterial(car), car._defaultMaterial);
    }
}

TEST_F(RaceCarViewTest, DamageSmokesByPerformanceStepAndThePitLaneRepairHeals)
{
    RaceCarView& car = PlayerView();
    // The two flags are the moderate and the heavy smoke. The steps follow each other on one car,
    // so Red also has to switch off the smoke of Yellow, and Green the smoke of Black.
    const std::vector<std::pair<PerformanceSteps, std::vector<bool>>> steps{
        {PerformanceSteps::Yellow, {true, false}},
        {PerformanceSteps::Red, {false, true}},
        {PerformanceSteps::Black, {false, true}},
        {PerformanceSteps::Green, {false, false}},
    };
    for (const auto& [step, smoke] : steps)
    {
        SCOPED_TRACE(static_cast<int>(step));
        // The hit points stay at 50 of 100 in all four steps, so the smoke has to follow the
        // performance step and not the health ratio.
        Signal<logic::HpChangedSignal>().Dispatch(Hp(0, 50, 100, step));
        EXPECT_EQ(Playing(car, P::ModeratelyDamaged), smoke[0]);
        EXPECT_EQ(Playing(car, P::HighlyDamaged), smoke[1]);
    }
    // The player's car was left on Green, so heavy smoke on it now could come just from this
    // message for car 1.
    Signal<logic::HpChangedSignal>().Dispatch(Hp(1, 50, 100, PerformanceSteps::Red));
    EXPECT_FALSE(Playing(car, P::HighlyDamaged)) << "the other car's damage";
    EXPECT_TRUE(Playing(OpponentView(), P::HighlyDamaged));

    logic::PitLaneRepairStatsVo repair;
    repair.car_id = 0;
    repair.on = true;
    Signal<logic::PitLaneRepairChangedSignal>().Dispatch(repair);
    // The same particle that power-up effect 12 plays, here switched by the repair message without
    // any effect running.
    EXPECT_TRUE(Playing(car, P::Healing));
    EXPECT_FALSE(Playing(OpponentView(), P::Healing));
    repair.on = false;
    Signal<logic::PitLaneRepairChangedSignal>().Dispatch(repair);
    EXPECT_FALSE(Playing(car, P::Healing));
}

TEST_F(RaceCarViewTest, EnergyShutdownAndRadarJammerShowAStatusIconUnderTheEffectsOwnId)
{
    RaceCarView& car = PlayerView();
    view::CarStatusIcon& icons = *car.Parts().StatusIcon;
    // Two different effects on one car at the same time. The numbers 41 and 42 are the ids of
    // these effects, by which the icons are looked up, and not power-up ids.
    EffectOn(true, PowerUpIds::EnergyShutdownEffectId, true, 41);
    EffectOn(true, PowerUpIds::RadarJammerEffectId, true, 42);
    EXPECT_NE(icons.ImageOf(41), nullptr);
    EXPECT_NE(icons.ImageOf(42), nullptr);
    EXPECT_EQ(OpponentView().Parts().StatusIcon->ImageOf(41), nullptr) << "only the struck car shows it";
    EffectOn(true, PowerUpIds::EnergyShutdownEffectId, false, 41);
    EXPECT_EQ(icons.ImageOf(41), nullptr);
    EXPECT_NE(icons.ImageOf(42), nullptr) << "exactly the ended effect's icon goes";
}

TEST_F(RaceCarViewTest, AnOrbitalDropOfTheOpponentFallsOnThePlayersCarAndLandsAfterBothDelays)
{
    RaceCarView& player = PlayerView();
    view::OrbitalDropBehaviour& drop = *player.Parts().OrbitalDrop;
    EXPECT_FALSE(drop.GetGameObject().ActiveSelf());
    // Announced 0.5 s ahead of its stamp, landing 1.0 s after that.
    Activation(false, PowerUpIds::BombId, 31, 1.0, 0.5f);
    EXPECT_FALSE(OpponentView().Parts().OrbitalDrop->GetGameObject().ActiveSelf())
        << "not on the dropping car";
    ASSERT_TRUE(drop.GetGameObject().ActiveSelf());
    // Reads the first icon, which takes a drop when no other is falling.
    view::OrbitalDropIcon& icon = *drop.Icons().front();
    engine.AdvanceSeconds(0.15);
    EXPECT_EQ(icon.ActiveId(), 0) << "the icon shows 0.2 s after the announcement";
    // The clock now stands at 0.25 s, just past the 0.2 s at which the icon appears.
    engine.AdvanceSeconds(0.1);
    EXPECT_EQ(icon.ActiveId(), 31);
    // Taken as the reference height early in the fall and compared again at 1.25 s, when the drop
    // is still 0.25 s from landing.
    const float high = icon.GetTransform().LocalPosition().y;
    engine.AdvanceSeconds(1.0);
    EXPECT_LT(icon.GetTransform().LocalPosition().y, high) << "falling";
    EXPECT_EQ(icon.ActiveId(), 31);
    // 0.15 + 0.1 + 1.0 + 0.3 = 1.55 s, just past the landing at 0.5 + 1.0 = 1.5 s.
    engine.AdvanceSeconds(0.3);
    EXPECT_EQ(icon.ActiveId(), 0) << "landed at 1.5 s";
    EXPECT_FALSE(drop.IsActive());
}

TEST_F(RaceCarViewTest, BothDropsOfTheOpponentFallAtOnceOnTheirOwnIcons)
{
    view::OrbitalDropBehaviour& drop = *PlayerView().Parts().OrbitalDrop;
    // Lands at 2.0 s. The second drop, sent at 0.1 s with the same delay, would land at 2.1 s, so
    // the two falls overlap for nearly their whole length.
    Activation(false, PowerUpIds::BombId, 31, 2.0, 0.0f);
    engine.AdvanceSeconds(0.1);
    Activation(false, PowerUpIds::EnergyShutdownId, 32, 2.0, 0.0f);
    engine.AdvanceSeconds(0.5);
    // Fatal, because the checks below index both icons.
    ASSERT_EQ(drop.Icons().size(), 2u);
    EXPECT_EQ(drop.Icons()[0]->ActiveId(), 31);
    EXPECT_EQ(drop.Icons()[1]->ActiveId(), 32);
    for (const auto& icon : drop.Icons())
        EXPECT_LT(icon->GetTransform().LocalPosition().y, drop._startY) << icon->ActiveId();
    // The effect of the second ends with a blast before it lands; the first lands on its own.
    Signal<logic::PowerUpEffectSignal>().Dispatch(
        true, PowerUp(PowerUpIds::EnergyShutdownId),
        Effect(0, 32, PowerUpIds::EnergyShutdownId, false,
               static_cast<std::int32_t>(logic::PowerUpEndState::Explode)));
    // The effect message was sent with true and car 0, since the effect belongs to the struck car,
    // while the activation came with false from the dropping one. The shared id 32 ties them
    // together and picks the icon.
    EXPECT_EQ(drop.Icons()[1]->ActiveId(), 0);
    EXPECT_TRUE(drop.Icons()[1]->Parts().Explosion->IsPlaying());
    EXPECT_EQ(drop.Icons()[0]->ActiveId(), 31);
    // One icon is still falling, so the end of the other must not shut down the whole drop.
    EXPECT_TRUE(drop.IsActive());
    // Brings the clock from 0.6 s to 2.1 s, past the first drop's landing at 2.0 s.
    engine.AdvanceSeconds(1.5);
    EXPECT_EQ(drop.Icons()[0]->ActiveId(), 0);
    EXPECT_FALSE(drop.IsActive());
}

// Built with the player's car at either end of the race.
class RaceCarLaneTest : public RaceCarViewFixture, public ::testing::WithParamInterface<std::int32_t>
{
protected:
    void SetUp() override
    {
        // Comes first because the cars are built from this set-up. PlayerView and OpponentView
        // read the id again at each call.
        setup->SetPlayerCarId(GetParam());
        BuildCars();
    }
    // Repeated here because this fixture can't derive from RaceCarViewTest, whose SetUp would
    // build the cars before the parameter is applied.
    float BodyX(RaceCarView& car) const { return car.Racer()->GetTransform().LocalPosition().x; }
};

TEST_P(RaceCarLaneTest, EachCarBodyTakesItsLaneOnTheSideThePlayersEndOfTheRaceGives)
{
    // Right is +3.2 for both cars when the player is car 1, -3.2 when the player is car 0.
    const float right = GetParam() == 1 ? 3.2f : -3.2f;
    struct Case
    {
        logic::DrivingLane Lane;
        float X;
    };
    const std::vector<Case> cases{{logic::DrivingLane::Right, right},
                                  {logic::DrivingLane::Left, -right},
                                  {logic::DrivingLane::Middle, 0.0f}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(static_cast<int>(c.Lane));
        // Both cars are held to the same x for the same lane: the sign follows from the player's
        // end of the race, not from the car being moved.
        for (std::int32_t car = 0; car < 2; ++car)
        {
            logic::StartPositionStatsVo start;
            start.car_id = car;
            start.driving_lane = static_cast<std::int32_t>(c.Lane);
            Signal<logic::StartPositionSignal>().Dispatch(start);
            // The start places the car at once; the other car stays where it is.
            EXPECT_FLOAT_EQ(BodyX(CarView(static_cast<std::size_t>(car))), c.X) << car;
        }
        // Sends the player's car to the right lane from wherever the start put it: no distance in
        // the first case, 6.4 from the left lane and 3.2 from the middle. The next case's start
        // then has to place it again at once.
        logic::DrivingLaneStatsVo lane;
        lane.car_id = GetParam();
        lane.driving_lane = static_cast<std::int32_t>(logic::DrivingLane::Right);
        Signal<logic::DrivingLaneChangedSignal>().Dispatch(lane);
        engine.AdvanceSeconds(1.3);
        EXPECT_FLOAT_EQ(BodyX(PlayerView()), right) << "a lane change ends in the same place";
    }
}

// Runs the test once for each end of the race, which between them cover both signs of the lane
// offset.
INSTANTIATE_TEST_SUITE_P(PlayerCar, RaceCarLaneTest, ::testing::Values(0, 1));

TEST_F(RaceCarViewTest, ALaneChangeMovesTheBodyOverTimeAndAnUnknownLaneStopsItWhereItIs)
{
    RaceCarView& car = PlayerView();
    logic::DrivingLaneStatsVo lane;
    lane.car_id = 0;
    lane.driving_lane = static_cast<std::int32_t>(logic::DrivingLane::Left);
    Signal<logic::DrivingLaneChangedSignal>().Dispatch(lane);
    engine.AdvanceSeconds(0.5);
    // With the player as car 0 the left lane lies at +3.2, so a move in progress has to be
    // strictly between 0 and that.
    const float halfway = BodyX(car);
    EXPECT_GT(halfway, 0.0f);
    EXPECT_LT(halfway, 3.2f);
    // No lane has this value. The move in progress has to be dropped, neither finished nor turned
    // back to the middle.
    lane.driving_lane = 7;
    Signal<logic::DrivingLaneChangedSignal>().Dispatch(lane);
    // Longer than the 1.3 s in which a lane change is known to finish, so a move that had kept
    // running would show up as a different x.
    engine.AdvanceSeconds(1.5);
    EXPECT_FLOAT_EQ(BodyX(car), halfway);
    EXPECT_FLOAT_EQ(BodyX(OpponentView()), 0.0f);
}

TEST_F(RaceCarViewTest, LiftRaisesAndLowersTheBodyAndBurrowHidesIt)
{
    RaceCarView& car = PlayerView();
    logic::LiftedStatsVo lifted;
    lifted.lifted = true;
    // The message is given no car here. The flag says whose car is meant, true for the player's
    // and false for the other.
    Signal<logic::LiftedChangedSignal>().Dispatch(true, lifted);
    engine.AdvanceSeconds(0.3);
    EXPECT_FLOAT_EQ(car.Racer()->GetTransform().LocalPosition().y, 15.0f);
    EXPECT_FLOAT_EQ(OpponentView().Racer()->GetTransform().LocalPosition().y, 0.0f);
    lifted.lifted = false;
    Signal<logic::LiftedChangedSignal>().Dispatch(true, lifted);
    engine.AdvanceSeconds(0.3);
    EXPECT_FLOAT_EQ(car.Racer()->GetTransform().LocalPosition().y, 0.0f);

    logic::BurrowedStatsVo burrowed;
    burrowed.burrowed = true;
    Signal<logic::BurrowedChangedSignal>().Dispatch(false, burrowed);
    // Asked without stepping the clock: hiding takes effect at once, whereas the lift is given 0.3
    // s to reach its height.
    EXPECT_FALSE(OpponentView().Racer()->ActiveSelf());
    EXPECT_TRUE(car.Racer()->ActiveSelf());
    burrowed.burrowed = false;
    Signal<logic::BurrowedChangedSignal>().Dispatch(false, burrowed);
    EXPECT_TRUE(OpponentView().Racer()->ActiveSelf());
}

TEST_F(RaceCarViewTest, OneSpeedBoostEndingWhileAnotherRunsKeepsTheCarBoosting)
{
    RaceCarView& car = PlayerView();
    // Both effects use the same SpeedBoosting particle, so the view has to know whether another
    // one still needs it before it stops the particle.
    EffectOn(true, PowerUpIds::SectorBoostId, true, 1);
    EffectOn(true, PowerUpIds::OverdriveId, true, 2);
    EffectOn(true, PowerUpIds::SectorBoostId, false, 1);
    EXPECT_TRUE(Playing(car, P::SpeedBoosting));
    EffectOn(true, PowerUpIds::OverdriveId, false, 2);
    EXPECT_FALSE(Playing(car, P::SpeedBoosting));
}

TEST_F(RaceCarViewTest, TheDirectedShieldAndTheNitroTakeTheirSideFromTheArea)
{
    struct Case
    {
        std::uint32_t Id;
        logic::Area Area;
        std::int32_t EndState;
        std::vector<CarParticle> StartPlays;
        std::vector<CarParticle> EndPlays;
        std::vector<std::string> StartSounds;
    };
    // Top selects the front of the shield, while Bottom and Left both select the back. End state 1
    // adds the explosion of that side and 0 ends without one. For the nitro the area chooses
    // between boost and heal. An empty EndPlays checks nothing.
    const std::vector<Case> cases{
        {PowerUpIds::DirectedShieldId,
         logic::Area::Top,
         0,
         {P::MuzzleFront, P::DirectedShieldFront},
         {},
         {"sfx_powerups_directional_shield_loop"}},
        {PowerUpIds::DirectedShieldId,
         logic::Area::Bottom,
         1,
         {P::MuzzleBack, P::DirectedShieldBack},
         {P::DirectedShieldBackExplosion},
         {"sfx_powerups_directional_shield_loop"}},
        {PowerUpIds::DirectedShieldId,
         logic::Area::Left,
         1,
         {P::MuzzleBack, P::DirectedShieldBack},
         {P::DirectedShieldBackExplosion},
         {"sfx_powerups_directional_shield_loop"}},
        {PowerUpIds::DirectedShieldId,
         logic::Area::Top,
         1,
         {P::MuzzleFront, P::DirectedShieldFront},
         {P::DirectedShieldFrontExplosion},
         {"sfx_powerups_directional_shield_loop"}},
        {PowerUpIds::NitroId, logic::Area::Top, 0, {P::NitroBoost}, {}, {"sfx_powerups_tune_up"}},
        {PowerUpIds::NitroId, logic::Area::Right, 0, {P::NitroHeal}, {}, {"sfx_powerups_patch"}},
    };
    RaceCarView& car = PlayerView();
    for (const Case& c : cases)
    {
        SCOPED_TRACE(::testing::Message() << c.Id << " area " << static_cast<int>(c.Area));
        Started();
        const auto area = static_cast<std::int32_t>(c.Area);
        EffectOn(true, c.Id, true, 5, 0, area);
        for (CarParticle particle : c.StartPlays)
            EXPECT_TRUE(Playing(car, particle)) << static_cast<int>(particle);
        EXPECT_THAT(Started(), UnorderedElementsAreArray(c.StartSounds));
        EffectOn(true, c.Id, false, 5, c.EndState, area);
        // Looks at the last entry of StartPlays, so each case has to list its lasting particle
        // last. For the shield that is the shield itself, as the muzzle flash before it is not
        // stopped by the end.
        EXPECT_FALSE(Playing(car, c.StartPlays.back()));
        for (CarParticle particle : c.EndPlays)
            EXPECT_TRUE(Playing(car, particle)) << static_cast<int>(particle);
        engine.AdvanceSeconds(2.5);
        EXPECT_EQ(sound->PlayingEffectCount(), 0u);
    }
}

TEST_F(RaceCarViewTest, AShieldDurationUpdateHitsTheBubbleOfTheCarItRunsOn)
{
    RaceCarView& car = PlayerView();
    view::ShieldBehaviour& shield = *car.Parts().Shield;
    auto& bubble = *shield.Parts().ShieldMesh;
    EffectOn(true, PowerUpIds::ShieldId, true, 12);
    engine.AdvanceSeconds(0.3);
    logic::PowerUpEffectDurationUpdateVo update;
    update.id = 12;
    // The id matches the running shield but the flag names the other car, so the bubble must not
    // react.
    Signal<logic::PowerUpEffectDurationUpdateSignal>().Dispatch(false, update);
    EXPECT_NE(bubble.GetSharedMaterial()->GetColor(view::ShieldBehaviour::TintColorKey),
              ColorConstants::White)
        << "another car's update";
    // Now the flag is right and the id belongs to no running effect. The view needs both to match
    // before it passes the update on.
    update.id = 13;
    Signal<logic::PowerUpEffectDurationUpdateSignal>().Dispatch(true, update);
    EXPECT_NE(bubble.GetSharedMaterial()->GetColor(view::ShieldBehaviour::TintColorKey),
              ColorConstants::White)
        << "an effect that does not run here";
    update.id = 12;
    Signal<logic::PowerUpEffectDurationUpdateSignal>().Dispatch(true, update);
    // Read with no step of the clock since the dispatch, so the white tint comes from the update
    // itself. The size is checked after one frame, while the bubble is still springing back.
    EXPECT_EQ(bubble.GetSharedMaterial()->GetColor(view::ShieldBehaviour::TintColorKey),
              ColorConstants::White);
    engine.Tick(1.0 / 60.0);
    EXPECT_LT(bubble.GetTransform().LocalScale().x, 0.9f) << "it springs back from smaller";
}

TEST_F(RaceCarViewTest, OnlyTheCarThatHonkedPlaysItsHornAndOnlyAShippedHorn)
{
    // Has to run before the horns are sounded, as lines logged earlier are not collected.
    CaptureWarnings();
    logic::SignalHornStatsVo horn;
    horn.car_id = 1;
    horn.id = "sfx_signal_horn_truck";
    Signal<logic::HonkSignal>().Dispatch(horn);
    // Both views hear the signal, so an exact list of one clip shows that the player's car kept
    // quiet.
    EXPECT_THAT(Started(), ElementsAre("sfx_signal_horn_truck")) << "once, by the honking car's view";
    EXPECT_FLOAT_EQ(OpponentView().Parts().HornCanvas->Alpha(), 1.0f);
    EXPECT_FLOAT_EQ(PlayerView().Parts().HornCanvas->Alpha(), 0.0f);
    engine.AdvanceSeconds(1.3);
    EXPECT_FLOAT_EQ(OpponentView().Parts().HornCanvas->Alpha(), 0.0f) << "gone after two pulses";

    // None of these may reach the sound manager as a horn, even when the text has the form of a
    // clip name. The check is against the list of horns and answers with a single warning.
    for (const char* unknown : {"sfx_no_such_horn", "../../sounds/horn", "", "sfx_race_countdown"})
    {
        SCOPED_TRACE(unknown);
        // Emptied per name, so the count of one belongs to this horn alone.
        warnings.clear();
        horn.id = unknown;
        Signal<logic::HonkSignal>().Dispatch(horn);
        EXPECT_THAT(Started(), IsEmpty());
        EXPECT_EQ(warnings.size(), 1u);
    }
}

TEST_F(RaceCarViewTest, TheTrailShowsThreeQuartersOfASecondAfterTheStart)
{
    RaceCarView& car = PlayerView();
    EXPECT_FALSE(car._chassis->showTrail());
    Signal<logic::RaceStartSignal>().Dispatch();
    // The trail is due at 0.75 s. The checks at 0.7 s and 0.8 s enclose that moment.
    engine.AdvanceSeconds(0.7);
    EXPECT_FALSE(car._chassis->showTrail());
    engine.AdvanceSeconds(0.1);
    EXPECT_TRUE(car._chassis->showTrail());
    EXPECT_TRUE(OpponentView()._chassis->showTrail());
}

TEST_F(RaceCarViewTest, AnInactiveCarHearsNoEffectsAndAnActiveOneHearsEachOnce)
{
    RaceCarView& car = PlayerView();
    Started();
    EffectOn(true, PowerUpIds::PatchId, true, 4);
    EXPECT_THAT(Started(), ElementsAre("sfx_powerups_patch")) << "heard once, though registered and enabled";
    // Ends the patch so that its particle is off again. Otherwise the last check of this test
    // could pass on the particle left from here.
    EffectOn(true, PowerUpIds::PatchId, false, 4);

    // Schedules the trail for 0.75 s later. The car is switched off before that, which has to
    // cancel the pending call for good.
    Signal<logic::RaceStartSignal>().Dispatch();
    car.GetGameObject().SetActive(false);
    EffectOn(true, PowerUpIds::FlamethrowerEffectId, true, 3);
    car.GetGameObject().SetActive(true);
    // Longer than the trail's 0.75 s, so a call that had survived the deactivation would have
    // shown the trail by now.
    engine.AdvanceSeconds(1.0);
    EXPECT_FALSE(Playing(car, P::Burning)) << "an effect that started while the car was inactive";
    EXPECT_FALSE(car._chassis->showTrail()) << "the trail's call went with the deactivation";

    Started();
    // Repeats the patch after a switch off and on. A listener added again without the old one
    // being removed would start the clip twice, and one that was not restored would start none.
    EffectOn(true, PowerUpIds::PatchId, true, 4);
    EXPECT_THAT(Started(), ElementsAre("sfx_powerups_patch")) << "and once after being enabled again";
    EXPECT_TRUE(Playing(car, P::Patch));
}

}  // namespace
}  // namespace vexa::game::race::testing
