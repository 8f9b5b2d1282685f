/*
 * Steers a camera controller through injected signals and stepped engine time, then reads the
 * outcome back from the rig's position, the follow and zoom states, the shake tween, the time
 * scale and the recorded sounds. The cars live in the fixture's shared race model, where the
 * controller's target and the expected positions both come from. A race end or an overview zoom
 * takes effect after the start signal, so tests of those first send the follow target, let the
 * fly-in run out and then start the race. The time scale is global to the process, so it has to be
 * put back after each test.
 */
#include "race/view/RacePlaybackFixture.h"

#include "data/rows/PowerUpIds.h"
#include "platform/audio/AudioListener.h"
#include "platform/core/EngineTime.h"
#include "platform/core/Transform.h"
#include "platform/math/Quaternion.h"
#include "platform/tween/Tweens.h"
#include "race/logic/playback/RaceAnimationVo.h"
#include "race/view/CameraComponent.h"
#include "race/view/CameraController.h"
#include "race/view/RaceViewScenes.h"

#include <algorithm>
#include <string_view>

namespace vexa::game::race::testing
{
namespace
{
using vexa::platform::EngineTime;
using vexa::platform::GameObject;
using vexa::platform::SoundEventKind;
using vexa::platform::Vector3;
using view::CameraController;

// Tolerance in world units for positions that should coincide; the two cars stand roughly 301
// units apart, so a rig at the wrong car cannot pass.
constexpr float Near = 0.01f;

class CameraControllerTest : public RacePlaybackFixture
{
protected:
    CameraControllerTest()
    {
        // The order matters: signals, track scene, sound clips and cars are all in place before
        // the controller is made and Init runs at the end.
        injector->Bind<logic::RaceStartSignal>().ToSingleton();
        injector->Bind<logic::EndRaceSignal>().ToSingleton();
        injector->Bind<logic::ToggleCameraZoomSignal>().ToSingleton();
        view::RaceViewScenes::BuildTrack(*engine.Scenes().GetActiveScene());
        for (const char* clip : {CameraController::SlowDownSound, CameraController::SpeedUpSound})
            sound->RegisterClip(clip, 1.0f);
        AddCar({100.0f, 0.0f, 50.0f});
        AddCar({-200.0f, 0.0f, 80.0f});
        camera = Make<CameraController>();
        camera->Init();
    }
    ~CameraControllerTest() override
    {
        // Runs for a test that has already disposed the controller as well, so Dispose has to bear
        // a second call. The reset after it keeps a slow-motion test from slowing the next one.
        camera->Dispose();
        EngineTime::SetTimeScale(1.0f);
    }

    void AddCar(const Vector3& position)
    {
        auto car = std::make_shared<logic::RaceAnimationVo>();
        // The id is the list size before the car is added, so ids match list positions: the first
        // car gets 0, the second 1. Car and CarPosition rely on that.
        car->CarId = static_cast<std::int32_t>(model->CarAnimationVos().size());
        GameObject* object = GameObject::Create("Car" + std::to_string(car->CarId), root);
        object->GetTransform().SetPosition(position);
        car->View = *object;
        model->CarAnimationVos().push_back(car);
    }
    std::shared_ptr<logic::RaceAnimationVo> Car(std::size_t index) { return model->CarAnimationVos()[index]; }
    Vector3 CarPosition(std::size_t index) { return Car(index)->View.Get()->GetTransform().Position(); }
    // Goes through the current controller on each call, so it stays right in tests that replace
    // the controller for each case.
    GameObject& Rig() const { return *camera->CameraRig(); }
    Vector3 RigPosition() const { return Rig().GetTransform().Position(); }
    // Engine frames of the race loop: the camera steps after the engine has.
    void Follow(double seconds)
    {
        // Steps fixed frames of 1/60 s. The slack of 1e-6 absorbs the rounding of the repeated
        // additions: 0.1 s gives six frames and never a seventh.
        for (double passed = 0.0; passed < seconds - 1e-6; passed += 1.0 / 60.0)
        {
            engine.Tick(1.0 / 60.0);
            camera->Update();
        }
    }
    void FlyInAndStart()
    {
        injector->Get<logic::FollowTargetSignal>()->Dispatch(Car(0));
        // Just over the three seconds of the fly-in, so the rig has arrived at car 0 when the
        // start signal comes.
        engine.AdvanceSeconds(3.1);
        injector->Get<logic::RaceStartSignal>()->Dispatch();
    }
    // Sends the effect without the power-up it stems from; ownership, effect id and the active
    // flag are what the shake cases vary.
    void Effect(bool isOwn, std::uint32_t effectId, bool active)
    {
        logic::PowerUpEffectStatsVo effect;
        effect.power_up_id = effectId;
        effect.active = active;
        injector->Get<logic::PowerUpEffectSignal>()->Dispatch(isOwn, nullptr, effect);
    }
    void Win(std::int32_t winner)
    {
        logic::RaceEndStateVo end;
        end.winner_car_id = winner;
        injector->Get<logic::EndRaceSignal>()->Dispatch(end);
    }
    // The id is that of the destroyed car, not of the winner, so passing 1 takes out the opponent
    // and leaves car 0.
    void Eliminate(std::int32_t carId)
    {
        logic::CarDestroyedStatsVo destroyed;
        destroyed.car_id = carId;
        injector->Get<logic::CarDestroyedSignal>()->Dispatch(destroyed);
    }
    // Counts over all the effect starts recorded so far, so the result grows during a test; a test
    // with several cases clears the events before each one.
    std::size_t Count(std::string_view clip) const
    {
        const auto names = Heard(SoundEventKind::EffectStarted);
        return static_cast<std::size_t>(std::count(names.begin(), names.end(), clip));
    }
    // Asks the tween system about the controller's latest shake, so a shake that has run out or
    // been cancelled reads as false without comparing camera positions.
    bool Shaking() const { return vexa::platform::Tweens::IsTweening(camera->CurrentShake()); }

