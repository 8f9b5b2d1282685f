/*
 * Tests the model that turns track segments, power-up rows and the server's reply into what a race
 * needs: lane splines, pit indices, a power-up catalogue and highlighted section runs. The first
 * fixture builds a game-data store and an injector and makes the model on first use, so a test can
 * still change the configuration before it is read. The second adds a complete reply, which its
 * tests damage in one place at a time. Init takes segments directly, while Fill takes the reply,
 * checks it and either sets up the whole race or leaves it cleared. Error lines of the log are
 * collected, because a refusal has to be reported as well as returned.
 */
#include "race/logic/track/RaceSetupModel.h"

#include "data/rows/AccountRows.h"
#include "data/rows/CardRows.h"
#include "data/rows/RaceRows.h"
#include "platform/core/Log.h"
#include "platform/ioc/Injector.h"
#include "race/logic/track/PathSpline.h"
#include "race/logic/track/SectionFlags.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace vexa::game::race::logic
{
namespace
{
using ::testing::IsEmpty;
using vexa::platform::Log;
using vexa::platform::LogLevel;
using vexa::platform::Vector2;

// The enum value is a bit position, not a mask. Segment words hold the mask, while
// GetSectionsForFlag is called with the position itself.
constexpr std::int32_t Bit(SectionFlags flag) { return 1 << static_cast<std::int32_t>(flag); }
constexpr std::int32_t Boost = Bit(SectionFlags::PowerUpSectorBoost);
constexpr std::int32_t PitStart = Bit(SectionFlags::PitLaneStart);
constexpr std::int32_t PitEnd = Bit(SectionFlags::PitLaneEnd);

// Word i belongs to the tenth of the segment that starts at t = i / 10, so words[8] goes to
// t_sec_80. Words that are not given stay 0, which means no flags.
std::shared_ptr<RacetrackSegmentEntity> Segment(std::int16_t number, std::string lane, Vector2 point,
                                                std::array<std::int32_t, 10> words = {})
{
    auto segment = std::make_shared<RacetrackSegmentEntity>();
    segment->id = static_cast<std::uint32_t>(number);
    segment->segment_number = number;
    segment->lane = std::move(lane);
    segment->handler_x = static_cast<std::int16_t>(point.x);
    segment->handler_y = static_cast<std::int16_t>(point.y);
    // The row has ten separate fields, so a table of pointers in the order of the tenths lets one
    // loop fill them. It has to keep as many entries as `words`.
    std::int32_t* fields[] = {&segment->t_sec_0,  &segment->t_sec_10, &segment->t_sec_20, &segment->t_sec_30,
                              &segment->t_sec_40, &segment->t_sec_50, &segment->t_sec_60, &segment->t_sec_70,
                              &segment->t_sec_80, &segment->t_sec_90};
    for (std::size_t i = 0; i < words.size(); ++i) *fields[i] = words[i];
    return segment;
}

// The square race lane of side 6, in track order, flag words as given per segment.
IRaceSetupModel::Segments Square(const std::array<std::array<std::int32_t, 10>, 4>& words = {})
{
    return {Segment(1, "race", {0, 0}, words[0]), Segment(2, "race", {6, 0}, words[1]),
            Segment(3, "race", {6, 6}, words[2]), Segment(4, "race", {0, 6}, words[3])};
}

// Row id and power-up id are separate here so that two rows can share a power-up id, which the
// catalogue test needs.
std::shared_ptr<PowerUpEntity> PowerUp(std::uint32_t rowId, std::uint32_t powerUpId)
{
    auto row = std::make_shared<PowerUpEntity>();
    row->id = rowId;
    row->power_up_id = powerUpId;
    return row;
}

// The lane tests give their points different x values, so the x list alone shows which points are
// in a lane and in what order.
std::vector<float> Xs(const PathSpline& spline)
{
    std::vector<float> xs;
    for (const Vector2& point : spline.ControlPoints()) xs.push_back(point.x);
    return xs;
}

class RaceSetupModelTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The sink captures this fixture, so TearDown has to put the previous one back before the
        // fixture goes away.
        _previousSink = Log::SetSink([this](LogLevel level, std::string_view line) {
            if (level == LogLevel::Error) errors.emplace_back(line);
        });
        // Called from SetUp and not from a constructor, so that the derived fixture's override
        // runs.
        Build();
    }
    void TearDown() override { Log::SetSink(_previousSink); }

    // A game-data store holding a race configuration of 10 sections per segment, and a setup model made
    // on first use.
    virtual void Build()
    {
        config = std::make_shared<RaceConfigEntity>();
        config->id = 1;
        config->sections_per_segment = 10;
        gameData = std::make_shared<GameDataModel>();
        gameData->AddOrUpdate(config);
        // Build can run several times within one test. Dropping the cached model makes the next
        // Model() call fetch a new one from the new injector, with no state from the previous
        // round.
        _model = nullptr;
        _injector = std::make_unique<vexa::platform::Injector>();
        // Bound under the GameData name, the one under which the model asks for its configuration
        // store.
        _injector->Bind<IEntityModel>()
            .ToValue(std::static_pointer_cast<IEntityModel>(gameData))
            .ToName(ModelTypes::GameData);
        _injector->Bind<IRaceSetupModel>().To<RaceSetupModel>().ToSingleton();
    }

    IRaceSetupModel& Model()
    {
        // Made at the first call, so what a test does to the store or the configuration before
        // that is what the model finds.
        if (_model == nullptr) _model = _injector->Get<IRaceSetupModel>();
        return *_model;
    }

    std::vector<std::string> errors;
    std::shared_ptr<RaceConfigEntity> config;
    std::shared_ptr<GameDataModel> gameData;

private:
    std::unique_ptr<vexa::platform::Injector> _injector;
    std::shared_ptr<IRaceSetupModel> _model;
    Log::Sink _previousSink;
};

