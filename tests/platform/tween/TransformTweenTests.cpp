/*
 * Runs tweens on real objects inside an Engine and compares the transform partway and at the end.
 * The fixture places a target under a shifted parent, so that local and world coordinates differ
 * and a mix-up of the two shows. Tests advance time with Tick and usually let one tween finish, or
 * cancel it, before they start the next on the same object. The last test destroys the objects
 * while their tweens still run.
 */
#include "platform/tween/Tweens.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/RectTransform.h"
#include "platform/core/Transform.h"
#include "platform/math/Quaternion.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace vexa::platform
{
namespace
{

void ExpectNear(const Vector3& actual, const Vector3& expected, float tolerance = 1e-3f)
{
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

class TransformTweenTests : public ::testing::Test
{
protected:
    TransformTweenTests()
    {
        _parent = GameObject::Create("parent");
        // With the parent at x = 10, the target's local (1, 1, 1) is (11, 1, 1) in the world.
        _parent->GetTransform().SetPosition({10.0f, 0.0f, 0.0f});
        _target = GameObject::Create("target", _parent);
        _transform = &_target->GetTransform();
        _transform->SetLocalPosition({1.0f, 1.0f, 1.0f});
    }
    void Tick(double seconds, int times = 1)
    {
        for (int i = 0; i < times; ++i) _engine.Tick(seconds);
    }

    Engine _engine;
    // The three pointers do not own what they point at; once the parent is destroyed they dangle
    // and must not be used.
    GameObject* _parent = nullptr;
    GameObject* _target = nullptr;
    Transform* _transform = nullptr;
};

TEST_F(TransformTweenTests, MovesReachTheirTargetsInTheirSpaceAndKeepTheOtherAxes)
{
    struct Case
    {
        std::string name;
        std::function<Tween(GameObject&)> start;
        Vector3 halfWay;  // local position after 0.5 of 1 s
        // Also a local position, even for the world moves: world x = 13 under the parent at 10 is
        // local 3.
        Vector3 end;
    };
    // World x = 15 is local 5, so the move from 1 stands at 3 halfway. The single-axis cases keep
    // 1 on the other two axes.
    const std::vector<Case> cases{
        {"local",
         [](GameObject& go) {
             return Tweens::MoveLocal(go, {3.0f, 5.0f, -1.0f}, 1.0f);
         },
         {2.0f, 3.0f, 0.0f},
         {3.0f, 5.0f, -1.0f}},
        {"world",
         [](GameObject& go) {
             return Tweens::Move(go, {13.0f, 5.0f, -1.0f}, 1.0f);
         },
         {2.0f, 3.0f, 0.0f},
         {3.0f, 5.0f, -1.0f}},
        {"local y",
         [](GameObject& go) { return Tweens::MoveLocalY(go, 3.0f, 1.0f); },
         {1.0f, 2.0f, 1.0f},
         {1.0f, 3.0f, 1.0f}},
        {"world x",
         [](GameObject& go) { return Tweens::MoveX(go, 15.0f, 1.0f); },
         {3.0f, 1.0f, 1.0f},
         {5.0f, 1.0f, 1.0f}},
        {"local z",
         [](GameObject& go) { return Tweens::MoveLocalZ(go, -3.0f, 1.0f); },
         {1.0f, 1.0f, -1.0f},
         {1.0f, 1.0f, -3.0f}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // Put back before the tween starts, because its path begins at the object's current
        // position.
        _transform->SetLocalPosition({1.0f, 1.0f, 1.0f});
        c.start(*_target);
        Tick(0.5);
        ExpectNear(_transform->LocalPosition(), c.halfWay);
        Tick(0.5);
        ExpectNear(_transform->LocalPosition(), c.end);
        EXPECT_FALSE(Tweens::IsTweening(*_target));
    }
}

TEST_F(TransformTweenTests, ScaleToFromAndPunch)
{
    _transform->SetLocalScale({0.9f, 0.9f, 0.9f});
    // A pressed button springing back: overshoots past 1, then settles exactly on it.
    Tweens::Scale(*_target, Vector3::One(), 0.15f).SetEase(Ease::OutBack).SetOvershoot(2.0f);
    float largest = 0.0f;
    for (int i = 0; i < 15; ++i)
    {
        Tick(0.01);
        largest = std::max(largest, _transform->LocalScale().x);
    }
    // The way from 0.9 to 1 is 0.1 long. The plain Back ease overshoots by about a tenth of it, to
    // 1.01, and the factor 2 has to go beyond that.
    EXPECT_GT(largest, 1.01f);
    ExpectNear(_transform->LocalScale(), Vector3::One(), 1e-6f);

    // This overload takes the start scale first: from 2 down to 1, so 1.5 halfway, whatever scale
    // the object had before.
    Tweens::Scale(*_target, {2.0f, 2.0f, 2.0f}, {1.0f, 1.0f, 1.0f}, 0.5f);
    Tick(0.25);
    ExpectNear(_transform->LocalScale(), {1.5f, 1.5f, 1.5f});
    Tick(0.25);

    // Starts from scale 1 on all axes, left by the tween before, so y and z must still be 1
    // afterwards.
    Tweens::ScaleX(*_target, 3.0f, 0.5f);
    Tick(0.5);
    ExpectNear(_transform->LocalScale(), {3.0f, 1.0f, 1.0f});

    _transform->SetLocalScale(Vector3::One());
    Tweens::PunchScale(*_target, {1.5f, 1.5f, 1.5f}, 0.5f);
    largest = 0.0f;
    for (int i = 0; i < 50; ++i)
    {
        Tick(0.01);
        largest = std::max(largest, _transform->LocalScale().y);
    }
    // The scale given to a punch is its peak, not its end: it rises from 1 to about 1.5 and comes
    // back to 1.
    EXPECT_NEAR(largest, 1.5f, 0.02f);
    ExpectNear(_transform->LocalScale(), Vector3::One(), 1e-6f);
}

TEST_F(TransformTweenTests, RotationsToAnglesTakeTheShorterWay)
{
    // A chassis resting at -90 about x hops to -60 and lands at -125.
    _transform->SetLocalEulerAngles({-90.0f, 0.0f, 0.0f});
    Tweens::RotateX(*_target, -60.0f, 0.2f);
    Tick(0.1);
    // Orientations are compared as quaternions, since several sets of Euler angles describe the
    // same one, for example -60 and 300 degrees.
    EXPECT_TRUE(_transform->LocalRotation() == Quaternion::Euler(-75.0f, 0.0f, 0.0f));
    Tick(0.1);
    EXPECT_TRUE(_transform->LocalRotation() == Quaternion::Euler(-60.0f, 0.0f, 0.0f));

    // From 350 to 10 about z goes through 0, not through 180.
    _transform->SetLocalEulerAngles({0.0f, 0.0f, 350.0f});
    Tweens::RotateZ(*_target, 10.0f, 1.0f);
    Tick(0.5);
    EXPECT_TRUE(_transform->LocalRotation() == Quaternion::Identity());
    // Lets the tween finish, so that it does not overwrite the rotation set next.
    Tick(0.5);

    _transform->SetLocalRotation(Quaternion::Identity());
    Tweens::RotateLocal(*_target, {0.0f, 90.0f, 0.0f}, 1.0f);
    Tick(1.0);
    // A quarter turn about y takes the forward axis onto the right axis.
    ExpectNear(_transform->LocalRotation() * Vector3::Forward(), Vector3::Right());

    // World Euler angles under a turned parent.
    _parent->GetTransform().SetLocalEulerAngles({0.0f, 90.0f, 0.0f});
    Tweens::Rotate(*_target, {0.0f, 0.0f, 0.0f}, 1.0f);
    Tick(1.0);
    // The parent is turned by 90 degrees, so a world rotation of zero needs a local one that
    // undoes it.
    EXPECT_TRUE(_transform->Rotation() == Quaternion::Identity());
}

TEST_F(TransformTweenTests, RotateAroundTurnsByItsAngleAndRestartsFromTheStart)
{
    // The turned parent makes the target's local x axis differ from the world's, which the world
    // axis case below needs.
    _parent->GetTransform().SetLocalEulerAngles({0.0f, 90.0f, 0.0f});
    _transform->SetLocalRotation(Quaternion::Identity());
    // A local axis turns with the object; a world axis does not.
    Tweens::RotateAroundLocal(*_target, Vector3::Up(), 90.0f, 1.0f);
    Tick(1.0);
    EXPECT_TRUE(_transform->LocalRotation() == Quaternion::Euler(0.0f, 90.0f, 0.0f));

    _transform->SetLocalRotation(Quaternion::Identity());
    Tweens::RotateAround(*_target, Vector3::Right(), 90.0f, 1.0f);
    Tick(1.0);
    // The target starts at the parent's 90 degrees in the world. A turn about a world axis is
    // multiplied on the left of that start; on the right it would be about the object's own axis.
    EXPECT_TRUE(_transform->Rotation() ==
                Quaternion::AngleAxis(90.0f, Vector3::Right()) * Quaternion::Euler(0.0f, 90.0f, 0.0f));

    // An endless spin of 360 degrees every 2 s.
    _transform->SetLocalRotation(Quaternion::Identity());
    const Tween spin = Tweens::RotateAroundLocal(*_target, Vector3::Forward(), 360.0f, 2.0f).SetLoopRestart();
    // Nine steps make 4.5 s: two full turns of 2 s and a quarter of the third, hence 90 degrees.
    Tick(0.5, 9);
    EXPECT_TRUE(_transform->LocalRotation() == Quaternion::AngleAxis(90.0f, Vector3::Forward()));
    EXPECT_TRUE(spin.IsTweening());
    // The spin has no end of its own and would go on fighting the shake for the same rotation.
    Tweens::Cancel(*_target);

    // A shake swings about the axis and settles back on the start rotation.
    const Quaternion start = Quaternion::Euler(10.0f, 20.0f, 30.0f);
    _transform->SetLocalRotation(start);
    Tweens::ShakeRotation(*_target, Vector3::Up(), 5.0f, 0.2f).SetLoopClamp(2);
    Tick(0.03);
    EXPECT_GT(Quaternion::Angle(_transform->LocalRotation(), start), 1.0f);
    // Together with the first 0.03 s this makes 0.43 s, just past two runs of 0.2 s.
    Tick(0.05, 8);
    EXPECT_TRUE(_transform->LocalRotation() == start);
}

TEST_F(TransformTweenTests, AnchoredMovesOfRectanglesAndTheirPunchLoop)
{
    GameObject* marker = GameObject::Create("marker");
    auto& rect = marker->AddComponent<RectTransform>();
    rect.SetAnchoredPosition({5.0f, 20.0f});
    // x goes from 5 to 15 and is 10 halfway, while y has to stay at 20.
    Tweens::MoveAnchoredX(rect, 15.0f, 1.0f);
    Tick(0.5);
    EXPECT_NEAR(rect.AnchoredPosition().x, 10.0f, 1e-4f);
    EXPECT_NEAR(rect.AnchoredPosition().y, 20.0f, 1e-4f);
    Tick(0.5);

    // A hint bobbing up by 24 with the punch ease, each loop again from its rest height.
    Tweens::MoveAnchoredY(rect, 44.0f, 1.0f).SetEase(Ease::Punch).SetLoopRestart();
    float highest = 0.0f;
    // 250 steps cover two and a half loops. If a loop began from a displaced height instead of 20,
    // the peaks would drift away from 44.
    for (int i = 0; i < 250; ++i)
    {
        Tick(0.01);
        highest = std::max(highest, rect.AnchoredPosition().y);
        EXPECT_GT(rect.AnchoredPosition().y, 10.0f);
    }
    EXPECT_NEAR(highest, 44.0f, 0.5f);
    EXPECT_TRUE(Tweens::IsTweening(*marker));
    Tweens::Cancel(*marker);

    Vector2 anchored{0.0f, 0.0f};
    // This overload works through a getter and a setter instead of a RectTransform; the object
    // serves as the owner. A quarter of the way to (4, -8) is (1, -2).
    Tweens::MoveAnchored(
        marker, [&] { return anchored; }, [&](Vector2 v) { anchored = v; }, {4.0f, -8.0f}, 1.0f);
    Tick(0.25);
    EXPECT_NEAR(anchored.x, 1.0f, 1e-5f);
    EXPECT_NEAR(anchored.y, -2.0f, 1e-5f);
}

TEST_F(TransformTweenTests, DestroyedTargetIsNeverTouchedAgain)
{
    bool completed = false;
    Tweens::MoveLocal(*_target, {5.0f, 5.0f, 5.0f}, 1.0f).SetOnComplete([&] { completed = true; });
    Tweens::RotateAround(*_target, Vector3::Up(), 90.0f, 1.0f);
    Tweens::Scale(*_parent, {2.0f, 2.0f, 2.0f}, 1.0f);
    Tick(0.25);
    // The child goes with its parent; the transforms are freed memory now.
    GameObject::DestroyImmediate(_parent);
    // Enough time for all three tweens to have finished, had they survived.
    Tick(0.25, 4);
    EXPECT_FALSE(completed);
    // The count also covers the parent's own scale tween and the rotation, which has no completion
    // to observe.
    EXPECT_EQ(Tweens::Count(), 0u);
}

}  // namespace
}  // namespace vexa::platform