    std::shared_ptr<CameraController> camera;
};

TEST_F(CameraControllerTest, TheTrackSceneCarriesTheRigCameraAndListener)
{
    const auto* component = Rig().GetComponent<view::CameraComponent>();
    // The asserts end the test here if something is absent, as the lines below go through these
    // pointers.
    ASSERT_NE(component, nullptr);
    ASSERT_NE(component->Cam(), nullptr);
    EXPECT_TRUE(component->Cam()->GetGameObject().CompareTag(CameraController::MainCameraTag));
    EXPECT_NE(engine.FindObjectOfType<vexa::platform::AudioListener>(), nullptr);
}

TEST_F(CameraControllerTest, TheRigFliesInOverThreeSecondsAndFollowsFromTheStart)
{
    injector->Get<logic::FollowTargetSignal>()->Dispatch(Car(0));
    // No engine time passes between the signal and this check, so the rig has to jump to its
    // starting distance at once.
    EXPECT_NEAR(Vector3::Distance(RigPosition(), CarPosition(0)), CameraController::FlyInDistance, Near);
    const Vector3 local = Rig().GetComponent<view::CameraComponent>()->Cam()->GetTransform().LocalPosition();
    // Equal height and setback put the camera at 45 degrees to the rig: 282.84 is 400 divided by
    // the square root of 2, which makes it 400 units away.
    EXPECT_NEAR(local.y, 282.84f, 0.01f);
    EXPECT_NEAR(local.z, -282.84f, 0.01f);

    // The camera stays on its way in whatever the race loop does.
    Follow(2.0);
    EXPECT_FALSE(camera->IsFollowing());
    EXPECT_GT(Vector3::Distance(RigPosition(), CarPosition(0)), 1.0f);
    // Brings the total to 3.1 s, just past the end of the fly-in, so the rig stands on the car
    // before the race is started.
    Follow(1.1);
    EXPECT_NEAR(Vector3::Distance(RigPosition(), CarPosition(0)), 0.0f, Near);

    injector->Get<logic::RaceStartSignal>()->Dispatch();
    EXPECT_TRUE(camera->IsFollowing());
    // Moves the car 30 units along x only. Six frames later the rig must lie strictly between the
    // old and the new place, which rules out both standing still and snapping.
    Car(0)->View.Get()->GetTransform().SetPosition({130.0f, 0.0f, 50.0f});
    Follow(0.1);
    // Smoothed: on its way, not there.
    EXPECT_GT(RigPosition().x, 100.0f);
    EXPECT_LT(RigPosition().x, 129.0f);
    Follow(8.0);
    EXPECT_NEAR(RigPosition().x, 130.0f, 0.1f);
    // The listener is held to 0.01 where the rig was allowed 0.1, so sound has to be heard from
    // the car itself and not from the trailing rig.
    const auto* listener = engine.FindObjectOfType<vexa::platform::AudioListener>();
    EXPECT_NEAR(Vector3::Distance(listener->GetGameObject().GetTransform().Position(), CarPosition(0)), 0.0f,
                Near);
}

TEST_F(CameraControllerTest, TheLookAheadSegmentWrapsRoundTheLane)
{
    struct Case
    {
        std::int32_t carSegment, offset, count, expected;
    };
    // 37 + 5 = 42 wraps to 2 on 40 segments, and 35 + 5 = 40 lands on 0, not on 40. With 3 + 5 = 8
    // on 4 segments the offset exceeds the lane, so subtracting the count once would leave 4,
    // which is out of range; a true remainder gives 0.
    for (const Case& c : std::vector<Case>{
             {37, 5, 40, 2}, {0, 5, 40, 5}, {35, 5, 40, 0}, {39, 1, 40, 0}, {3, 5, 4, 0}, {2, 0, 4, 2}})
    {
        SCOPED_TRACE(c.carSegment);
        EXPECT_EQ(CameraController::LookAheadSegment(c.carSegment, c.offset, c.count), c.expected);
    }
}

TEST_F(CameraControllerTest, OnlyTheOwnCarsHitsShakeAndOverdriveHoldsItsShake)
{
    struct Case
    {
        const char* name;
        bool isOwn;
        std::uint32_t effectId;
        bool active;
        bool shakes;
    };
    // A shake needs an own car, an active flag and an effect that counts as a hit or overdrive.
    // The refusing rows each break one of these conditions and keep the other two.
    for (const Case& c : std::vector<Case>{
             {"own missile hit", true, PowerUpIds::MissileEffectId, true, true},
             {"own ram", true, PowerUpIds::RamEffectId, true, true},
             {"own mine", true, PowerUpIds::MineEffectId, true, true},
             {"own bomb", true, PowerUpIds::BombEffectId, true, true},
             {"own cluster missile", true, PowerUpIds::ClusterMissileEffectId, true, true},
             {"opponent's missile hit", false, PowerUpIds::MissileEffectId, true, false},
             {"hit ending", true, PowerUpIds::MissileEffectId, false, false},
             {"own missile launch", true, 4, true, false},
             {"own overdrive", true, PowerUpIds::OverdriveId, true, true},
             {"opponent's overdrive", false, PowerUpIds::OverdriveId, true, false},
         })
    {
        SCOPED_TRACE(c.name);
        // Without this a shake left over from the case before would still be running, and a row
        // that expects none would fail.
        vexa::platform::Tweens::CancelAll();
        Effect(c.isOwn, c.effectId, c.active);
        EXPECT_EQ(Shaking(), c.shakes);
    }

    vexa::platform::Tweens::CancelAll();
    Effect(true, PowerUpIds::OverdriveId, true);
    const auto overdrive = camera->CurrentShake();
    // More than three times as long as the 0.6 s in which a hit shake is over, so the overdrive
    // shake is seen to hold until it is told to stop.
    engine.AdvanceSeconds(2.0);
    EXPECT_TRUE(Shaking());
    Effect(true, PowerUpIds::MissileEffectId, true);
    // A hit during overdrive must leave the running tween in place. A replaced handle would let
    // the hit end the shake early, and the inactive message would then miss the overdrive tween.
    EXPECT_EQ(camera->CurrentShake(), overdrive);
    Effect(true, PowerUpIds::OverdriveId, false);
    EXPECT_FALSE(vexa::platform::Tweens::IsTweening(overdrive));
    // A hit shake plays twice and ends.
    Effect(true, PowerUpIds::MissileEffectId, true);
    EXPECT_TRUE(Shaking());
    engine.AdvanceSeconds(0.6);
    EXPECT_FALSE(Shaking());
}

TEST_F(CameraControllerTest, TheRaceEndSlowsTheRaceAndTurnsTowardsTheCar)
{
    struct Step
    {
        double at;
        float timeScale;
        std::size_t speedUpSounds;
    };
    // Times count from the race end, and each step gives the time scale and the total of speed-up
    // sounds expected by then. Pairs of steps bracket a change: for a win the sound falls between
    // 2.2 and 2.4 s, and normal speed returns between 2.7 and 2.9 s. An elimination drops further,
    // from 0.05 to 0.01, around 2 s.
    struct Case
    {
        const char* name;
        bool elimination;
        std::vector<Step> steps;
    };
    for (const Case& c : std::vector<Case>{
             {"win",
              false,
              {{0.1, 0.05f, 0}, {2.2, 0.05f, 0}, {2.4, 0.05f, 1}, {2.7, 0.05f, 1}, {2.9, 1.0f, 1}}},
             {"elimination",
              true,
              {{0.1, 0.05f, 0},
               {1.9, 0.05f, 0},
               {2.1, 0.01f, 0},
               {2.6, 0.01f, 1},
               {3.1, 0.01f, 1},
               {3.3, 1.0f, 1}}},
         })
    {
        SCOPED_TRACE(c.name);
        sound->ClearEvents();
        // A controller accepts one race end only, so each case needs a fresh one; disposing the
        // old one first also ends its hold on the time scale.
        camera->Dispose();
        camera = Make<CameraController>();
        camera->Init();
        FlyInAndStart();
        if (c.elimination)
            Eliminate(1);
        else
            Win(0);
        // Both hold directly after the signal, before the engine advances: the target is dropped
        // and race time stands still, while engine time merely slows down.
        EXPECT_FALSE(camera->HasTarget());
        EXPECT_FLOAT_EQ(logic::RaceTime::DeltaTime, 0.0f);
        double passed = 0.0;
        for (const Step& step : c.steps)
        {
            SCOPED_TRACE(step.at);
            // The step times are absolute, so only the difference is advanced: from 2.2 to 2.4 is
            // 0.2 s. The schedule is not stretched by the low time scale it sets.
            engine.AdvanceSeconds(step.at - passed);
            passed = step.at;
            EXPECT_FLOAT_EQ(EngineTime::TimeScale(), step.timeScale);
            EXPECT_EQ(Count(CameraController::SpeedUpSound), step.speedUpSounds);
        }
        EXPECT_EQ(Count(CameraController::SlowDownSound), 1u);
    }
}

TEST_F(CameraControllerTest, OnlyTheFirstRaceEndAfterTheStartCounts)
{
    // Before the start the camera is on its way in.
    injector->Get<logic::FollowTargetSignal>()->Dispatch(Car(0));
    // Sent during the fly-in, so it must be ignored and must not use up the one race end that
    // counts later.
    Win(0);
    EXPECT_FLOAT_EQ(EngineTime::TimeScale(), 1.0f);
    engine.AdvanceSeconds(3.1);
    injector->Get<logic::RaceStartSignal>()->Dispatch();

    Eliminate(1);
    // The second end comes while the first is still playing out; a single slow-down sound shows
    // that it did not restart the sequence.
    Win(0);
    EXPECT_EQ(Count(CameraController::SlowDownSound), 1u);
    EXPECT_FALSE(camera->IsFollowing());
}

TEST_F(CameraControllerTest, ARaceWonByTheOpponentMovesTheRigToItsCar)
{
    struct Case
    {
        std::int32_t winner;
        bool moves;
    };
    for (const Case& c : std::vector<Case>{{0, false}, {1, true}})
    {
        SCOPED_TRACE(c.winner);
        camera->Dispose();
        camera = Make<CameraController>();
        camera->Init();
        FlyInAndStart();
        // Taken before the win, so the case that stays put can expect the old distance, about
        // 301.5 units from car 0 to car 1, while the moving case expects zero.
        const Vector3 before = RigPosition();
        Win(c.winner);
        engine.AdvanceSeconds(0.6);
        EXPECT_NEAR(Vector3::Distance(RigPosition(), CarPosition(1)),
                    c.moves ? 0.0f : Vector3::Distance(before, CarPosition(1)), Near);
    }
}

TEST_F(CameraControllerTest, DisposeRestoresTimeScaleAndListener)
{
    FlyInAndStart();
    Follow(0.5);
    Eliminate(1);
    // Stops inside the deeper slow motion of an elimination, which lasts until after 3.1 s, so
    // Dispose has to break off a sequence that is half done.
    engine.AdvanceSeconds(2.1);
    ASSERT_FLOAT_EQ(EngineTime::TimeScale(), 0.01f);
    camera->Dispose();
    EXPECT_FLOAT_EQ(EngineTime::TimeScale(), 1.0f);
    // Reaches 4.1 s after the race end, past the moment when the sequence would have sped up
    // again. Anything still scheduled would show as a changed scale or a speed-up sound.
    engine.AdvanceSeconds(2.0);
    EXPECT_FLOAT_EQ(EngineTime::TimeScale(), 1.0f);
    EXPECT_EQ(Count(CameraController::SpeedUpSound), 0u);
    const auto& listener =
        engine.FindObjectOfType<vexa::platform::AudioListener>()->GetGameObject().GetTransform();
    EXPECT_NEAR(Vector3::Distance(listener.Position(), Vector3::Zero()), 0.0f, Near);
}

// A start position heard after the race start (a rejoined race) flies in again and then follows again.
TEST_F(CameraControllerTest, ALateFlyInResumesFollowing)
{
    FlyInAndStart();
    Follow(0.5);
    injector->Get<logic::FollowTargetSignal>()->Dispatch(Car(0));
    EXPECT_FALSE(camera->IsFollowing());
    // Following comes back at the end of the second fly-in with no second start signal, so the
    // controller has to remember that the race is running.
    Follow(3.1);
    EXPECT_TRUE(camera->IsFollowing());
    Car(0)->View.Get()->GetTransform().SetPosition({140.0f, 0.0f, 50.0f});
    Follow(8.0);
    EXPECT_NEAR(RigPosition().x, 140.0f, 0.1f);
}

// The overview zoom, for a player past the first reward level: the whole track from above while the race
// runs, and back to the car.
TEST_F(CameraControllerTest, TheOverviewZoomShowsTheTrackFromAboveAndReturnsToTheCar)
{
    struct Case
    {
        const char* name;
        std::int32_t rewardLevel;
        bool started;
        bool zooms;
    };
    // Both conditions are needed: the first row has the level but no start, the second the start
    // but not the level, and only the third meets both.
    for (const Case& c : std::vector<Case>{{"before the start", 2, false, false},
                                           {"reward level 0", 0, true, false},
                                           {"running", 2, true, true}})
    {
        SCOPED_TRACE(c.name);
        auto progression = std::make_shared<ProgressionEntity>();
        progression->id = 42;
        progression->reward_level = c.rewardLevel;
        // Stored before the new controller is made, so the reward level of this case is in place
        // when the zoom is toggled.
        account->AddOrUpdate(progression);
        camera->Dispose();
        camera = Make<CameraController>();
        camera->Init();
        injector->Get<logic::FollowTargetSignal>()->Dispatch(Car(0));
        engine.AdvanceSeconds(3.1);
        if (c.started) injector->Get<logic::RaceStartSignal>()->Dispatch();
        // Puts the overview target about 206 units from car 0, so the rig's position tells clearly
        // which of the two it is on.
        GameObject::Find(CameraController::OverviewTargetName)
            ->GetTransform()
            .SetPosition({150.0f, 0.0f, -150.0f});
        injector->Get<logic::ToggleCameraZoomSignal>()->Dispatch();
        EXPECT_EQ(camera->IsZoomedOut(), c.zooms);
        const auto* main = Rig().GetComponent<view::CameraComponent>()->Cam();
        EXPECT_EQ(main->Orthographic(), c.zooms);
        // A refused toggle leaves nothing to return from; a further toggle would test no more than
        // the first.
        if (!c.zooms) continue;
        EXPECT_FLOAT_EQ(main->OrthographicSize(), CameraController::OverviewSize);
        // A second of race frames would draw a following rig back towards the car, so standing
        // still shows that following is suspended.
        Follow(1.0);
        EXPECT_NEAR(Vector3::Distance(RigPosition(), {150.0f, 0.0f, -150.0f}), 0.0f, Near) << "it stays put";
        injector->Get<logic::ToggleCameraZoomSignal>()->Dispatch();
        EXPECT_FALSE(main->Orthographic());
        EXPECT_FLOAT_EQ(main->NearClipPlane(), CameraController::FollowNearClip);
        // Checked without advancing the engine: the way back is a jump, unlike the smoothed
        // following, and it restores the perspective view and its near clip plane in the same
        // step.
        EXPECT_NEAR(Vector3::Distance(RigPosition(), CarPosition(0)), 0.0f, Near);
        EXPECT_TRUE(camera->IsFollowing());
    }
}

}  // namespace
}  // namespace vexa::game::race::testing
