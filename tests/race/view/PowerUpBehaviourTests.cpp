/*
 * Tests the visuals a car shows for three power-ups: the shield bubble, the ice block of a freeze
 * and the falling orbital drop. The tests start and end a behaviour directly, advance engine time
 * and check scale, tint, visibility or particles. Shield and freeze are either active or not,
 * while the orbital drop tracks several falls by id and stays active until the last one ends. The
 * waits are picked around the animation lengths, so the two have to change together.
 */
#include "race/view/RaceCarViewFixture.h"

#include "framework/views/ColorConstants.h"
#include "platform/core/Transform.h"
#include "race/view/car/FreezeBehaviour.h"
#include "race/view/car/OrbitalDropBehaviour.h"
#include "race/view/car/ShieldBehaviour.h"

#include <gtest/gtest.h>

#include <functional>

namespace vexa::game::race::testing
{
namespace
{
using view::FreezeBehaviour;
using view::OrbitalDropBehaviour;
using view::OrbitalDropIcon;
using view::PowerUpBehaviour;
using view::ShieldBehaviour;

// The behaviours of a car built from its template, as the race plays them.
class PowerUpBehaviourTest : public RaceCarViewFixture
{
protected:
    void SetUp() override { BuildCars(); }

    ShieldBehaviour& Shield() { return *PlayerView().Parts().Shield; }
    FreezeBehaviour& Freeze() { return *PlayerView().Parts().FrozenMine; }
    OrbitalDropBehaviour& Drop()
    {
        OrbitalDropBehaviour& drop = *PlayerView().Parts().OrbitalDrop;
        drop.GetGameObject().SetActive(true);
        return drop;
    }
    vexa::platform::Vector3 BubbleScale() { return Shield().Parts().ShieldMesh->GetTransform().LocalScale(); }
    // The height is local to the icon's parent, so two icons can be compared only when they share
    // one.
    float IconHeight(const OrbitalDropIcon& icon) const { return icon.GetTransform().LocalPosition().y; }
    // The icon showing drop `id`, or null.
    OrbitalDropIcon* IconOf(std::int32_t id)
    {
        // Empty slots are skipped. A free icon reports id 0, so searching for 0 would find an
        // unused icon.
        for (const auto& icon : Drop().Icons())
            if (icon && icon->ActiveId() == id) return icon.Get();
        return nullptr;
    }
};

TEST_F(PowerUpBehaviourTest, EachBehaviourChangesOnlyWhenItsStateChanges)
{
    struct Case
    {
        const char* Name;
        std::function<PowerUpBehaviour&()> Behaviour;
    };
    const std::vector<Case> cases{
        {"shield", [this]() -> PowerUpBehaviour& { return Shield(); }},
        {"freeze", [this]() -> PowerUpBehaviour& { return Freeze(); }},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.Name);
        PowerUpBehaviour& behaviour = c.Behaviour();
        behaviour.Stop();
        behaviour.Explode();
        behaviour.Hit();
        EXPECT_FALSE(behaviour.IsActive()) << "nothing happens to an inactive behaviour";
        behaviour.Play();
        engine.AdvanceSeconds(0.3);
        // Plays are not counted: after this second Play a single Stop is still enough to make the
        // behaviour inactive.
        behaviour.Play();
        EXPECT_TRUE(behaviour.IsActive());
        behaviour.Stop();
        EXPECT_FALSE(behaviour.IsActive());
        behaviour.Explode();
        engine.AdvanceSeconds(0.3);
    }
}

TEST_F(PowerUpBehaviourTest, APlayingShieldIsNotFadedInAgain)
{
    Shield().Play();
    engine.AdvanceSeconds(0.3);
    ASSERT_FLOAT_EQ(BubbleScale().x, 1.0f);
    // The bubble is already at full size. One frame is enough to tell, because a fade-in that
    // began again would show a scale below 1.
    Shield().Play();
    engine.Tick(1.0 / 60.0);
    EXPECT_FLOAT_EQ(BubbleScale().x, 1.0f);
}

TEST_F(PowerUpBehaviourTest, AHitShieldFlashesWhiteAndSpringsBackUnlessItIsStillGrowing)
{
    ShieldBehaviour& shield = Shield();
    vexa::platform::MeshRenderer& bubble = *shield.Parts().ShieldMesh;
    const auto tint = [&bubble] {
        return bubble.GetSharedMaterial()->GetColor(ShieldBehaviour::TintColorKey);
    };
    shield.Play();
    // After one frame the bubble is still growing, so this hit changes the tint but leaves the
    // scale alone, and the growth finishes within the next 0.3 s.
    engine.Tick(1.0 / 60.0);
    shield.Hit();
    EXPECT_EQ(tint(), ColorConstants::White);
    engine.AdvanceSeconds(0.3);
    EXPECT_NE(tint(), ColorConstants::White) << "the flash lasts 0.075 s";
    EXPECT_FLOAT_EQ(BubbleScale().x, 1.0f) << "a hit while growing only flashes";

    shield.Hit();
    engine.Tick(1.0 / 60.0);
    EXPECT_LT(BubbleScale().x, 0.9f);
    engine.AdvanceSeconds(0.3);
    EXPECT_FLOAT_EQ(BubbleScale().x, 1.0f);
}

TEST_F(PowerUpBehaviourTest, AShieldThatRunsOutShrinksAndOneThatBreaksBurstsAndFades)
{
    ShieldBehaviour& shield = Shield();
    vexa::platform::MeshRenderer& bubble = *shield.Parts().ShieldMesh;
    shield.Play();
    engine.AdvanceSeconds(0.3);
    shield.Stop();
    engine.AdvanceSeconds(0.1);
    EXPECT_TRUE(bubble.Enabled());
    engine.AdvanceSeconds(0.15);
    EXPECT_FLOAT_EQ(BubbleScale().x, 0.0f);
    EXPECT_FALSE(bubble.Enabled());

    shield.Play();
    engine.AdvanceSeconds(0.3);
    // Running out took the scale to zero. Breaking keeps the scale and takes the tint's alpha to
    // zero instead; in both cases the renderer ends up switched off.
    shield.Explode();
    EXPECT_TRUE(shield.Parts().Explode->IsPlaying());
    EXPECT_FLOAT_EQ(BubbleScale().x, 1.0f) << "a burst does not shrink";
    engine.AdvanceSeconds(0.25);
    EXPECT_FLOAT_EQ(bubble.GetSharedMaterial()->GetColor(ShieldBehaviour::TintColorKey).a, 0.0f);
    EXPECT_FALSE(bubble.Enabled());
}

TEST_F(PowerUpBehaviourTest, AFreezeEndedWithAnExplosionShattersAtOnceAndOtherwiseMeltsIn0Point1Seconds)
{
    FreezeBehaviour& freeze = Freeze();
    vexa::platform::MeshRenderer& ice = *freeze.Parts().IceBlock;
    EXPECT_FALSE(ice.Enabled());
    freeze.Play();
    EXPECT_TRUE(ice.Enabled());
    engine.AdvanceSeconds(0.2);
    EXPECT_FLOAT_EQ(ice.GetTransform().LocalScale().x, 1.0f);
    freeze.Explode();
    EXPECT_FALSE(ice.Enabled());
    EXPECT_TRUE(freeze.Parts().Shatter->IsPlaying());

    // The same block is used again after shattering, so Play has to bring it back. After Stop it
    // is partly melted at 0.05 s and gone at 0.15 s, either side of the 0.1 s melt.
    freeze.Play();
    engine.AdvanceSeconds(0.2);
    freeze.Stop();
    EXPECT_TRUE(ice.Enabled());
    engine.AdvanceSeconds(0.05);
    EXPECT_GT(ice.GetTransform().LocalScale().x, 0.0f);
    EXPECT_TRUE(ice.Enabled());
    engine.AdvanceSeconds(0.1);
    EXPECT_FLOAT_EQ(ice.GetTransform().LocalScale().x, 0.0f);
    EXPECT_FALSE(ice.Enabled());
}

TEST_F(PowerUpBehaviourTest, TwoDropsFallOnTheirOwnIconsAndTheBeamEndsWithTheLast)
{
    OrbitalDropBehaviour& drop = Drop();
    // Counted from this first Play, the drops are due at 1.2 s and at 0.5 + 1.2 = 1.7 s. The
    // checks fall at 0.75 s with both in the air, at 1.25 s with one landed and at 1.75 s with
    // none left.
    drop.Play(1, 1.2f, std::nullopt);
    engine.AdvanceSeconds(0.5);
    drop.Play(2, 1.2f, std::nullopt);
    engine.AdvanceSeconds(0.25);
    ASSERT_EQ(drop.Icons().size(), 2u) << "the second drop takes a copy of the template";
    EXPECT_EQ(drop.Icons()[0]->ActiveId(), 1);
    EXPECT_EQ(drop.Icons()[1]->ActiveId(), 2);
    EXPECT_EQ(drop.Icons()[1]->GetGameObject().Parent(), drop.Icons()[0]->GetGameObject().Parent());
    EXPECT_LT(IconHeight(*drop.Icons()[0]), IconHeight(*drop.Icons()[1])) << "each falls on its own time";

    engine.AdvanceSeconds(0.5);
    EXPECT_EQ(drop.Icons()[0]->ActiveId(), 0) << "the first landed";
    EXPECT_FALSE(drop.Icons()[0]->Parts().Visual->ActiveSelf()) << "a landed icon is hidden";
    EXPECT_TRUE(drop.IsActive());
    engine.AdvanceSeconds(0.5);
    EXPECT_EQ(drop.Icons()[1]->ActiveId(), 0);
    EXPECT_FALSE(drop.IsActive());
    EXPECT_FLOAT_EQ(drop.Parts().LineRenderer->WidthMultiplier(), 0.0f);
}

TEST_F(PowerUpBehaviourTest, ADropBlownUpInMidFallKeepsItsIconUpForTheExplosion)
{
    OrbitalDropBehaviour& drop = Drop();
    drop.Play(4, 2.0f, std::nullopt);
    engine.AdvanceSeconds(0.5);
    OrbitalDropIcon& icon = *drop.Icons()[0];
    // The icon gives up its id at once, yet its visual stays on for the explosion and only the
    // status icon is hidden. A drop that lands hides the whole visual instead.
    drop.Stop(4, true);
    EXPECT_EQ(icon.ActiveId(), 0);
    EXPECT_TRUE(icon.Parts().Visual->ActiveSelf());
    EXPECT_FALSE(icon.Parts().StatusIcon->GetGameObject().ActiveSelf());
    EXPECT_TRUE(icon.Parts().Explosion->IsPlaying());
    drop.Stop(4, true);
    drop.Stop(99, false);
    EXPECT_FALSE(drop.IsActive()) << "ids not falling are ignored";
}

// A new drop takes an icon that shows none, whatever order the earlier drops ended in, and a drop
// announced right after another leaves the other's icon coming.
TEST_F(PowerUpBehaviourTest, DropsEndingOutOfOrderLeaveEveryFallingDropItsIcon)
{
    OrbitalDropBehaviour& drop = Drop();
    drop.Play(1, 2.0f, std::nullopt);
    // The second drop is announced 0.05 s after the first, before the first icon is due to show;
    // the following 0.3 s let both appear.
    engine.AdvanceSeconds(0.05);
    drop.Play(2, 2.0f, std::nullopt);
    engine.AdvanceSeconds(0.3);
    ASSERT_NE(IconOf(1), nullptr) << "the second announcement within 0.2 s took the first drop's icon";
    ASSERT_NE(IconOf(2), nullptr);
    OrbitalDropIcon* second = IconOf(2);

    // The first drop ends before the second; a third comes while the second still falls.
    drop.Stop(1, true);
    // One drop is still falling here. An icon chosen by that count, index 1, would be the one the
    // second drop is using, so the third needs a search for a free icon.
    drop.Play(3, 2.0f, std::nullopt);
    engine.AdvanceSeconds(0.25);
    EXPECT_EQ(IconOf(2), second) << "the second keeps its icon";
    ASSERT_NE(IconOf(3), nullptr) << "the third shows";
    EXPECT_NE(IconOf(3), second);
    EXPECT_EQ(drop.Icons().size(), 2u) << "the freed icon is taken again";

    // Each lands at its own time: the second 2.05 s after it was announced, the third 2.0 s after.
    engine.AdvanceSeconds(1.5);
    // This is 2.1 s after the first Play. The second drop was due at 0.05 + 2.0 = 2.05 s; the
    // third is due at 0.35 + 2.0 = 2.35 s, before the last check at 2.4 s.
    EXPECT_EQ(IconOf(2), nullptr);
    EXPECT_NE(IconOf(3), nullptr);
    EXPECT_TRUE(drop.IsActive());
    engine.AdvanceSeconds(0.3);
    EXPECT_EQ(IconOf(3), nullptr);
    EXPECT_FALSE(drop.IsActive());
}

}  // namespace
}  // namespace vexa::game::race::testing
