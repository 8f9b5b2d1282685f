// The scenario's "race" member expanded into the frames of a whole race: what goes out, in which order, with
// which stamps, and that the client's own frame reader reads every frame into its message.

#include "testserver/RaceStream.h"

#include "data/socket/SocketFrameReader.h"
#include "race/logic/messages/AnimationTimeVos.h"
#include "race/logic/messages/CarStatsVos.h"
#include "race/logic/messages/RaceMessageReader.h"
#include "race/logic/messages/RaceStateVos.h"
#include "testserver/MessagePackCodec.h"
#include "testserver/Scenario.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

namespace vexa::testserver
{
namespace
{
using nlohmann::ordered_json;
using namespace vexa::game;
using namespace vexa::game::race::logic;

// Tolerance for stamps and sections that come from adding and dividing. Values that are exact in
// the scenario are compared with EXPECT_EQ.
constexpr double Near = 1e-5;

// Two cars on a lap of 20 sections, two laps: car 0 starts ahead and is faster, so it leads throughout.
ordered_json SmallRace()
{
    // The numbers the tests count with: the clock starts at 1 s and the countdown takes 3, so the
    // race starts at 4 s. Car 0 does 5 sections a second and finishes at 4 + 4 + 4 = 12 s. Car 1
    // does 4 sections a second and finishes at 4 + 5 + 5 = 14 s. With itemSeconds 1 a lap is 4
    // items for car 0 and 5 for car 1.
    return ordered_json::parse(R"({
      "sections": 20, "laps": 2, "clock": 1, "countdown": 3, "itemSeconds": 1,
      "cars": [
        { "name": "Ada", "trophies": 7, "start": 1, "lapSeconds": [4, 4] },
        { "name": "Bo", "start": 0, "lapSeconds": [5, 5] }
      ]
    })");
}

std::vector<ordered_json> Expand(const ordered_json& race)
{
    // Only the frames are kept. Tests that look at a frame's delay or trigger call
    // RaceStream::Expand themselves.
    std::vector<ordered_json> frames;
    for (const ScenarioFrame& frame : RaceStream::Expand(race, "race")) frames.push_back(frame.Frame);
    return frames;
}

std::vector<ordered_json> OfCode(const std::vector<ordered_json>& frames, int code)
{
    // Element 0 of a frame is its code. The order is kept, so front() is the first of its kind to
    // go out.
    std::vector<ordered_json> found;
    for (const auto& frame : frames)
        if (frame[0] == code) found.push_back(frame);
    return found;
}

// Where a frame's stamp is: state events carry it first, car events and timelines after the car or object.
int StampElement(int code)
{
    // Two examples: [8, 12.0, 0] has its stamp at element 1, and [9, 1, 14.0] has it at element 2,
    // after the car. For a code in neither group, such as 25 for the countdown or 22 for the pit
    // lane, the result is -1: it carries no stamp.
    static const std::set<int> afterCar{1,  2,  3,  5,  9,  12, 13, 16, 18, 24, 27, 30,
                                        32, 33, 34, 35, 36, 38, 43, 44, 45, 47, 64};
    if (code == 8 || code == 17) return 1;
    return afterCar.contains(code) ? 2 : -1;
}

std::map<int, int> CountByCode(const std::vector<ordered_json>& frames)
{
    std::map<int, int> counts;
    for (const auto& frame : frames) ++counts[frame[0].get<int>()];
    return counts;
}

TEST(RaceStreamTest, ARaceGoesOutAsItsOpeningThenItsTimedFramesInStampOrder)
{
    const auto frames = Expand(SmallRace());
    // 4 + 4 items for the faster car, 5 + 5 for the other; a position each at the start and no change after.
    const std::map<int, int> expected{{15, 1}, {63, 1}, {42, 2}, {26, 2}, {25, 1}, {17, 1},
                                      {13, 2}, {1, 18}, {12, 4}, {9, 2},  {18, 2}, {8, 1}};
    EXPECT_EQ(CountByCode(frames), expected);
    // The sum of the counts above. It is asserted because fixed indices are read next.
    ASSERT_EQ(frames.size(), 37u);

    // The clock, the used power-ups, the drivers and the grid, the countdown: then only stamped frames.
    EXPECT_EQ(frames[0], ordered_json::parse("[15, 1.0]"));
    EXPECT_EQ(frames[1], ordered_json::parse("[63, []]"));
    EXPECT_EQ(frames[2], ordered_json::parse(R"([42, 0, "Ada", 7])"));
    // Element 2 is the place on the grid and element 3 the starting section: car 0 is first on
    // section 1, car 1 second on section 0.
    EXPECT_EQ(frames[3], ordered_json::parse("[26, 0, 1, 1, 0, 0, false]"));
    EXPECT_EQ(frames[5], ordered_json::parse("[26, 1, 2, 0, 0, 0, false]"));
    EXPECT_EQ(frames[6], ordered_json::parse("[25, 3]"));
    // The start's stamp is the clock's 1 s plus the countdown's 3 s. This is the first stamped
    // frame, so the order check below begins at index 7.
    EXPECT_EQ(frames[7], ordered_json::parse("[17, 4.0]"));
    double previous = 0;
    for (std::size_t index = 7; index < frames.size(); ++index)
    {
        SCOPED_TRACE(frames[index].dump());
        const int element = StampElement(frames[index][0].get<int>());
        // An unstamped frame after the start fails here, before -1 could be turned into an index.
        ASSERT_GE(element, 0);
        const double stamp = frames[index][static_cast<std::size_t>(element)].get<double>();
        // Equal stamps are allowed: at 4.0, for example, the start and the first items of both
        // cars share one.
        EXPECT_GE(stamp, previous);
        previous = stamp;
    }
    // Car 0 finishes first, 8 s after the start at 4 s; car 1 drives on to its own finish.
    EXPECT_EQ(OfCode(frames, 8).front(), ordered_json::parse("[8, 12.0, 0]"));
    EXPECT_EQ(frames.back(), ordered_json::parse("[9, 1, 14.0]"));
    // Car 0 ends lap 1 at 8.0 s, 4 s after the start, and the message carries the lap's number and
    // its time of 4.0.
    EXPECT_EQ(OfCode(frames, 12)[0], ordered_json::parse("[12, 0, 8.0, 1, 4.0]"));
}

// Every car's items join up: each starts where and when the one before ended, the first at the start, the
// last ending at the car's finish, all of them together covering the laps.
TEST(RaceStreamTest, EachCarsTimelineIsContinuousFromTheStartToItsFinish)
{
    // 0.7 s does not go evenly into laps of 4 or 5 s, so this shows that the items still meet at
    // the lap ends and that none is longer than asked for.
    ordered_json race = SmallRace();
    race["itemSeconds"] = 0.7;
    const auto items = OfCode(Expand(race), 1);
    for (int car = 0; car < 2; ++car)
    {
        SCOPED_TRACE(car);
        std::vector<ordered_json> own;
        for (const auto& item : items)
            if (item[1] == car) own.push_back(item);
        ASSERT_FALSE(own.empty());
        // In a car's item, element 2 is the stamp, 4 the section it begins on, 5 its seconds and 6
        // the sections it covers.
        EXPECT_NEAR(own.front()[2].get<double>(), 4.0, Near);
        EXPECT_EQ(own.front()[4].get<double>(), car == 0 ? 1.0 : 0.0);
        double sections = 0;
        for (std::size_t index = 0; index < own.size(); ++index)
        {
            const auto& item = own[index];
            EXPECT_LE(item[5].get<double>(), 0.7 + Near) << item.dump();
            sections += item[6].get<double>();
            if (index == 0) continue;
            const auto& before = own[index - 1];
            EXPECT_NEAR(item[2].get<double>(), before[2].get<double>() + before[5].get<double>(), Near);
            // Sections start again at 20: an item that begins on 16 and covers 5 is followed by
            // one that begins on 1.
            EXPECT_NEAR(item[4].get<double>(),
                        std::fmod(before[4].get<double>() + before[6].get<double>(), 20.0), Near)
                << item.dump();
        }
        const auto& last = own.back();
        EXPECT_NEAR(last[2].get<double>() + last[5].get<double>(), car == 0 ? 12.0 : 14.0, Near);
        // Two laps of 20 sections, whatever section the car started on.
        EXPECT_NEAR(sections, 40.0, Near);
    }
}

// The pit visit takes the stretch between its junctions on the pit lane, counted from the pit lane's own
// entry section; the repair runs meanwhile, and the pit-lane message goes out when the car gets there.
TEST(RaceStreamTest, APitVisitDrivesItsStretchOnThePitLane)
{
    ordered_json race = SmallRace();
    // The pit lane has its own count of 12 sections. The car leaves the track at section 5 and
    // rejoins at 11, so it drives 6 sections there, from pit section 9 through 12, which is 0
    // again, to 3.
    race["pitSections"] = 12;
    race["cars"][1]["pit"] = ordered_json::parse(R"({"lap": 2, "leave": 5, "entry": 9, "rejoin": 11,
                                                     "seconds": 2})");
    const auto scripted = RaceStream::Expand(race, "race");
    std::vector<ordered_json> frames;
    for (const auto& frame : scripted) frames.push_back(frame.Frame);

