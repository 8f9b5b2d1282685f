/*
 * Drives small scene behaviours with chosen time steps and compares positions, angles, sprites and
 * sizes with values worked out by hand. Tick passes one frame of a given length, for checks that
 * depend on an exact delta, while AdvanceSeconds moves time on for tweens and delays. Objects
 * whose behaviour starts on enabling are created inactive, set up, and then switched on.
 */
#include "framework/behaviours/AnimateSprite.h"
#include "framework/behaviours/AutoMotion.h"
#include "framework/behaviours/AutoRotate.h"
#include "framework/behaviours/ConnectToPointsBehaviour.h"
#include "framework/behaviours/NoiseController.h"
#include "framework/behaviours/ParticleViewer.h"
#include "framework/behaviours/SmoothFollowTarget.h"
#include "framework/behaviours/UIEffect_Rotation.h"
#include "framework/behaviours/Wobbler.h"
#include "platform/core/Engine.h"
#include "platform/core/EngineTime.h"
#include "platform/core/GameObject.h"
#include "platform/core/RectTransform.h"
#include "platform/core/Transform.h"
#include "platform/math/Random.h"
#include "platform/render/ParticleSystem.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Image.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace vexa::game
{
namespace
{
using namespace vexa::platform;

// Compares component by component, so a failure names the axis that is off.
void ExpectNear(const Vector3& actual, const Vector3& expected, float tolerance = 1e-3f)
{
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

class SceneBehavioursTest : public ::testing::Test
{
protected:
    Engine engine;
};

TEST_F(SceneBehavioursTest, AutoMotionLoopsFromWhereItWasEnabledAndWrapsLongFrames)
{
    GameObject* object = GameObject::Create("Drifter");
    object->GetTransform().SetPosition({1.0f, 0.0f, 0.0f});
    // Inactive while the fields are set, because the origin is captured at the moment the object
    // is enabled.
    object->SetActive(false);
    auto& motion = object->AddComponent<AutoMotion>();
    motion.duration = 2.0f;
    motion.direction = {0.0f, 10.0f, 0.0f};
    object->SetActive(true);
    ExpectNear(motion.origin, {1.0f, 0.0f, 0.0f});

    // 0.5 s of a 2 s loop is 0.25, and a quarter of the 10 units along y is 2.5.
    engine.Tick(0.5);
    EXPECT_NEAR(motion.percentage, 0.25f, 1e-4f);
    ExpectNear(object->GetTransform().Position(), {1.0f, 2.5f, 0.0f});
    // 5 s is two and a half loops: 0.25 + 2.5 = 2.75, which wraps to 0.75. Subtracting a single
    // loop would leave 1.75.
    engine.Tick(5.0);
    EXPECT_NEAR(motion.percentage, 0.75f, 1e-4f) << "a frame longer than a loop wraps into [0, 1)";
    ExpectNear(object->GetTransform().Position(), {1.0f, 7.5f, 0.0f});

    // A duration of zero must not turn the percentage into infinity or NaN through a division; the
    // exact value is left open.
    motion.duration = 0.0f;
    engine.Tick(0.1);
    EXPECT_TRUE(std::isfinite(motion.percentage));
}

TEST_F(SceneBehavioursTest, RotatorsTurnAtTheirRateAboutTheirOwnAxis)
{
    GameObject* spinner = GameObject::Create("Spinner");
    auto& rotate = spinner->AddComponent<AutoRotate>();
    rotate._axis = {0.0f, 1.0f, 0.0f};
    GameObject* badge = GameObject::Create("Badge");
    badge->AddComponent<UIEffect_Rotation>();
    // A frame of zero length turns nothing, so the angles below come from the 0.5 s frame alone.
    engine.Tick(0.0);
    engine.Tick(0.5);
    // No speed is set here, so this relies on the default of AutoRotate: 30 degrees in half a
    // second is 60 a second.
    EXPECT_NEAR(spinner->GetTransform().LocalEulerAngles().y, 30.0f, 1e-2f);
    EXPECT_NEAR(badge->GetTransform().LocalEulerAngles().z, 20.0f, 1e-2f) << "40 degrees a second";
}

TEST_F(SceneBehavioursTest, WobblerBobsAlongItsUpVectorAroundItsOffset)
{
    GameObject* object = GameObject::Create("Buoy");
    auto& wobbler = object->AddComponent<Wobbler>();
    wobbler.speed = 2.0f;
    wobbler.amplitude = 3.0f;
    wobbler.offset = {1.0f, 1.0f, 1.0f};
    engine.Tick(0.25);
    // Worked out from the engine's clock after the frame, which is the time the wobbler used. With
    // the clock at 0.25 it would be 3 * sin(0.5), about 1.44, giving a height of about 2.44.
    const float expected = 3.0f * std::sin(EngineTime::TimeSinceStart() * 2.0f);
    ExpectNear(object->GetTransform().LocalPosition(), {1.0f, 1.0f + expected, 1.0f});
}

TEST_F(SceneBehavioursTest, SmoothFollowTakesThePositionAndTurnsPartWay)
{
    GameObject* target = GameObject::Create("Target");
    target->GetTransform().SetPosition({4.0f, 5.0f, 6.0f});
    target->GetTransform().SetRotation(Quaternion::Euler(0.0f, 90.0f, 0.0f));
    GameObject* follower = GameObject::Create("Follower");
    follower->AddComponent<SmoothFollowTarget>()._target = target;
    engine.Tick(0.1);
    ExpectNear(follower->GetTransform().Position(), {4.0f, 5.0f, 6.0f});
    // The position is taken over completely in one frame, but the turn is not. Of the 90 degrees
    // between the two, some must be gone and some must remain; the exact share is not fixed here.
    const float angle =
        Quaternion::Angle(follower->GetTransform().Rotation(), target->GetTransform().Rotation());
    EXPECT_GT(angle, 1.0f);
    EXPECT_LT(angle, 89.0f);
}

TEST_F(SceneBehavioursTest, NoiseControllerKeepsDriftingAroundTheCentreCapturedAtStart)
{
    // A fixed seed makes the random drift the same on each run.
    Random::SetSeed(7);
    GameObject* object = GameObject::Create("Firefly");
    object->GetTransform().SetPosition({10.0f, 0.0f, 0.0f});
    auto& noise = object->AddComponent<NoiseController>();
    noise._radius = 2.0f;
    noise._timeInterval = 0.5f;
    engine.StepFrames(1);
    ExpectNear(noise._center, {10.0f, 0.0f, 0.0f});
    for (int leg = 0; leg < 6; ++leg)
    {
        SCOPED_TRACE(leg);
        engine.AdvanceSeconds(0.5);
        // Moves the object far away half way through. Later legs must still head for points around
        // the captured centre at x = 10, not around the new position.
        if (leg == 2) object->GetTransform().SetPosition({-50.0f, 0.0f, 0.0f});
        EXPECT_TRUE(Tweens::IsTweening(*object)) << "a finished leg starts the next";
    }
    // A little longer than one 0.5 s leg, so the object has had time to complete a move before its
    // distance is measured.
    engine.AdvanceSeconds(0.6);
    EXPECT_LE(Vector3::Distance(object->GetTransform().Position(), {10.0f, 0.0f, 0.0f}), 2.0f + 1e-3f);
    GameObject::DestroyImmediate(object);
    // Destroying the object must also end its running tween, which would otherwise go on without a
    // target.
    EXPECT_EQ(Tweens::Count(), 0u);
}

TEST_F(SceneBehavioursTest, AnimateSpriteCyclesOneSpritePerDelayAndGoesOnAfterReEnabling)
{
    GameObject* object = GameObject::Create("Loader");
    object->SetActive(false);
    auto& image = object->AddComponent<Image>();
    auto& animation = object->AddComponent<AnimateSprite>();
    animation._switchDelay = 0.25f;
    animation._sprites = {Sprite{"frame0", {}}, Sprite{"frame1", {}}, Sprite{"frame2", {}}};
    object->SetActive(true);

    // Read before any time passes: enabling shows the first sprite at once.
    std::vector<std::string> shown{image.GetSprite()->Name};
    for (int step = 0; step < 4; ++step)
    {
        engine.AdvanceSeconds(0.25);
        shown.push_back(image.GetSprite()->Name);
    }
    // Four delays after frame0 give indices 1, 2, 0 and 1, so the list wraps after its third
    // sprite.
    EXPECT_EQ(shown, (std::vector<std::string>{"frame0", "frame1", "frame2", "frame0", "frame1"}));

    animation.SetEnabled(false);
    engine.AdvanceSeconds(1.0);
    EXPECT_EQ(image.GetSprite()->Name, "frame1") << "a disabled animation stops";
    animation.SetEnabled(true);
    // Enabling again moves on by one immediately, from index 1 to 2, without waiting for the
    // delay.
    EXPECT_EQ(image.GetSprite()->Name, "frame2");

    auto& empty = GameObject::Create("Empty")->AddComponent<AnimateSprite>();
    engine.AdvanceSeconds(0.5);
    // The index starts at -1 and stays there when there are no sprites to show.
    EXPECT_EQ(empty._currentIndex, -1);
}

TEST_F(SceneBehavioursTest, ConnectorSpansTheGapWhicheverPointIsLeft)
{
    GameObject* canvas = GameObject::Create("Canvas");
    auto& canvasRect = canvas->AddComponent<RectTransform>();
    auto point = [&](const char* name, float x) {
        GameObject* object = GameObject::Create(name, canvas);
        auto& rect = object->AddComponent<RectTransform>();
        rect.SetAnchoredPosition({x, 0.0f});
        return &rect;
    };
    struct Case
    {
        float left;
        float right;
        float width;
        float anchoredX;
    };
    // In the first case the gap of 250.5 becomes a whole 251 and x stays 0. In the second the
    // points are swapped: the width is still positive, 150, and x becomes 50 - 200 = -150.
    const std::vector<Case> cases{{-100.0f, 150.5f, 251.0f, 0.0f}, {200.0f, 50.0f, 150.0f, -150.0f}};
    for (const Case& test : cases)
    {
        SCOPED_TRACE(std::to_string(test.left) + " to " + std::to_string(test.right));
        GameObject* line = GameObject::Create("Line", canvas);
        auto& rect = line->AddComponent<RectTransform>();
        // A height other than zero shows that the connector changes x and width but leaves y
        // alone.
        rect.SetAnchoredPositionY(12.0f);
        auto& connector = line->AddComponent<ConnectToPointsBehaviour>();
        connector._canvas = &canvasRect;
        connector._leftPoint = point("Left", test.left);
        connector._rightPoint = point("Right", test.right);
        engine.Tick(0.016);
        EXPECT_FLOAT_EQ(rect.GetRect().width, test.width);
        EXPECT_FLOAT_EQ(rect.AnchoredPosition().x, test.anchoredX);
        EXPECT_FLOAT_EQ(rect.AnchoredPosition().y, 12.0f);
    }
}

TEST_F(SceneBehavioursTest, ParticleViewerSwitchesEmissionOff)
{
    GameObject* object = GameObject::Create("Sparks");
    auto& system = object->AddComponent<ParticleSystem>();
    // The particle system is already on the object, and no frame runs before the check, so
    // emission must go off as soon as the viewer is added.
    object->AddComponent<ParticleViewer>();
    EXPECT_FALSE(system.EmissionEnabled());
}

}  // namespace
}  // namespace vexa::game