TEST_F(RaceSetupModelTest, TakesTheRaceConfigurationOnceWithItsSectionStep)
{
    // Changed before the first Model() call; the step that the model then writes into the row is 1
    // / 4 = 0.25.
    config->sections_per_segment = 4;
    ASSERT_EQ(Model().RaceConfig(), config);
    EXPECT_FLOAT_EQ(config->SectionStepSize, 0.25f);

    // The same id makes this row take the place of the first one in the store.
    auto later = std::make_shared<RaceConfigEntity>();
    later->id = 1;
    later->sections_per_segment = 8;
    gameData->AddOrUpdate(later);
    EXPECT_EQ(Model().RaceConfig(), config) << "a later row replaces the store's entry, not the setup's";
}

TEST_F(RaceSetupModelTest, AConfigurationWithoutSectionsIsNotTaken)
{
    config->sections_per_segment = 0;
    EXPECT_EQ(Model().RaceConfig(), nullptr);
    EXPECT_THAT(errors, ::testing::Contains(::testing::HasSubstr("0 sections per segment")));
    // The missing configuration is reported ahead of the missing race and the missing user, so it
    // is the first thing Fill checks.
    EXPECT_EQ(Model().Fill({}, nullptr), RaceSetupResult::NoRaceConfig);
}

TEST_F(RaceSetupModelTest, LanesFromRacePitAndJunctionSegments)
{
    // A segment whose lane is neither "race" nor "pit" is a junction and gives its point to both
    // lanes, here x = 3, 6 and 8. The pit flags sit in word 5 of one junction and word 0 of
    // another, so every word of a junction has to be searched.
    Model().Init({Segment(1, "race", {1, 0}), Segment(2, "race", {2, 0}),
                  Segment(3, "junction", {3, 0}, {0, 0, 0, 0, 0, PitStart}), Segment(4, "pit", {4, 0}),
                  Segment(5, "pit", {5, 0}), Segment(6, "", {6, 0}, {PitEnd}), Segment(7, "race", {7, 0}),
                  Segment(8, "Race", {8, 0})},
                 {});
    ASSERT_NE(Model().SplineRace(), nullptr);
    ASSERT_NE(Model().SplinePit(), nullptr);
    const PathSpline& race = *Model().SplineRace();
    const PathSpline& pit = *Model().SplinePit();
    EXPECT_THAT(Xs(race), ::testing::ElementsAre(1, 2, 3, 6, 7, 8)) << "\"Race\" is not \"race\": a junction";
    EXPECT_THAT(Xs(pit), ::testing::ElementsAre(3, 4, 5, 6, 8));
    EXPECT_EQ(race.NumOfSegments(), 6) << "computed once all points are in";
    EXPECT_EQ(pit.NumOfSegments(), 5);
    // The indices are places in each lane's own point list. The start junction x = 3 is first in
    // the pit lane but third in the race lane; the end junction x = 6 is at index 3 in both.
    EXPECT_EQ(Model().PitStartIndexPitLane(), 0);
    EXPECT_EQ(Model().PitStartIndexRaceLane(), 2);
    EXPECT_EQ(Model().PitEndIndexPitLane(), 3);
    EXPECT_EQ(Model().PitEndIndexRaceLane(), 3);

    // Both flags on one junction set only the pit start; a track without a pit lane keeps the indices.
    Model().Init({Segment(1, "race", {1, 0}), Segment(2, "pit", {2, 0}),
                  Segment(3, "junction", {3, 0}, {PitStart | PitEnd})},
                 {});
    // The junction is now the second point of both lanes, so both start indices are 1. The end
    // indices still hold the 3 from the Init before.
    EXPECT_EQ(Model().PitStartIndexPitLane(), 1);
    EXPECT_EQ(Model().PitStartIndexRaceLane(), 1);
    EXPECT_EQ(Model().PitEndIndexPitLane(), 3);
    EXPECT_EQ(Model().PitEndIndexRaceLane(), 3);

    Model().Init(Square(), {});
    // After Init a track without pit segments has an empty pit spline, not a null one.
    EXPECT_EQ(Model().SplinePit()->NumOfControlPoints(), 0);
    EXPECT_EQ(Model().SplinePit()->NumOfSegments(), 0);
    EXPECT_EQ(Model().SplineRace()->NumOfSegments(), 4);
    EXPECT_EQ(Model().PitStartIndexPitLane(), 1);
    EXPECT_EQ(Model().PitEndIndexRaceLane(), 3);
}