    std::vector<ordered_json> pit;
    // Element 3 is the lane, and 1 stands for the pit lane.
    for (const auto& item : OfCode(frames, 1))
        if (item[3] == 1) pit.push_back(item);
    // Lap 2 starts at 9 s; 5 sections to the pit in 3 s * 5 / 14, then 6 pit sections in 2 s as two items.
    ASSERT_EQ(pit.size(), 2u);
    // The car's second lap takes 5 s, of which the pit takes 2. That leaves 3 s for the other 14
    // sections, and the first 5 of them take about 1.07 s, so the pit begins at about 10.07 s.
    const double pitFrom = 9.0 + 3.0 * 5.0 / 14.0;
    EXPECT_NEAR(pit[0][2].get<double>(), pitFrom, Near);
    EXPECT_EQ(pit[0][4].get<double>(), 9.0);
    EXPECT_NEAR(pit[1][4].get<double>(), 0.0, Near) << "wraps round the pit lane";
    EXPECT_NEAR(pit[0][6].get<double>() + pit[1][6].get<double>(), 6.0, Near);
    // The repair is switched on when the pit begins and off 2 s later. Both messages carry a
    // stamp, so they need no delay.
    const auto repairs = OfCode(frames, 38);
    ASSERT_EQ(repairs.size(), 2u);
    EXPECT_EQ(repairs[0][3], true);
    EXPECT_NEAR(repairs[1][2].get<double>(), pitFrom + 2.0, Near);
    EXPECT_EQ(repairs[1][3], false);

