/*
 * Checks where and for how long section effects (fire, ice and shock waves) are placed on the
 * track. The fixture adds the real effect controller to the stats events' race context; tests
 * queue section events with a time stamp and then advance the race to that time with At. Two
 * counts are compared afterwards: the effects that are playing, and those still on loan. They
 * usually agree, but a shock wave plays on after it has been handed back. Expected places and
 * rotations come from the same animation helper, applied to reference objects.
 */
#include "race/logic/playback/StatsEventsFixture.h"

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/math/Quaternion.h"
#include "platform/render/ParticleSystem.h"
#include "race/logic/IRaceModel.h"
#include "race/logic/playback/AnimationUtils.h"
#include "race/logic/RaceTime.h"
#include "race/logic/track/PathSpline.h"
#include "race/view/SectionEffectController.h"

#include <gmock/gmock.h>

#include <optional>
#include <string>
#include <vector>

namespace vexa::game::race::testing
{
namespace
{
using logic::RaceElement;
using logic::RaceTime;
using ::testing::IsEmpty;
using vexa::platform::GameObject;
using vexa::platform::ParticleSystem;

// The stats events of the Race context with the presentation's section effects.
class SectionEffectsTest : public StatsEventsFixture
{
protected:
    void SetUp() override
    {
        // The hook has to be set before the base SetUp is called, as that is where the race
        // context is built with it.
        extendRace = [](vexa::platform::Injector& injector) {
            injector.Bind<logic::ISectionEffectController>()
                .To<view::SectionEffectController>()
                .ToSingleton();
        };
        StatsEventsFixture::SetUp();
    }
};

TEST_F(SectionEffectsTest, TheOpponentsSectionEffectsBurnToo)
{
    RaceTime::RunningTime = 0.0f;
    Section(Opponent, 1.0, 20, 10, true);
    At(1.0f);
    EXPECT_EQ(Burning(RaceElement::Fire).size(), 1u);
}

TEST_F(SectionEffectsTest, SectionEventsOfPowerUpsTheRaceLacksPlaceNothing)
{
    RaceTime::RunningTime = 1.0f;
    // Power-up 99 is not in the race at all. Neither event may borrow an effect, so the loans of
    // all three elements are added up and must come to 0.
    Section(Player, 2.0, 99, 10, true);
    Section(Player, 2.0, 1, 10, true);  // in the race, but no section effect
    At(5.0f);
    EXPECT_EQ(Lent(RaceElement::Fire) + Lent(RaceElement::Ice) + Lent(RaceElement::ShockWave), 0);
}

// Follows one run of events on both cars. The player's repeated start for section 60 must not
// light a second fire, and the end for section 61, which never began, must be ignored; that leaves
// one fire per car, two in all.
TEST_F(SectionEffectsTest, ASectionEffectBurnsPerCarAndSectionUntilItsEnd)
{
    RaceTime::RunningTime = 1.0f;
    Section(Player, 2.0, 20, 60, true);
    Section(Opponent, 2.0, 20, 60, true);
    Section(Player, 2.0, 20, 60, true);   // already burning
    Section(Player, 2.0, 20, 61, false);  // not burning
    Section(Player, 2.0, 1, 62, true);    // no section effect
    At(1.5f);
    EXPECT_EQ(Lent(RaceElement::Fire), 0) << "nothing is placed before its stamp";
    At(2.0f);
    const std::vector<GameObject*> burning = Burning(RaceElement::Fire);
    ASSERT_EQ(burning.size(), 2u) << "the key holds the car";
    EXPECT_EQ(Lent(RaceElement::Fire), 2);
    EXPECT_EQ(Lent(RaceElement::Ice) + Lent(RaceElement::ShockWave), 0);

    // Section 60 of 50 per segment: segment 1, a fifth of the way along, on the race lane.
    GameObject* reference = GameObject::Create("Reference");
    // Section 60 is 1 * 50 + 10, hence segment 1 and t = 10 / 50 = 0.2. The reference object is
    // put there on the race spline and the fires are compared with it in x and z.
    logic::AnimationUtils::AnimateToSectionIndex(&reference->GetTransform(), 1, 0.2f,
                                                 setup->SplineRace().get(), setup->RaceConfig().get(), true,
                                                 false);
    for (GameObject* effect : burning)
    {
        EXPECT_NEAR(effect->GetTransform().Position().x, reference->GetTransform().Position().x, 1e-4);
        EXPECT_NEAR(effect->GetTransform().Position().z, reference->GetTransform().Position().z, 1e-4);
    }

    // Only the player's section ends, so the opponent's fire at the same section has to go on
    // burning.
    Section(Player, 3.0, 20, 60, false);
    At(3.0f);
    ASSERT_EQ(Burning(RaceElement::Fire).size(), 1u) << "the fire is put out";
    EXPECT_EQ(Lent(RaceElement::Fire), 1) << "and handed back";
    Section(Opponent, 4.0, 20, 60, false);
    // The trailing 1 puts the effect on the pit lane; the calls without it are on the race lane.
    // The reference is therefore moved along the pit spline next.
    Section(Opponent, 4.0, 36, 75, true, 1);
    At(4.0f);
    EXPECT_THAT(Burning(RaceElement::Fire), IsEmpty());
    EXPECT_EQ(Lent(RaceElement::Fire), 0);

    // Ice breath on the pit lane (section 75: segment 1, halfway).
    ASSERT_EQ(Burning(RaceElement::Ice).size(), 1u);
    logic::AnimationUtils::AnimateToSectionIndex(&reference->GetTransform(), 1, 0.5f,
                                                 setup->SplinePit().get(), setup->RaceConfig().get(), true,
                                                 false);
    EXPECT_NEAR(Burning(RaceElement::Ice)[0]->GetTransform().Position().x,
                reference->GetTransform().Position().x, 1e-4);
    Section(Opponent, 5.0, 36, 75, false, 1);
    At(5.0f);
    EXPECT_THAT(Burning(RaceElement::Ice), IsEmpty());
    EXPECT_EQ(Lent(RaceElement::Ice), 0);

    // A shock wave runs its course when its section ends.
    Section(Player, 6.0, 23, 60, true);
    Section(Player, 7.0, 23, 60, false);
    At(6.0f);
    At(7.0f);
    // One wave is still playing although none is on loan: the end of the section gives the wave
    // back without cutting it off, unlike fire and ice, which stop at once.
    EXPECT_EQ(Burning(RaceElement::ShockWave).size(), 1u);
    EXPECT_EQ(Lent(RaceElement::ShockWave), 0);
}

// The direction depends on the car's section relative to the wave's. Car 120 with wave 100 is 20
// ahead and turns the wave round, while 180 is 80 ahead and does not. Car 10 with wave 95 has the
// wave 85 ahead, which turns it round too; 40 ahead does not. A car without a timeline item leaves
// the wave facing forwards.
TEST_F(SectionEffectsTest, AShockWaveFacesBackwardsWhenItsCarIsJustAheadOrTheWaveFarAhead)
{
    struct Case
    {
        std::string Name;
        std::optional<double> CarSection;  // none: the car has no timeline item yet
        std::int32_t WaveSection;
        bool Backwards;
    };
    const std::vector<Case> cases{
        {"car 20 ahead", 120.0, 100, true},       {"car 80 ahead", 180.0, 100, false},
        {"wave across the line", 10.0, 95, true}, {"wave 40 ahead", 60.0, 100, false},
        {"car on the wave", 100.0, 100, false},   {"car without an item", std::nullopt, 100, false},
    };
    // Both limits are exclusive: a distance of exactly 50, in either direction, does not invert.
    EXPECT_FALSE(view::SectionEffectController::InvertsShockWave(150.0, 100.0))
        << "50 ahead is not just ahead";
    EXPECT_FALSE(view::SectionEffectController::InvertsShockWave(10.0, 60.0)) << "50 behind is not far ahead";

    GameObject* forwards = GameObject::Create("Forwards");
    GameObject* backwards = GameObject::Create("Backwards");
    float time = 1.0f;
    for (const Case& item : cases)
    {
        SCOPED_TRACE(item.Name);
        auto& cars = Race().Get<logic::IRaceModel>()->CarAnimationVos();
        // Cleared for each case, so that the case without an item does not find the car of the one
        // before.
        cars.clear();
        if (item.CarSection) SetCarSection(Opponent, *item.CarSection);
        // Wave section 95 gives segment 1 and t = 45 / 50 = 0.9; section 100 gives segment 2 and t
        // = 0.
        const int segment = item.WaveSection / SectionsPerSegment;
        const float t = static_cast<float>(item.WaveSection % SectionsPerSegment) / SectionsPerSegment;
        for (auto [object, invert] : {std::pair{forwards, false}, std::pair{backwards, true}})
            logic::AnimationUtils::AnimateToSectionIndex(&object->GetTransform(), segment, t,
                                                         setup->SplineRace().get(), setup->RaceConfig().get(),
                                                         true, invert);
        // Makes sure that the two directions lie far apart here. Otherwise the check below, to
        // within one degree, could pass for both.
        ASSERT_GT(vexa::platform::Quaternion::Angle(forwards->GetTransform().Rotation(),
                                                    backwards->GetTransform().Rotation()),
                  90.0f);

        Section(Opponent, time, 23, item.WaveSection, true);
        At(time);
        const std::vector<GameObject*> waves = Burning(RaceElement::ShockWave);
        ASSERT_EQ(waves.size(), 1u);
        const GameObject* expected = item.Backwards ? backwards : forwards;
        EXPECT_LT(vexa::platform::Quaternion::Angle(waves[0]->GetTransform().Rotation(),
                                                    expected->GetTransform().Rotation()),
                  1.0f);
        Section(Opponent, time, 23, item.WaveSection, false);
        At(time);
        // Let the wave's run end so that the next case finds only its own wave playing.
        waves[0]->GetComponent<ParticleSystem>()->Stop(
            true, vexa::platform::ParticleSystemStopBehavior::StopEmittingAndClear);
        // Each case gets a later stamp than the one before, as the race's time only moves forward
        // in this loop.
        time += 1.0f;
    }
}

}  // namespace
}  // namespace vexa::game::race::testing
