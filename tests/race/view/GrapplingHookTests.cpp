/*
 * Checks the grappling hook's line twice: first as plain geometry, then as drawn by a mediated
 * hook in the playback fixture. The geometry test calls Build directly with hand-made race and pit
 * splines and compares point counts and end points. The mediator tests start a second context that
 * shares the playback's models and effect signal, so changing a record or dispatching an effect
 * here is what the hook's line reacts to. Launch comes after SetData and after both records are in
 * the model, and engine frames then bring later changes into the line.
 */
#include "race/view/RacePlaybackFixture.h"

#include "race/logic/track/PathSpline.h"
#include "race/view/GrapplingHookLine.h"
#include "race/view/GrapplingHookMediator.h"
#include "race/view/GrapplingHookView.h"

#include "platform/ioc/Context.h"
#include "platform/ioc/ContextView.h"

#include <gmock/gmock.h>

namespace vexa::game::race::testing
{
namespace
{
using logic::PathSpline;
using vexa::platform::Vector3;
using view::GrapplingHookLine;

// UpdateAllSegments runs once, after the last control point, so the segments are computed from the
// complete set. Four points give the segments 0 to 3 that the cases below use, with segment 3
// leading back to segment 0.
std::shared_ptr<PathSpline> Spline(const std::vector<vexa::platform::Vector2>& points)
{
    auto spline = std::make_shared<PathSpline>();
    for (const auto& point : points) spline->AddControlPoint(point, false);
    spline->UpdateAllSegments();
    return spline;
}

// Turns a spline position into the world position the line should have: the spline's y becomes
// negative z, and the world's y is the line's constant height.
Vector3 On(const PathSpline& spline, int segment, float t)
{
    return {spline.GetQx(segment, t), GrapplingHookLine::Height, -spline.GetQy(segment, t)};
}

void ExpectNear(const Vector3& actual, const Vector3& expected)
{
    EXPECT_NEAR(actual.x, expected.x, 1e-3f);
    EXPECT_NEAR(actual.y, expected.y, 1e-3f);
    EXPECT_NEAR(actual.z, expected.z, 1e-3f);
}

TEST(GrapplingHookLineTest, TheLineRunsAlongTheTrackFromTheCarToTheHook)
{
    const auto race = Spline({{0, 0}, {60, 0}, {60, 60}, {0, 60}});
    const auto pit = Spline({{10, 10}, {50, 10}, {50, 50}, {10, 50}});
    // Ten sections of 0.1 cover one segment, so its section points are k 0..10. As the expected
    // counts show, the race lane is followed up to but not including segment 2 before entering pit
    // segment 0, and the pit lane up to but not including segment 3 before rejoining race segment
    // 1.
    const GrapplingHookLine::Track track{.Race = race.get(),
                                         .Pit = pit.get(),
                                         .StepSize = 0.1f,
                                         .SectionsPerSegment = 10,
                                         .PitStartIndexRaceLane = 2,
                                         .PitEndIndexRaceLane = 1,
                                         .PitStartIndexPitLane = 0,
                                         .PitEndIndexPitLane = 3};
    struct Case
    {
        const char* Name;
        GrapplingHookLine::End Car;
        GrapplingHookLine::End Hook;
        // The first segment of a line counts its starting point; each later one starts at k 1,
        // because its k 0 is the previous segment's k 10. A whole segment therefore adds 11 points
        // when it comes first and 10 otherwise. Within one segment, 0.25 to 0.75 gives k 3..7,
        // which is 5 points.
        std::size_t Points;
        Vector3 First;
        Vector3 Last;
    };
    const std::vector<Case> cases{
        // From the first section point at or after the car to the last at or before the hook.
        {"same segment",
         {race.get(), 1, 0.25f},
         {race.get(), 1, 0.75f},
         5,
         On(*race, 1, 0.3f),
         On(*race, 1, 0.7f)},
        {"on section points",
         {race.get(), 1, 0.3f},
         {race.get(), 1, 0.6f},
         4,
         On(*race, 1, 0.3f),
         On(*race, 1, 0.6f)},
        // Segment 3, k 5..10, then on across the spline's end to segment 0, k 1..2.
        {"hook below the car, across the end",
         {race.get(), 3, 0.5f},
         {race.get(), 0, 0.2f},
         8,
         On(*race, 3, 0.5f),
         On(*race, 0, 0.2f)},
        // The car's pit segments 1..2 to the pit's end, then the race lane from where the pit rejoins it.
        {"car in the pit lane",
         {pit.get(), 1, 0.5f, true},
         {race.get(), 2, 0.3f},
         6 + 10 + 10 + 3,
         On(*pit, 1, 0.5f),
         On(*race, 2, 0.3f)},
        // The race lane's segments 0..1 to the pit's start, then the pit lane from its start.
        {"hook in the pit lane",
         {race.get(), 0, 0.0f},
         {pit.get(), 1, 0.5f, true},
         11 + 10 + 10 + 5,
         On(*race, 0, 0.0f),
         On(*pit, 1, 0.5f)},
    };
    // One vector serves all the cases, so the exact counts also prove that Build replaces the
    // earlier points instead of appending to them.
    std::vector<Vector3> points;
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.Name);
        GrapplingHookLine::Build(track, c.Car, c.Hook, points);
        // Must stay an ASSERT: it leaves the test on a wrong count, before front and back could be
        // called on an empty vector.
        ASSERT_EQ(points.size(), c.Points);
        ExpectNear(points.front(), c.First);
        ExpectNear(points.back(), c.Last);
    }
    // The vector still holds the last case's points here, so finding it empty shows that Build
    // clears it even when it has nothing to draw.
    GrapplingHookLine::Build(track, {race.get(), 1, 0.2f}, {nullptr, 1, 0.5f}, points);
    EXPECT_TRUE(points.empty()) << "a hook without a spline draws nothing";
}