    // The stamped frames go out without a delay, ahead of the moment they describe. The pit-lane
    // message has no stamp, so the time at which it is sent is what tells the client when the car
    // is there.
    std::vector<const ScenarioFrame*> later;
    for (const auto& frame : scripted)
        if (frame.Delay.count() > 0) later.push_back(&frame);
    ASSERT_EQ(later.size(), 2u);
    EXPECT_EQ(later[0]->Frame, ordered_json::parse("[22, 1, true]"));
    // The delay counts from the start of the stream, when the clock reads 1 s: 10.0714 - 1 gives
    // 9071 ms.
    EXPECT_EQ(later[0]->Delay.count(), std::llround((pitFrom - 1.0) * 1000));
    EXPECT_EQ(later[1]->Frame, ordered_json::parse("[22, 1, false]"));
}

// A missile flies from its car to where its target is at the hit and explodes; the target takes the damage
// and the missile's effect. A power-up without a target runs its effect on its own car.
TEST(RaceStreamTest, PowerUpsActivateFlyExplodeAndRunTheirEffects)
{
    ordered_json race = SmallRace();
    // The target starts 3 sections ahead, so the missile has a stretch to fly forward, and its hp
    // of 80 makes the damage easy to tell from a default.
    race["cars"][0]["start"] = 0;
    race["cars"][1]["start"] = 3;
    race["cars"][1]["hp"] = 80;
    race["powerUps"] = ordered_json::parse(R"([
      {"car": 0, "powerUp": 4, "at": 1, "target": 1, "flightSeconds": 1.5, "damage": 30},
      {"car": 1, "powerUp": 1, "at": 2, "seconds": 2}
    ])");
    const auto frames = Expand(race);
    // The used power-ups are announced in the opening, before any of them is activated.
    EXPECT_EQ(frames[1], ordered_json::parse("[63, [4, 1]]"));
    const auto activations = OfCode(frames, 32);
    ASSERT_EQ(activations.size(), 2u);
    // Activation 1 comes at 4 + 1 = 5.0 s and carries the flight's 1.5 s. The second power-up has
    // no target, so its value there is 0.0.
    EXPECT_EQ(activations[0], ordered_json::parse("[32, 0, 5.0, 1, 4, 1.5, false, false, 1]"));
    EXPECT_EQ(activations[1], ordered_json::parse("[32, 1, 6.0, 2, 1, 0.0, false, false, 1]"));

    // From car 0 at 5 s (5 sections) to car 1 at 6.5 s (3 + 10 sections): 8 sections in two items.
    const auto flight = OfCode(frames, 2);
    ASSERT_EQ(flight.size(), 2u);
    // The flight of 1.5 s is longer than itemSeconds, so it is cut into two equal items of 0.75 s
    // and 4 sections each.
    EXPECT_EQ(flight[0], ordered_json::parse("[2, 1, 5.0, 0, 5.0, 0.75, 4.0, 4, 0]"));
    EXPECT_EQ(flight[1], ordered_json::parse("[2, 1, 5.75, 0, 9.0, 0.75, 4.0, 4, 0]"));

    const auto effects = OfCode(frames, 33);
    // The missile's effect runs on car 0 during the flight, from 5.0 to 6.5 s. At the hit it ends
    // there, and 1004 runs on car 1 for one second. Element 10 is 0 for both and 1 for car 1's own
    // power-up, so it follows the car that activated it. At 6.5 the ending goes out before the
    // beginning.
    const std::vector<std::string> expected{
        "[33, 0, 5.0, 1, 4, true, 0, 1.5, 0, 0, 0, false, 1]",
        "[33, 1, 6.0, 2, 1, true, 0, 2.0, 0, 0, 1, false, 1]",
        "[33, 0, 6.5, 1, 4, false, 0, 0.0, 1, 0, 0, false, 1]",
        "[33, 1, 6.5, 1, 1004, true, 0, 1.0, 0, 0, 0, false, 1]",
        "[33, 1, 7.5, 1, 1004, false, 0, 0.0, 0, 0, 0, false, 1]",
        "[33, 1, 8.0, 2, 1, false, 0, 0.0, 0, 0, 1, false, 1]",
    };
    ASSERT_EQ(effects.size(), expected.size());
    for (std::size_t index = 0; index < expected.size(); ++index)
        EXPECT_EQ(effects[index], ordered_json::parse(expected[index])) << index;
    const auto hp = OfCode(frames, 13);
    // One message for each car in the opening and one for the hit, which leaves 80 - 30 = 50 of
    // 80.
    ASSERT_EQ(hp.size(), 3u);
    EXPECT_EQ(hp[2], ordered_json::parse("[13, 1, 6.5, 50, 80, 1]"));
}

