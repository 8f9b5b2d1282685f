/*
 * Exercises the controller that builds the race cars and moves them along the track from timeline
 * items. A test calls Init first, which fills the model's car records in car-id order, then feeds
 * start positions or items and runs Update through Play; results are read from those records, the
 * car transforms, the sound events and the error list. Progress is one running index, ten to a
 * segment: the whole tens pick the segment and the rest is the fraction along it, so 25 means
 * segment 2 at 0.5. Lane 0 is the race spline, lane 1 the pit spline.
 */
#include "race/view/RacePlaybackFixture.h"

#include "framework/assets/RacerPrefab.h"
#include "platform/core/Transform.h"
#include "race/logic/track/PathSpline.h"
#include "race/view/RaceAnimationController.h"
#include "race/view/RaceCarView.h"

#include <gmock/gmock.h>

#include <functional>

namespace vexa::game::race::testing
{
namespace
{
using ::testing::ElementsAre;
using vexa::platform::GameObject;
using vexa::platform::SoundEventKind;
using vexa::platform::Vector3;

// With time 1 and deltaT 10, an item that begins at idx 0 has brought its car to index 5 after
// half a second.
std::shared_ptr<logic::AnimationTimeCarVo> CarItem(std::int32_t car, double stamp, std::int32_t lane,
                                                   double idx, double time, double deltaT)
{
    auto item = std::make_shared<logic::AnimationTimeCarVo>();
    item->id = car;
    item->stamp = stamp;
    item->lane = lane;
    item->idx = idx;
    item->time = time;
    item->delta_t = deltaT;
    return item;
}

std::shared_ptr<logic::StartPositionStatsVo> StartAt(std::int32_t car, std::int32_t idx, std::int32_t lane)
{
    auto start = std::make_shared<logic::StartPositionStatsVo>();
    start->car_id = car;
    start->idx = idx;
    start->lane = lane;
    return start;
}

class RaceAnimationControllerTest : public RacePlaybackFixture
{
protected:
    std::shared_ptr<view::RaceAnimationController> cars = Make<view::RaceAnimationController>();