// Mediates the projectile views with the playback fixture's models.
class ProjectilesContext final : public vexa::platform::Context
{
public:
    // Keeps only a reference to the playback's injector, which therefore has to outlive this
    // context.
    ProjectilesContext(vexa::platform::ContextView& view, vexa::platform::Injector& playback)
        : Context(view)
        , _playback(playback)
    {
    }

protected:
    void MapBindings() override
    {
        Scan("VEXA.Game.Race.View.Projectiles");
        auto& injector = GetInjector();
        injector.Bind<logic::IRaceSetupModel>().ToValue(_playback.Get<logic::IRaceSetupModel>());
        injector.Bind<logic::IRaceModel>().ToValue(_playback.Get<logic::IRaceModel>());
        injector.Bind<logic::PowerUpEffectSignal>().ToValue(_playback.Get<logic::PowerUpEffectSignal>());
    }

private:
    vexa::platform::Injector& _playback;
};

// The hook fixed on its target, mediated, and the two records its line joins.
class GrapplingHookMediatorTest : public RacePlaybackFixture
{
public:
    GrapplingHookMediatorTest()
    {
        // The context is started before the hook is taken from the pool and placed under the same
        // root. The hook then gets its data: record id 301, car id 0 and power-up id 1009,
        // matching the records added below and the effects sent by Effect.
        root->AddComponent<vexa::platform::ContextView>().StartContext<ProjectilesContext>(*injector);
        vexa::platform::GameObject* object = Pool(logic::RaceElement::GrapplingHookPlayer)->GetInstance();
        object->GetTransform().SetParent(&root->GetTransform(), false);
        object->SetActive(true);
        hook = object->GetComponent<view::GrapplingHookView>();
        hook->SetData(301, 0, 1009);
        car = Record(0, 0, 0.2f);
        model->CarAnimationVos().push_back(car);
        model->PowerUpAnimationVos().push_back(Record(301, 1, 0.5f));
        engine.StepFrames(1);
    }