TEST(RaceStreamTest, TheWallRunsUntilTheRaceIsDecidedAndCountsItsDelaysDown)
{
    ordered_json race = SmallRace();
    // A lap of 20 sections in 10 s is 2 sections a second, so each item of one second covers 2.
    race["wall"] =
        ordered_json::parse(R"({"start": 15, "lapSeconds": 10, "countdowns": [{"at": 2, "seconds": 3}]})");
    const auto wall = OfCode(Expand(race), 3);
    // From the start at 4 s to car 0's finish at 12 s, two sections a second.
    ASSERT_EQ(wall.size(), 8u);
    EXPECT_EQ(wall[0], ordered_json::parse("[3, 1000, 4.0, 0, 15.0, 1.0, 2.0, false, 0.0]"));
    // Three items after section 15 the wall would be at 21, which is section 1.
    EXPECT_EQ(wall[3][4].get<double>(), 1.0) << "wraps round the lap";
    std::vector<double> delays;
    for (const auto& item : wall)
    {
        delays.push_back(item[8].get<double>());
        // Element 7 says whether a countdown is running, so it has to agree with the delay in each
        // item.
        EXPECT_EQ(item[7].get<bool>(), item[8].get<double>() > 0) << item.dump();
    }
    // The countdown begins 2 s after the start and lasts 3 s, so it covers the third to fifth
    // items and falls by one in each.
    EXPECT_THAT(delays, ::testing::ElementsAre(0, 0, 3, 2, 1, 0, 0, 0));
}

TEST(RaceStreamTest, TheResultFollowsTheRaceEndByItsSecondsOnTheServersClock)
{
    ordered_json race = SmallRace();
    // With "on" set to "open", the stream starts when the socket opens. Without it, it waits for a
    // frame whose first element is 61, as the loop below checks.
    race["on"] = "open";
    race["resultAfterSeconds"] = 2.5;
    const auto scripted = RaceStream::Expand(race, "race");
    ASSERT_FALSE(scripted.empty());
    EXPECT_EQ(scripted.front().Trigger, SocketTrigger::Open);
    EXPECT_EQ(scripted.back().Frame, ordered_json::parse("[40]"));
    // The race ends at 12 s; the stream starts when the clock reads 1 s.
    EXPECT_EQ(scripted.back().Delay.count(), 13500);
    EXPECT_EQ(SmallRace().contains("resultAfterSeconds"), false);
    // Without "resultAfterSeconds" no result may go out at all.
    for (const auto& frame : RaceStream::Expand(SmallRace(), "race"))
    {
        EXPECT_EQ(frame.Trigger, SocketTrigger::Frame);
        EXPECT_EQ(frame.FirstElement, 61);
        EXPECT_NE(frame.Frame, ordered_json::parse("[40]"));
    }
}