TEST_F(RaceSetupModelTest, PowerUpCatalogueKeepsTheFirstRowOfAnId)
{
    const auto missile = PowerUp(1, 4);
    const auto effect = PowerUp(2, 1004);
    // The second row with power-up id 4 is dropped although its row id differs, and an id that no
    // row has gives null.
    Model().Init(Square(), {missile, PowerUp(3, 4), effect});
    EXPECT_EQ(Model().GetUniquePowerUpByPowerUpId(4), missile);
    EXPECT_EQ(Model().GetUniquePowerUpByPowerUpId(1004), effect);
    EXPECT_EQ(Model().GetUniquePowerUpByPowerUpId(5), nullptr);
}

// Reduces runs to their ids so that a whole result can be compared in one expectation. The ids
// show grouping and order, not positions.
std::vector<std::vector<std::int32_t>> RunIds(const std::vector<IRaceSetupModel::SectionRun>& runs)
{
    std::vector<std::vector<std::int32_t>> ids;
    for (const auto& run : runs)
    {
        ids.emplace_back();
        for (const SectionHighlightVo& section : run) ids.back().push_back(section.Id);
    }
    return ids;
}

TEST_F(RaceSetupModelTest, SectionRunsAlongTheRaceLane)
{
    using Runs = std::vector<std::vector<std::int32_t>>;
    constexpr std::array<std::int32_t, 10> none = {};
    // With every section flagged there is no gap at which a run could end: the result is one run
    // of 4 × 10 = 40 sections with the id of the first, 0, and nothing is joined across the line.
    constexpr std::array<std::int32_t, 10> all = {Boost, Boost, Boost, Boost, Boost,
                                                  Boost, Boost, Boost, Boost, Boost};
    struct Case
    {
        const char* name;
        std::array<std::array<std::int32_t, 10>, 4> words;
        // The sections of a run share the id of its first section, so two flagged neighbours at 13
        // and 14 read 13, 13. A run that crosses the line is the exception.
        Runs runs;  // the Id of every section, run by run
    };
    const std::vector<Case> cases = {
        {"nothing flagged", {}, {}},
        {"another flag only", {{{PitStart, PitEnd}, none, none, none}}, {}},
        {"every section", {all, all, all, all}, {Runs::value_type(40, 0)}},
        // Segment 2, sections 8 and 9, run on into segment 3's first section: ids count sections per
        // segment, 10 × (2 - 1) + 8.
        {"across a segment border",
         {{none, {0, 0, 0, 0, 0, 0, 0, 0, Boost, Boost}, {Boost}, none}},
         {{18, 18, 18}}},
        // The last section of the track and the first: one run, first in the list and keyed by its first
        // section, the one before the line; the sections past the line keep their own ids.
        {"across the line",
         {{{Boost}, {0, 0, 0, Boost, Boost}, none, {0, 0, 0, 0, 0, 0, 0, 0, 0, Boost}}},
         {{39, 0}, {13, 13}}},
        {"up to the line, alone",
         {{none, none, none, {0, 0, 0, 0, 0, 0, 0, Boost, Boost, Boost}}},
         {{37, 37, 37}}},
        {"separate runs", {{{Boost, 0, Boost}, none, none, none}}, {{0}, {2}}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        Model().Init(Square(c.words), {});
        auto runs = Model().GetSectionsForFlag(static_cast<std::int32_t>(SectionFlags::PowerUpSectorBoost));
        EXPECT_EQ(RunIds(runs), c.runs);
    }
}

TEST_F(RaceSetupModelTest, SectionLinesLieOnTheRaceSplineInTenths)
{
    // Set to something other than the ten words per segment, so that ids and positions, which use
    // different counts, cannot be mixed up unnoticed.
    config->sections_per_segment = 4;
    Model().Init(Square({{{Boost}, {}, {0, 0, Boost}, {0, 0, 0, 0, 0, 0, 0, 0, 0, Boost}}}), {});
    const auto runs = Model().GetSectionsForFlag(static_cast<std::int32_t>(SectionFlags::PowerUpSectorBoost));
    // Three stretches are flagged, but the last word of segment 4 and the first of segment 1 meet
    // at the line and become one run.
    ASSERT_EQ(runs.size(), 2u);
    ASSERT_EQ(runs[0].size(), 2u);
    const PathSpline& spline = *Model().SplineRace();
    // The last tenth of the track ends where it starts, at (5, 1); the highlighter's plane turns y round.
    // The ids count the configured sections per segment, the positions the ten words: 4 × (4 - 1) + 9.
    const SectionHighlightVo& last = runs[0][0];
    EXPECT_EQ(last.Id, 21);
    EXPECT_NEAR(last.StartPos.x, spline.GetQx(3, 0.9f), 1e-6f);
    EXPECT_NEAR(last.StartPos.y, -spline.GetQy(3, 0.9f), 1e-6f);
    EXPECT_NEAR(last.EndPos.x, 5.0f, 1e-4f);
    EXPECT_NEAR(last.EndPos.y, -1.0f, 1e-4f);
    EXPECT_EQ(last.EndPos.z, 0.0f);
    const SectionHighlightVo& first = runs[0][1];
    EXPECT_EQ(first.Id, 0);
    EXPECT_NEAR(first.StartPos.x, 5.0f, 1e-4f);
    EXPECT_NEAR(first.StartPos.y, -1.0f, 1e-4f);
    EXPECT_NEAR(first.EndPos.x, spline.GetQx(0, 0.1f), 1e-6f);
    EXPECT_NEAR(first.EndPos.y, -spline.GetQy(0, 0.1f), 1e-6f);
    // 4 × (3 - 1) + 2.
    ASSERT_EQ(runs[1].size(), 1u);
    EXPECT_EQ(runs[1][0].Id, 10);
    EXPECT_NEAR(runs[1][0].StartPos.x, spline.GetQx(2, 0.2f), 1e-6f);
    // A section ends where the next tenth begins: word 2 runs from t 0.2 to 0.3.
    EXPECT_NEAR(runs[1][0].EndPos.y, -spline.GetQy(2, 0.3f), 1e-6f);
}

// The reply of "/race/startRace" for a player of user id 7 driving the second car.
class RaceSetupFillTest : public RaceSetupModelTest
{
protected:
    // Makes every row anew, because the cases below change rows in place as well as the list. The
    // own user's id is set back for the same reason.
    void Build() override
    {
        RaceSetupModelTest::Build();
        ownUser.id = 7;
        race = std::make_shared<RaceEntity>();
        race->id = 50;
        race->racetrack_id = 3;
        racetrack = std::make_shared<RacetrackEntity>();
        racetrack->id = 3;
        payload.clear();
        // The order matters: the cases below reach the player's own subscription, user 7 in car 1,
        // as payload[2].
        for (EntityPtr row : std::vector<EntityPtr>{race, Subscription(1, 0, 8), Subscription(2, 1, 7),
                                                    Vehicle(11), Vehicle(12), racetrack, PowerUp(21, 4)})
            payload.push_back(std::move(row));
        // Arriving out of order: 3, 1, 4, 2.
        const auto square = Square();
        // Fill has to sort the segments by number; left in this order, the square would become a
        // different curve.
        for (std::size_t i : {2u, 0u, 3u, 1u}) payload.push_back(square[i]);
    }

    static std::shared_ptr<RaceSubscriptionEntity> Subscription(std::uint32_t id, std::int32_t car,
                                                                std::uint32_t userId)
    {
        auto row = std::make_shared<RaceSubscriptionEntity>();
        row->id = id;
        row->car = car;
        row->user->id = userId;
        return row;
    }
    static std::shared_ptr<VehicleEntity> Vehicle(std::uint32_t id)
    {
        auto row = std::make_shared<VehicleEntity>();
        row->id = id;
        return row;
    }

    // What a refused Fill and a Clear have in common. The splines are null here, unlike the empty
    // pit spline after Init. The configuration and the pit indices are not checked, as they
    // outlive a Clear.
    void ExpectCleared()
    {
        EXPECT_EQ(Model().PlayerCarId(), -1);
        EXPECT_EQ(Model().NumOfCars(), 0);
        EXPECT_EQ(Model().SplineRace(), nullptr);
        EXPECT_EQ(Model().SplinePit(), nullptr);
        EXPECT_THAT(Model().Entities(), IsEmpty());
        EXPECT_EQ(Model().GetUniquePowerUpByPowerUpId(4), nullptr);
    }

public:
    // Open to the cases below, which change the reply.
    UserEntity ownUser;
    std::shared_ptr<RaceEntity> race;
    std::shared_ptr<RacetrackEntity> racetrack;
    EntityList payload;
};

TEST_F(RaceSetupFillTest, FillsTheRaceFromTheReply)
{
    ASSERT_EQ(Model().Fill(payload, &ownUser), RaceSetupResult::Ready);
    EXPECT_EQ(Model().PlayerCarId(), 1);
    EXPECT_EQ(Model().NumOfCars(), 2);
    EXPECT_EQ(Model().GetElement<RaceEntity>(), race);
    EXPECT_EQ(Model().GetElement<RacetrackEntity>(), racetrack);
    EXPECT_EQ(Model().GetElements<RaceSubscriptionEntity>().size(), 2u);
    EXPECT_EQ(Model().GetElements<VehicleEntity>().size(), 2u);
    EXPECT_EQ(Model().GetElements<PowerUpEntity>().size(), 0u) << "the power-ups are the catalogue only";
    EXPECT_NE(Model().GetUniquePowerUpByPowerUpId(4), nullptr);
    ASSERT_NE(Model().SplineRace(), nullptr);
    EXPECT_THAT(Xs(*Model().SplineRace()), ::testing::ElementsAre(0, 6, 6, 0)) << "sorted by segment number";
    // (0 + 4 × 6 + 6) / 6 = 5, which comes out only if the curves were computed from the sorted
    // points.
    EXPECT_NEAR(Model().SplineRace()->GetQx(0, 0.0f), 5.0f, 1e-4f);
    EXPECT_EQ(Model().SplinePit()->NumOfSegments(), 0);
    EXPECT_THAT(errors, IsEmpty());

    // The first matching subscription wins; the car count is every subscription's.
    payload.push_back(Subscription(3, 0, 7));
    ASSERT_EQ(Model().Fill(payload, &ownUser), RaceSetupResult::Ready);
    EXPECT_EQ(Model().PlayerCarId(), 1);
    EXPECT_EQ(Model().NumOfCars(), 3);
}

TEST_F(RaceSetupFillTest, ARaceThatCannotBeSetUpIsRefusedAndLeavesNothing)
{
    struct Case
    {
        const char* name;
        // Gets the fixture as an argument, so the table can be built once and each change applied
        // to a freshly built reply.
        std::function<void(RaceSetupFillTest&)> change;
        RaceSetupResult result;
    };
    // Makes a change that removes from the reply the rows matching the predicate. The predicate is
    // copied into the result, which is called after this lambda has returned.
    const auto without = [](auto predicate) {
        return [predicate](RaceSetupFillTest& test) {
            std::erase_if(test.payload, [&](const EntityPtr& row) { return predicate(*row); });
        };
    };
    const auto is = [](std::string_view table) {
        return [table](const Entity& row) { return row.GetTableName() == table; };
    };
    const std::vector<Case> cases = {
        {"no race", without(is("Race")), RaceSetupResult::NoRace},
        {"no racetrack", without(is("Racetrack")), RaceSetupResult::NoRacetrack},
        {"track 0", [](RaceSetupFillTest& t) { t.racetrack->id = 0; }, RaceSetupResult::UnknownTrack},
        {"track 9", [](RaceSetupFillTest& t) { t.racetrack->id = 9; }, RaceSetupResult::UnknownTrack},
        {"another player's race", [](RaceSetupFillTest& t) { t.ownUser.id = 9; },
         RaceSetupResult::NoOwnSubscription},
        {"no subscriptions", without(is("RaceSubscription")), RaceSetupResult::NoOwnSubscription},
        // A subscription without a user reads as user id 0, which is nobody.
        {"user and subscription without id",
         [](RaceSetupFillTest& t) {
             // Both ids are 0 and would match if compared alone, so an id of 0 has to be ruled out
             // first.
             t.ownUser.id = 0;
             t.payload.push_back(Subscription(4, 0, 0));
         },
         RaceSetupResult::NoOwnSubscription},
        {"own car beyond the cars",
         [](RaceSetupFillTest& t) {
             // The reply has two subscriptions, so valid cars are 0 and 1, and 2 is the first
             // value beyond them.
             std::dynamic_pointer_cast<RaceSubscriptionEntity>(t.payload[2])->car = 2;
         },
         RaceSetupResult::BadOwnCar},
        {"own car negative",
         [](RaceSetupFillTest& t) {
             std::dynamic_pointer_cast<RaceSubscriptionEntity>(t.payload[2])->car = -1;
         },
         RaceSetupResult::BadOwnCar},
        {"no segments", without(is("RacetrackSegment")), RaceSetupResult::NoSegment},
        {"only pit segments",
         [](RaceSetupFillTest& t) {
             // There are segments, but none that can form a race lane, which counts the same as
             // having none.
             for (const auto& segment : t.payload.OfType<RacetrackSegmentEntity>()) segment->lane = "pit";
         },
         RaceSetupResult::NoSegment},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // Each case first fills a good race and then refuses a bad one on the same model. Without
        // the successful fill, the check that everything is cleared would pass on a model that had
        // never held anything.
        Build();
        ASSERT_EQ(Model().Fill(payload, &ownUser), RaceSetupResult::Ready) << "the race before";
        c.change(*this);
        // Leaves just the lines of the refused Fill, which must log exactly one error containing
        // the text of its result.
        errors.clear();
        EXPECT_EQ(Model().Fill(payload, &ownUser), c.result);
        ExpectCleared();
        EXPECT_THAT(errors,
                    ::testing::ElementsAre(::testing::HasSubstr(std::string(RaceSetupResultText(c.result)))));
    }
    // The last case turned the segments into pit segments, so the reply is built afresh to leave
    // the missing user as its one flaw.
    Build();
    EXPECT_EQ(Model().Fill(payload, nullptr), RaceSetupResult::NoOwnSubscription) << "no user row";
}

TEST_F(RaceSetupFillTest, AConfigurationThatCameLateIsTakenAtTheFill)
{
    // Emptied before the model is first made, so its creation finds no configuration. The later
    // Fill has to look in the store again for it to succeed.
    gameData->Clear();
    EXPECT_EQ(Model().RaceConfig(), nullptr);
    EXPECT_EQ(Model().Fill(payload, &ownUser), RaceSetupResult::NoRaceConfig);
    gameData->AddOrUpdate(config);
    EXPECT_EQ(Model().Fill(payload, &ownUser), RaceSetupResult::Ready);
    EXPECT_EQ(Model().RaceConfig(), config);
    EXPECT_FLOAT_EQ(config->SectionStepSize, 0.1f);
}

TEST_F(RaceSetupFillTest, ClearKeepsTheConfigurationAndThePitIndices)
{
    // The junction is the fifth point of the race lane, index 4, and the first of the pit lane,
    // index 0, as the pit segment comes after it.
    payload.push_back(Segment(5, "junction", {3, 3}, {PitStart}));
    payload.push_back(Segment(6, "pit", {3, 4}));
    ASSERT_EQ(Model().Fill(payload, &ownUser), RaceSetupResult::Ready);
    EXPECT_EQ(Model().PitStartIndexRaceLane(), 4);
    Model().Clear();
    ExpectCleared();
    EXPECT_EQ(Model().RaceConfig(), config);
    // Not reset to a neutral value: the index still describes the last track that had a pit start.
    EXPECT_EQ(Model().PitStartIndexRaceLane(), 4);
    EXPECT_EQ(Model().PitStartIndexPitLane(), 0);
}

}  // namespace
}  // namespace vexa::game::race::logic