    std::shared_ptr<logic::RaceAnimationVo> Record(std::int32_t id, std::int32_t segment, float t)
    {
        auto record = std::make_shared<logic::RaceAnimationVo>();
        record->Id = id;
        record->SplinePath = setup->SplineRace();
        record->SegmentIndex = segment;
        record->CurrentT = t;
        return record;
    }
    void Effect(bool active, std::int32_t initState = 0, std::int32_t id = 301)
    {
        logic::PowerUpEffectStatsVo effect;
        effect.id = id;
        effect.power_up_id = 1009;
        effect.active = active;
        effect.init_state = initState;
        injector->Get<logic::PowerUpEffectSignal>()->Dispatch(true, nullptr, effect);
    }
    std::size_t LinePoints() const { return hook->Line()->PositionCount(); }

    view::GrapplingHookView* hook = nullptr;
    // Shared with the model's list, so a test moves the car by changing CurrentT here.
    std::shared_ptr<logic::RaceAnimationVo> car;
};

TEST_F(GrapplingHookMediatorTest, TheLineFollowsTheCarEveryFrameUntilTheEffectEnds)
{
    hook->Launch();
    // With ten sections a segment, the car at 0.2 gives k 2..10, 9 points, and the hook at 0.5 on
    // the next segment adds k 1..5, another 5.
    EXPECT_EQ(LinePoints(), 9u + 5u) << "segment 0 from 0.2, segment 1 to 0.5";
    engine.StepFrames(1);
    EXPECT_GT(hook->Line()->WidthMultiplier(), 4.0f) << "wide as the hook takes hold";
    engine.AdvanceSeconds(0.2);
    EXPECT_FLOAT_EQ(hook->Line()->WidthMultiplier(), 1.5f) << "snapped thin";
    car->CurrentT = 0.6f;
    engine.StepFrames(1);
    EXPECT_EQ(LinePoints(), 5u + 5u);

    Effect(true, 1, 999);  // another hook's
    Effect(true, 1);
    // The effect is looked up as the hook object's child at index 2, so this depends on the order
    // of the children.
    auto* crack = hook->GetGameObject().GetChild(2)->GetComponent<vexa::platform::ParticleSystem>();
    EXPECT_TRUE(crack->IsPlaying());

    Effect(false);
    // A redraw from 0.0 would give 11 + 5 points, so the unchanged 5 + 5 shows that the car is no
    // longer followed.
    car->CurrentT = 0.0f;
    engine.StepFrames(2);
    EXPECT_EQ(LinePoints(), 5u + 5u) << "the line stays as last drawn until the reset";
}

TEST_F(GrapplingHookMediatorTest, ALineWhoseCarOrHookIsGoneIsEmpty)
{
    struct Case
    {
        const char* Name;
        std::function<void()> Remove;
    };
    const std::vector<Case> cases{
        {"car record gone",
         [this] {
             model->CarAnimationVos().clear();
             car.reset();
         }},
        // The playback hands an ended hook's record to its next projectile.
        {"hook record reused", [this] { model->PowerUpAnimationVos()[0]->Id = 302; }},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.Name);
        // Each case undoes the previous removal, putting back both the car record and the hook's
        // id before launching again.
        car = Record(0, 0, 0.2f);
        model->CarAnimationVos() = {car};
        model->PowerUpAnimationVos()[0]->Id = 301;
        hook->Launch();
        // Makes sure there is a line to lose, so that the zero after the removal is caused by the
        // removal.
        ASSERT_GT(LinePoints(), 0u);
        c.Remove();
        engine.StepFrames(1);
        EXPECT_EQ(LinePoints(), 0u);
    }
    hook->SetData(301, 5, 1009);  // a car the race does not have
    hook->Launch();
    EXPECT_EQ(LinePoints(), 0u);
}

}  // namespace
}  // namespace vexa::game::race::testing