// Hand-written car messages go out with their stamp put in as element 2, `at` seconds after the start, among
// the generated frames by stamp.
TEST(RaceStreamTest, EventsGoOutStampedAtTheirMomentAfterTheStart)
{
    ordered_json race = SmallRace();
    // The events are listed out of time order on purpose, and two of them share a moment. They
    // have to be sorted by stamp, with those two left in the order given.
    race["events"] = ordered_json::parse(R"([
      {"at": 2, "frame": [5, 0, 3.5]},
      {"at": 0, "frame": [27, 0, 0.0]},
      {"at": 4, "frame": [30, 1, 1, true]},
      {"at": 0, "frame": [33, 1, 7, 1005, true, 0, 2.0, 0, 0, 0, false, 1]}
    ])");
    const auto frames = Expand(race);
    // The event at 2 s gets the stamp 4 + 2 = 6.0 between the car and its value: [5, 0, 3.5]
    // becomes [5, 0, 6.0, 3.5].
    EXPECT_EQ(OfCode(frames, 5), std::vector<ordered_json>{ordered_json::parse("[5, 0, 6.0, 3.5]")});
    EXPECT_EQ(OfCode(frames, 27), std::vector<ordered_json>{ordered_json::parse("[27, 0, 4.0, 0.0]")});
    EXPECT_EQ(OfCode(frames, 30), std::vector<ordered_json>{ordered_json::parse("[30, 1, 8.0, 1, true]")});
    EXPECT_EQ(OfCode(frames, 33), std::vector<ordered_json>{ordered_json::parse(
                                      "[33, 1, 4.0, 7, 1005, true, 0, 2.0, 0, 0, 0, false, 1]")});
    // Among the frames of the same stamp an event follows the generated ones.
    const auto at = [&](const ordered_json& frame) {
        // A frame that is not found gives frames.size(). The exact checks above have already shown
        // that the events are there, so the comparisons below really compare places.
        return std::find(frames.begin(), frames.end(), frame) - frames.begin();
    };
    EXPECT_LT(at(ordered_json::parse("[17, 4.0]")), at(ordered_json::parse("[27, 0, 4.0, 0.0]")));
    EXPECT_LT(at(ordered_json::parse("[27, 0, 4.0, 0.0]")),
              at(ordered_json::parse("[33, 1, 4.0, 7, 1005, true, 0, 2.0, 0, 0, 0, false, 1]")));
    EXPECT_LT(at(ordered_json::parse("[5, 0, 6.0, 3.5]")), at(ordered_json::parse("[30, 1, 8.0, 1, true]")));
    double previous = 0;
    // Events are stamped frames and do not lengthen the opening, so the first stamped frame is
    // still at index 7.
    for (std::size_t index = 7; index < frames.size(); ++index)
    {
        const auto element = static_cast<std::size_t>(StampElement(frames[index][0].get<int>()));
        const double stamp = frames[index][element].get<double>();
        EXPECT_GE(stamp, previous) << frames[index].dump();
        previous = stamp;
    }
}

// A slot may mirror another power-up or stay empty; a car with a horn says so on the grid.
TEST(RaceStreamTest, SlotsCarryTheirMirrorAndTheGridTheHorn)
{
    ordered_json race = SmallRace();
    race["cars"][0]["signalHorn"] = true;
    // In the slot message the car, the slot, the power-up and the mirrored one follow the code. A
    // slot that names no mirror goes out with 0, and so does the power-up of an empty one.
    race["slots"] = ordered_json::parse(R"([
      {"car": 0, "slot": 0, "powerUp": 27, "mirrored": 4},
      {"car": 0, "slot": 1, "powerUp": 0},
      {"car": 0, "slot": 2, "powerUp": 1}
    ])");
    const auto frames = Expand(race);
    EXPECT_EQ(OfCode(frames, 6), (std::vector<ordered_json>{ordered_json::parse("[6, 0, 0, 27, 4]"),
                                                            ordered_json::parse("[6, 0, 1, 0, 0]"),
                                                            ordered_json::parse("[6, 0, 2, 1, 0]")}));
    // Only car 0 asks for the horn, which is the last element on the grid. Car 1 shows that
    // leaving it out means false.
    EXPECT_EQ(OfCode(frames, 26),
              (std::vector<ordered_json>{ordered_json::parse("[26, 0, 1, 1, 0, 0, true]"),
                                         ordered_json::parse("[26, 1, 2, 0, 0, 0, false]")}));
}