    // Works only after Init has filled the records: at throws for an id beyond them, and Position
    // dereferences the view without a check.
    GameObject* Car(std::size_t carId) const { return model->CarAnimationVos().at(carId)->View.Get(); }
    Vector3 Position(std::size_t carId) const { return Car(carId)->GetTransform().Position(); }
    void Play(float seconds)
    {
        Frame(seconds, [this] { cars->Update(); });
    }
};

TEST_F(RaceAnimationControllerTest, EachCarIsBuiltFromItsTemplateAndItsOwnersVehicle)
{
    ASSERT_TRUE(cars->Init());
    ASSERT_EQ(model->CarAnimationVos().size(), 2u);
    for (std::size_t carId = 0; carId < 2; ++carId)
    {
        SCOPED_TRACE(carId);
        const auto& record = *model->CarAnimationVos()[carId];
        EXPECT_EQ(record.Id, static_cast<std::int32_t>(carId));
        EXPECT_EQ(record.CarId, static_cast<std::int32_t>(carId));
        EXPECT_TRUE(record.IsPaused);
        GameObject* car = record.View.Get();
        ASSERT_NE(car, nullptr);
        EXPECT_EQ(car->GetTransform().Parent(), &root->GetTransform());
        EXPECT_EQ(car->Name(), carId == 0 ? "RaceCar_Player" : "RaceCar_Opponent");
        auto* view = car->GetComponent<view::RaceCarView>();
        ASSERT_NE(view, nullptr);
        ASSERT_NE(view->_racer.Get(), nullptr);
        // Copying the template has to redirect this reference to the copy's own child; one still
        // pointing into the template would seat the chassis outside this car.
        EXPECT_EQ(view->_racer->GetTransform().Parent(), &car->GetTransform()) << "the copy's own seat";
        RacerPrefab* chassis = view->_chassis.Get();
        ASSERT_NE(chassis, nullptr);
        EXPECT_EQ(chassis->GetGameObject().GetTransform().Parent(), &view->_racer->GetTransform());
        EXPECT_FALSE(chassis->showTrail());
        EXPECT_EQ(view->_chassisRenderer.Get(), &chassis->meshRenderer());
        ASSERT_NE(chassis->GetTemplate(), nullptr);
        EXPECT_EQ(view->_defaultMaterial, chassis->GetTemplate()->material());
        EXPECT_EQ(chassis->GetTemplate()->chassis(), assets->Chassis["viper"]);
        EXPECT_EQ(chassis->GetTemplate()->quality(), RacerAsset::Quality::Low);
    }
    // The player's car is painted from the logged-in user's vehicle, seven colours of three rows in order.
    const auto row = [this](std::uint32_t id) { return gameData->GetElementById<CustomizationEntity>(id); };
    const std::shared_ptr<vexa::platform::Material> paint =
        Car(0)->GetComponent<view::RaceCarView>()->_defaultMaterial;
    // The player's vehicle names rows 1, 2 and 1 as its three colours, and the ten values in those
    // two rows all differ, so a property fed from the wrong row or field shows up.
    const std::vector<std::pair<const char*, vexa::platform::Color>> colors{
        {"_Primary_1", row(1)->BaseColor()},      {"_Primary_2", row(1)->LayerColor()},
        {"_Secondary_1", row(2)->BaseColor()},    {"_Secondary_2", row(2)->LayerColor()},
        {"_Tires", row(1)->TireColor()},          {"_Cockpit", row(2)->CockpitColor()},
        {"_PatternColor", row(1)->PatternColor()}};
    for (const auto& [property, color] : colors)
    {
        SCOPED_TRACE(property);
        EXPECT_EQ(paint->GetColor(property), color);
    }
    EXPECT_EQ(Car(1)->GetComponent<view::RaceCarView>()->_defaultMaterial->GetColor("_Primary_1"),
              row(2)->BaseColor())
        << "the opponent's car is painted from the other vehicle";
}

TEST_F(RaceAnimationControllerTest, ACarThatCannotBeBuiltNamesTheMissingPartAndFailsTheInit)
{
    struct Case
    {
        const char* Name;
        std::function<void(RaceAssets& assets, IEntityModel& gameData, IEntityModel& setup)> Break;
        const char* Part;
        const char* Car;
    };
    // Each case breaks one thing. An empty chassis, pattern or trail map affects both cars, yet
    // the player alone is named, because Init stops at the first car that fails. The opponent (KI)
    // is named just where its own template is gone and the player's car could be built.
    const std::vector<Case> cases{
        {"no opponent template",
         [](auto& assets, auto&, auto&) { assets.Templates.erase("RaceCar_Opponent"); }, "race-car template",
         "KI"},
        {"no vehicle of the player",
         [](auto&, auto&, auto& setup) { setup.RemoveById(typeid(VehicleEntity), 2); }, "vehicle", "Player"},
        {"no chassis", [](auto& assets, auto&, auto&) { assets.Chassis.clear(); }, "chassis", "Player"},
        {"no pattern row",
         [](auto&, auto& gameData, auto&) { gameData.RemoveById(typeid(CustomizationEntity), 3); },
         "pattern row", "Player"},
        {"no pattern", [](auto& assets, auto&, auto&) { assets.Patterns.clear(); }, "pattern", "Player"},
        {"no trail row",
         [](auto&, auto& gameData, auto&) { gameData.RemoveById(typeid(CustomizationEntity), 4); },
         "trail row", "Player"},
        {"no trail", [](auto& assets, auto&, auto&) { assets.Trails.clear(); }, "trail", "Player"},
        {"no colour row",
         [](auto&, auto& gameData, auto&) { gameData.RemoveById(typeid(CustomizationEntity), 2); },
         "colour rows", "Player"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.Name);
        c.Break(*assets, *gameData, *setup);
        // The match below is for exactly two messages, so those of the preceding case have to go
        // first.
        errors.clear();
        CaptureErrors();
        auto failing = Make<view::RaceAnimationController>();
        EXPECT_FALSE(failing->Init());
        EXPECT_THAT(errors, ElementsAre(std::string("Createplayer stop working on: ") + c.Part,
                                        std::string("Create player failed for: ") + c.Car));
        // Gives the destruction of the half-made car a frame to take effect before the children
        // are counted.
        engine.StepFrames(1);
        EXPECT_EQ(root->ChildCount(), model->CarAnimationVos().size()) << "a half-made car is taken away";
        // A car finished before the failure is still under the root and is removed by hand, so the
        // next case starts without it.
        for (GameObject* made : root->Children()) GameObject::Destroy(made);
        engine.StepFrames(1);
        // Mend what this case broke for the next one.
        assets = std::make_shared<RaceAssets>();
        // Fill works by AddOrUpdate, so it puts back a removed row and writes the others again
        // with the same values.
        RaceCarRows::Fill(*account, *gameData, *setup);
        // The injector still holds the broken assets; without a new binding the next controller
        // would be given those.
        injector->Bind<IAssetManager>().ToValue(std::static_pointer_cast<IAssetManager>(assets));
        // Records left from this case would upset the next one's comparison with the number of
        // children.
        model->CarAnimationVos().clear();
    }
}

TEST_F(RaceAnimationControllerTest, AStartPositionPlacesTheCarAndOnlyThePlayersIsFollowed)
{
    ASSERT_TRUE(cars->Init());
    std::vector<std::shared_ptr<logic::RaceAnimationVo>> followed;
    auto connection = injector->Get<logic::FollowTargetSignal>()->AddListener(
        [&](const std::shared_ptr<logic::RaceAnimationVo>& target) { followed.push_back(target); });
    // The opponent is placed first, so a controller that followed whichever car comes first would
    // be caught by the checks on followed.
    cars->SetStartPosition(StartAt(1, 25, 0));
    cars->SetStartPosition(StartAt(0, 37, 1));
    const auto& opponent = *model->CarAnimationVos()[1];
    EXPECT_EQ(opponent.SplinePath, setup->SplineRace());
    EXPECT_EQ(opponent.SegmentIndex, 2);
    EXPECT_FLOAT_EQ(opponent.CurrentT, 0.5f);
    // The spline is flat: its x stays the world's x and its y becomes the negative z.
    const Vector3 expected{setup->SplineRace()->GetQx(2, 0.5f), 0.5f, -setup->SplineRace()->GetQy(2, 0.5f)};
    EXPECT_NEAR(Position(1).x, expected.x, 1e-3f);
    EXPECT_NEAR(Position(1).z, expected.z, 1e-3f);
    EXPECT_EQ(model->CarAnimationVos()[0]->SplinePath, setup->SplinePit());
    EXPECT_EQ(model->CarAnimationVos()[0]->SegmentIndex, 3);
    EXPECT_FLOAT_EQ(model->CarAnimationVos()[0]->CurrentT, 0.7f);
    ASSERT_EQ(followed.size(), 1u);
    EXPECT_EQ(followed.front(), model->CarAnimationVos()[0]);
    EXPECT_EQ(model->CarAnimationVos()[0]->CurrentTimeVo, nullptr) << "the timeline is not touched";
}

TEST_F(RaceAnimationControllerTest, ADestroyedCarBlowsUpIsHiddenAfterTheDelayAndIsNoLongerPlayed)
{
    ASSERT_TRUE(cars->Init());
    for (std::int32_t car : {0, 1}) cars->HandleAnimationData(CarItem(car, 0.0, 0, 0.0, 10.0, 40.0));
    // Car 5 has no record; its item has to be ignored without disturbing the two real cars.
    cars->HandleAnimationData(CarItem(5, 0.0, 0, 0.0, 10.0, 40.0));
    Play(0.5f);
    Play(0.5f);
    const Vector3 wreck = Position(0);
    // Taken before the signal, so an explosion hung under the root would raise the count.
    const std::size_t explosionsBefore = root->ChildCount();

    logic::CarDestroyedStatsVo destroyed;
    destroyed.car_id = 0;
    injector->Get<logic::CarDestroyedSignal>()->Dispatch(destroyed);
    // Read with no frame in between: the listener has to lower the number of cars during Dispatch
    // itself.
    EXPECT_EQ(setup->NumOfCars(), 1);
    EXPECT_EQ(root->ChildCount(), explosionsBefore) << "the explosion has no parent";
    GameObject* explosion = GameObject::Find("Explosion_Car");
    ASSERT_NE(explosion, nullptr);
    EXPECT_NEAR(explosion->GetTransform().Position().x, wreck.x, 1e-4f);
    EXPECT_NEAR(explosion->GetTransform().Position().z, wreck.z, 1e-4f);

    const Vector3 opponentBefore = Position(1);
    Play(0.25f);
    // The wreck is still visible and silent after a 0.25 s frame and 0.4 s more; 0.1 s later it is
    // hidden and the destruction sound has started. The sound thus goes with the hiding, not with
    // the explosion's appearance.
    engine.AdvanceSeconds(0.4);
    EXPECT_TRUE(Car(0)->ActiveSelf());
    EXPECT_TRUE(Heard(SoundEventKind::EffectStarted).empty());
    EXPECT_EQ(Position(0).x, wreck.x) << "a destroyed car is not moved again";
    EXPECT_NE(Position(1).x, opponentBefore.x) << "the other car goes on";
    engine.AdvanceSeconds(0.1);
    EXPECT_FALSE(Car(0)->ActiveSelf());
    EXPECT_THAT(Heard(SoundEventKind::EffectStarted), ElementsAre("sfx_race_car_destruction"));

    // The same signal again: a second decrement would bring the number of cars to 0.
    injector->Get<logic::CarDestroyedSignal>()->Dispatch(destroyed);
    EXPECT_EQ(setup->NumOfCars(), 1) << "a car is destroyed once";
}

TEST_F(RaceAnimationControllerTest, AResetDropsTheItemsAndTheCarsWaitWhereTheyAreForNewOnes)
{
    ASSERT_TRUE(cars->Init());
    cars->HandleAnimationData(CarItem(0, 0.0, 0, 0.0, 1.0, 10.0));
    // This item is still waiting when the reset comes. Had it survived, the car would go on to
    // index 20, segment 2, during the second played after the reset.
    cars->HandleAnimationData(CarItem(0, 1.0, 0, 20.0, 1.0, 10.0));
    Play(0.5f);
    cars->Reset();
    EXPECT_EQ(model->CarAnimationVos()[0]->CurrentTimeVo, nullptr);
    const Vector3 held = Position(0);
    Play(1.0f);
    EXPECT_EQ(Position(0).x, held.x);
    EXPECT_EQ(model->CarAnimationVos()[0]->SegmentIndex, 0);
    EXPECT_FLOAT_EQ(model->CarAnimationVos()[0]->CurrentT, 0.5f);

    // Stamp 1.5 equals the time played so far (0.5 + 1.0). The item begins at 12 on the pit lane
    // and a quarter of its 10 adds 2.5, so 14.5 gives segment 1 at 0.45.
    cars->HandleAnimationData(CarItem(0, 1.5, 1, 12.0, 1.0, 10.0));
    Play(0.25f);
    EXPECT_EQ(model->CarAnimationVos()[0]->SplinePath, setup->SplinePit());
    EXPECT_EQ(model->CarAnimationVos()[0]->SegmentIndex, 1);
    EXPECT_FLOAT_EQ(model->CarAnimationVos()[0]->CurrentT, 0.45f);
}

}  // namespace
}  // namespace vexa::game::race::testing