TEST(RaceStreamTest, AMemberThatCannotMakeARaceIsRefusedWithItsPlace)
{
    // Patch is what is changed in the small race, and Message is a part of the error that must
    // name the place and the reason.
    struct Case
    {
        std::string Patch;
        std::string Message;
    };
    // Several refusals depend on the small race: two laps need two lap times, and the cars are 0
    // and 1. In the flight of 0.1 s, car 0 is on section 6 at the launch and car 1 has driven only
    // 4.4 at the hit, so the target is behind. Power-ups must be listed in time order, so one at 2
    // s after one at 3 s is refused.
    const std::vector<Case> cases{
        {R"({"lap": 3})", R"(scenario race: unknown member "lap")"},
        {R"({"laps": 0})", "scenario race.laps: must be a whole number from 1 to 100"},
        {R"({"cars": []})", "scenario race.cars: must list at least one car"},
        {R"({"cars": [{"name": "A", "lapSeconds": [4]}]})",
         "scenario race.cars[0].lapSeconds: must hold the 2"},
        {R"({"cars": [{"name": "A", "lapSeconds": [4, 0]}]})", "lap times are seconds above 0"},
        {R"({"cars": [{"name": "A", "lapSeconds": [4, 4], "pit": {"lap": 1}}]})",
         "needs the race's \"pitSections\""},
        {R"({"powerUps": [{"car": 0, "powerUp": 4, "at": 1, "target": 0, "flightSeconds": 1}]})",
         "scenario race.powerUps[0].target: must be another car"},
        {R"({"powerUps": [{"car": 0, "powerUp": 4, "at": 1, "target": 1, "flightSeconds": 0.1}]})",
         "the target must be less than a lap ahead"},
        {R"({"powerUps": [{"car": 1, "powerUp": 1, "at": 3, "seconds": 1}, {"car": 0, "powerUp": 1, "at": 2,
             "seconds": 1}]})",
         "scenario race.powerUps[1].at: must be at least 3"},
        {R"({"wall": {"start": 2}})", "scenario race.wall: needs \"lapSeconds\""},
        {R"({"events": [{"at": 1, "frame": [41, 0, 3]}]})",
         "scenario race.events[0].frame: element 0 must be the code of a timed car message"},
        {R"({"events": [{"at": 1, "frame": [5, 2, 3.0]}]})",
         "scenario race.events[0].frame: element 1 must be one of the race's cars"},
        {R"({"events": [{"at": 1, "frame": [5]}]})", "scenario race.events[0].frame: must be a list"},
        {R"({"events": [{"at": -1, "frame": [5, 0, 1.0]}]})",
         "scenario race.events[0].at: must be at least 0"},
        {R"({"events": [{"at": 1, "frame": [5, 0, 1.0], "stamp": 3}]})",
         "scenario race.events[0]: unknown member \"stamp\""},
        {R"({"slots": [{"car": 0, "slot": 0, "powerUp": 4, "mirrored": 1000}]})",
         "scenario race.slots[0].mirrored: must be a whole number from 0 to 999"},
        {R"({"cars": [{"name": "A", "lapSeconds": [4, 4], "signalHorn": 1}]})",
         "scenario race.cars[0].signalHorn: must be true or false"},
    };
    for (const Case& entry : cases)
    {
        SCOPED_TRACE(entry.Patch);
        // Each case patches a fresh race, so one fault cannot hide another.
        ordered_json race = SmallRace();
        // A merge patch merges objects but replaces a list as a whole: a patch with one entry in
        // "cars" leaves a race with one car.
        race.merge_patch(ordered_json::parse(entry.Patch));
        // The exception is caught by hand because its text is compared, which EXPECT_THROW does
        // not do. Getting past the call means the race was accepted, which fails the case.
        try
        {
            RaceStream::Expand(race, "race");
            ADD_FAILURE() << "accepted";
        }
        catch (const std::invalid_argument& error)
        {
            EXPECT_THAT(error.what(), ::testing::HasSubstr(entry.Message));
        }
    }
}

// The shipped whole race, as the client reads it: every frame goes through the client's frame reader into
// the message class of its code; one sample of each kind is compared member by member.
class ShippedRaceTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The scenario lies in the source tree, whose place comes from the environment. A skip in
        // SetUp also keeps the test body from running, so the tests never see an empty list of
        // frames.
        const char* sourceFolder = std::getenv("VEXA_SOURCE_DIR");
        if (sourceFolder == nullptr)
            GTEST_SKIP() << "VEXA_SOURCE_DIR is set when the tests run through CTest";
        std::ifstream file(std::filesystem::path(sourceFolder) / "testserver/scenarios/race.json");
        const auto scenario = Scenario::FromJson(ordered_json::parse(file));
        // The scenario has expanded its race by now, so these are the frames the server would
        // send, without their delays.
        for (const auto& frame : scenario.SocketFrames()) frames.push_back(frame.Frame);
    }

    template <typename T>
    T Read(const ordered_json& frame)
    {
        // The frame takes the same way as in a real connection: it is encoded to MessagePack bytes
        // and read by the client's reader. If that fails, the frame and the reader's error are
        // reported, and the test goes on.
        const auto bytes = MessagePackCodec::Encode(frame);
        T message{};
        EXPECT_TRUE(reader.ReadMessage(bytes, message)) << frame.dump() << ": " << reader.Error();
        return message;
    }
    template <typename T>
    T First(int code)
    {
        const auto found = OfCode(frames, code);
        EXPECT_FALSE(found.empty()) << "no frame " << code;
        // With no such frame a default message is returned, since front() on an empty vector is
        // undefined.
        return found.empty() ? T{} : Read<T>(found.front());
    }

    std::vector<ordered_json> frames;
    SocketFrameReader reader;
};

TEST_F(ShippedRaceTest, EveryFrameReadsAsItsMessage)
{
    // One reader for each code the shipped race contains. The message itself is dropped, as the
    // check is the EXPECT inside Read. Codes 40 and 60 are read as the plain SocketMessageVo. A
    // code added to race.json needs its line here.
    const std::map<int, std::function<void(const ordered_json&)>> readers{
        {60, [this](const auto& f) { Read<SocketMessageVo>(f); }},
        {1, [this](const auto& f) { Read<AnimationTimeCarVo>(f); }},
        {5, [this](const auto& f) { Read<PowerUpEnergyStatsVo>(f); }},
        {27, [this](const auto& f) { Read<EnergyRechargeRateStatsVo>(f); }},
        {30, [this](const auto& f) { Read<LapTokenStatsVo>(f); }},
        {44, [this](const auto& f) { Read<EnergyPerSecondStatsVo>(f); }},
        {2, [this](const auto& f) { Read<AnimationObjectVo>(f); }},
        {3, [this](const auto& f) { Read<EliminationWallAnimationTimeVo>(f); }},
        {6, [this](const auto& f) { Read<PowerUpSlotStatsVo>(f); }},
        {8, [this](const auto& f) { Read<RaceEndStateVo>(f); }},
        {9, [this](const auto& f) { Read<CarFinishedAnimationVo>(f); }},
        {12, [this](const auto& f) { Read<LapTimeStatsVo>(f); }},
        {13, [this](const auto& f) { Read<HpStatsVo>(f); }},
        {15, [this](const auto& f) { Read<TimeSyncStateVo>(f); }},
        {17, [this](const auto& f) { Read<RaceStartStateVo>(f); }},
        {18, [this](const auto& f) { Read<PositionStatsVo>(f); }},
        {22, [this](const auto& f) { Read<PitLaneStatsVo>(f); }},
        {25, [this](const auto& f) { Read<RaceCountdownStateVo>(f); }},
        {26, [this](const auto& f) { Read<StartPositionStatsVo>(f); }},
        {32, [this](const auto& f) { Read<PowerUpActivationStatsVo>(f); }},
        {33, [this](const auto& f) { Read<PowerUpEffectStatsVo>(f); }},
        {38, [this](const auto& f) { Read<PitLaneRepairStatsVo>(f); }},
        {40, [this](const auto& f) { Read<SocketMessageVo>(f); }},
        {42, [this](const auto& f) { Read<UserInfoStatsVo>(f); }},
        {63, [this](const auto& f) { Read<UsedPowerUpsIdsVo>(f); }},
    };
    // About a minute of racing: three laps of both cars, the wall, the power-ups and the result.
    EXPECT_GT(frames.size(), 200u);
    std::set<int> seen;
    for (const auto& frame : frames)
    {
        SCOPED_TRACE(frame.dump());
        const int code = frame[0].get<int>();
        const auto found = readers.find(code);
        // A code without a reader stops the test here, before the end iterator would be used.
        ASSERT_NE(found, readers.end());
        found->second(frame);
        seen.insert(code);
    }
    // Each code seen has a reader, so equal sizes mean that each reader was used as well.
    EXPECT_EQ(seen.size(), readers.size()) << "every kind is in the race";
}

TEST_F(ShippedRaceTest, OneSampleOfEachKindReadsMemberByMember)
{
    const auto car = First<AnimationTimeCarVo>(1);
    EXPECT_EQ(car.id, 0);
    // This race's clock starts at 0.5 s and the countdown takes 3 s, so the race starts at 3.5 s.
    // The checks of codes 15, 25 and 17 below show the three numbers.
    EXPECT_NEAR(car.stamp, 3.5, Near);
    EXPECT_EQ(car.lane, 0);
    EXPECT_EQ(car.idx, 2.0);
    EXPECT_GT(car.time, 0.0);
    EXPECT_GT(car.delta_t, 0.0);

    const auto projectile = First<AnimationObjectVo>(2);
    EXPECT_EQ(projectile.id, 1);
    EXPECT_EQ(projectile.power_up_id, 4u);
    EXPECT_EQ(projectile.car_id, 0);
    // The missile is launched 16 s after the start.
    EXPECT_NEAR(projectile.stamp, 19.5, Near);

    const auto wall = First<EliminationWallAnimationTimeVo>(3);
    EXPECT_EQ(wall.id, 1000);
    EXPECT_EQ(wall.idx, 60.0);
    EXPECT_FALSE(wall.active);
    // The wall's first item has no countdown, so all of its items are searched for the one that
    // begins it.
    bool counted = false;
    for (const auto& frame : OfCode(frames, 3))
        counted = counted || Read<EliminationWallAnimationTimeVo>(frame).delay == 5.0;
    EXPECT_TRUE(counted) << "the wall's countdown starts at 5 s";

    const auto slot = First<PowerUpSlotStatsVo>(6);
    EXPECT_EQ(slot.car_id, 0);
    EXPECT_EQ(slot.slot, 0);
    EXPECT_EQ(slot.power_up_id, 4u);

    const auto end = First<RaceEndStateVo>(8);
    EXPECT_EQ(end.winner_car_id, 0) << "the player wins";
    // The start and the player's three lap times add up to 60.4 s.
    EXPECT_NEAR(end.stamp, 3.5 + 19.5 + 18.8 + 18.6, Near);

    const auto lap = First<LapTimeStatsVo>(12);
    EXPECT_EQ(lap.lap, 1);
    const auto hp = First<HpStatsVo>(13);
    EXPECT_EQ(hp.max_hp, 100);
    EXPECT_EQ(First<TimeSyncStateVo>(15).time, 0.5);
    EXPECT_EQ(First<RaceStartStateVo>(17).stamp, 3.5);
    EXPECT_EQ(First<PositionStatsVo>(18).position, 1);
    EXPECT_TRUE(First<PitLaneStatsVo>(22).on);
    EXPECT_EQ(First<RaceCountdownStateVo>(25).time, 3);
    const auto start = First<StartPositionStatsVo>(26);
    // The starting section and the place on the grid are different numbers here, so mixing up the
    // two members would be noticed.
    EXPECT_EQ(start.idx, 2);
    EXPECT_EQ(start.position, 1);
    EXPECT_TRUE(start.signal_horn) << "the player's car has a horn";
    // The energy covers the missile's cost of 3 from the start.
    const auto energy = First<PowerUpEnergyStatsVo>(5);
    EXPECT_EQ(energy.car_id, 0);
    EXPECT_NEAR(energy.stamp, 3.5, Near);
    EXPECT_EQ(energy.energy, 5.0);
    EXPECT_EQ(First<EnergyRechargeRateStatsVo>(27).rate, 1.0);
    EXPECT_EQ(First<EnergyPerSecondStatsVo>(44).energy, 0.5);
    const auto token = First<LapTokenStatsVo>(30);
    EXPECT_EQ(token.car_id, 1);
    EXPECT_EQ(token.lap, 1);
    EXPECT_TRUE(token.token);
    const auto activation = First<PowerUpActivationStatsVo>(32);
    EXPECT_EQ(activation.id, 1);
    EXPECT_EQ(activation.power_up_id, 4u);
    // The activation's delay is the length of the missile's flight in seconds, like the 1.5 in the
    // small race.
    EXPECT_EQ(activation.delay, 1.2);
    const auto effect = First<PowerUpEffectStatsVo>(33);
    EXPECT_TRUE(effect.active);
    EXPECT_EQ(effect.initiator_car_id, 0);
    EXPECT_EQ(effect.level, 1);
    EXPECT_TRUE(First<PitLaneRepairStatsVo>(38).on);
    EXPECT_EQ(First<UserInfoStatsVo>(42).name, "Tester");
    EXPECT_THAT(First<UsedPowerUpsIdsVo>(63).ids, ::testing::ElementsAre(4u, 1u));
}

// The HUD's scenarios, for each car of the player: every hand-written event reads as the timed car message of
// its code, for the car the scenario's player drives or the other.
TEST(ShippedHudRaceTest, EveryEventReadsAsTheTimedCarMessageOfItsCode)
{
    const char* sourceFolder = std::getenv("VEXA_SOURCE_DIR");
    // This test has no fixture, so it makes the same check for the source folder itself.
    if (sourceFolder == nullptr) GTEST_SKIP() << "VEXA_SOURCE_DIR is set when the tests run through CTest";
    for (const char* name : {"race_hud.json", "race_hud_car1.json"})
    {
        SCOPED_TRACE(name);
        std::ifstream file(std::filesystem::path(sourceFolder) / "testserver/scenarios" / name);
        const auto json = ordered_json::parse(file);
        const auto scenario = Scenario::FromJson(json);
        // The name is a const char*, and comparing two of those with == would compare addresses.
        // The string_view compares the text.
        EXPECT_EQ(scenario.PlayerCarId(), std::string_view(name) == "race_hud.json" ? 0 : 1);
        std::set<int> codes;
        SocketFrameReader frames;
        RaceMessageReader reader;
        // The reader is told that the race has two cars before it reads any event.
        reader.SetCarCount(2);
        for (const auto& frame : scenario.SocketFrames())
        {
            // The timed car messages; the timelines (1 to 3) have readers of their own.
            const int code = frame.Frame[0].get<int>();
            // What passes has its stamp after the car and is not a timeline. The opening, the
            // start, the race end and unstamped messages such as the pit lane's are left out.
            if (StampElement(code) != 2 || code <= 3) continue;
            StatsEvent event;
            const auto bytes = MessagePackCodec::Encode(frame.Frame);
            // Reading takes two steps: the frame reader takes the bytes in, then the race reader
            // turns the frame it holds into an event. The second is pointless if the first failed,
            // hence the ASSERT.
            ASSERT_TRUE(frames.Read(bytes)) << frame.Frame.dump() << ": " << frames.Error();
            EXPECT_TRUE(reader.ReadStatsEvent(frames.Frame(), event))
                << frame.Frame.dump() << ": " << reader.Error();
            codes.insert(code);
        }
        // Without this a scenario that had lost its events would pass, because the loop would have
        // nothing to check. Further codes are allowed.
        EXPECT_THAT(codes, ::testing::IsSupersetOf({5, 13, 27, 30, 32, 33, 44}));
    }
}

}  // namespace
}  // namespace vexa::testserver
