/*
 * Turns the short description of a race into the full list of frames a game socket sends for it.
 * The Expansion constructor reads and checks the settings, plans each car's drive as stretches at
 * constant speed, and derives the frames from those plans. They gather in three lists: the
 * opening, frames that carry a race-clock stamp and go out at once, and frames without a stamp
 * that are held back until their moment. Frames() joins the lists and adds trigger and delay.
 * Input that breaks a rule goes to Reject with its path in the description.
 */
#include "testserver/RaceStream.h"

#include "testserver/ScenarioChecks.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <limits>
#include <optional>
#include <set>
#include <stdexcept>

namespace vexa::testserver
{

namespace
{

using Json = nlohmann::ordered_json;

// Message codes of the game socket, as the client reads them.
namespace Code
{
constexpr int AnimationCar = 1;
constexpr int AnimationObject = 2;
constexpr int AnimationWall = 3;
constexpr int StatsPowerUpSlot = 6;
constexpr int StateRaceEnd = 8;
constexpr int StatsCarFinished = 9;
constexpr int StatsLapTime = 12;
constexpr int StatsHp = 13;
constexpr int StateTimeSync = 15;
constexpr int StateRaceStart = 17;
constexpr int StatsPosition = 18;
constexpr int StatsPitLane = 22;
constexpr int StateCountdown = 25;
constexpr int StatsStartPosition = 26;
constexpr int StatsPowerUpActivation = 32;
constexpr int StatsPowerUpEffect = 33;
constexpr int StatsPitLaneRepair = 38;
constexpr int StateRaceResult = 40;
constexpr int StatsUserInfo = 42;
constexpr int StateUsedPowerUpsIds = 63;
}  // namespace Code

// The car messages that the client holds back until its race clock reaches their stamp.
const std::set<std::int64_t> TimedCarCodes{5,  9,  12, 13, 16, 18, 24, 27, 30, 32,
                                           33, 34, 35, 36, 38, 43, 44, 45, 47, 64};

// The default trigger: a race without "on" starts its stream at the client frame whose element 0
// is this number.
constexpr std::int64_t ClientReady = 61;
constexpr int RaceLane = 0;
constexpr int PitLane = 1;
// Stands in element 1 of the wall's frames, where car frames carry the car's index.
constexpr int WallId = 1000;
// The effect of a power-up on the other car carries this plus the power-up's id.
constexpr int EffectOnOtherCar = 1000;
constexpr int AreaTop = 0;
// Also fills the end field of an effect that is just starting and has not ended yet.
constexpr int EndExpired = 0;
constexpr int EndExplode = 1;
constexpr int EndMelt = 2;
constexpr int InitNormal = 0;
// Guards the whole-item arithmetic against the last bit of a division.
constexpr double Slack = 1e-9;

using checks::Reject;
using checks::RequireKnownMembers;
using checks::RequireObject;

// Null means the member is absent; a JSON null that is present gives a valid pointer and fails the
// caller's type check instead. The pointer refers into `object`, so it must not outlive it.
const Json* Member(const Json& object, const char* key)
{
    const auto found = object.find(key);
    return found == object.end() ? nullptr : &*found;
}

// A number of at least `low` (above it when `above`); `fallback` when the member is absent, which is an
// error without one.
double ReadNumber(const Json& object, const char* key, const std::string& where,
                  std::optional<double> fallback, double low, bool above)
{
    const Json* value = Member(object, key);
    if (value == nullptr)
    {
        if (!fallback)
        {
            Reject(where, fmt::format("needs \"{}\"", key));
        }
        // Reading the fallback here relies on Reject not returning, as do the other uses of Reject
        // in this code.
        return *fallback;
    }
    if (!value->is_number())
    {
        Reject(where + "." + key, "must be a number");
    }
    const double number = value->get<double>();
    // There is no upper limit. With `low` 0 and `above` set, 0 is refused and 0.001 passes; values
    // that later serve as divisors, such as the item length, are read that way.
    if (!std::isfinite(number) || number < low || (above && number <= low))
    {
        Reject(where + "." + key, fmt::format("must be {} {}", above ? "above" : "at least", low));
    }
    return number;
}

// Both bounds are inclusive. 3.0 is refused although it is whole, because the JSON library stores
// it as a float. The bounds the callers pass fit an int, which the final conversion depends on.
int ReadInteger(const Json& object, const char* key, const std::string& where, std::optional<int> fallback,
                std::int64_t low, std::int64_t high)
{
    const Json* value = Member(object, key);
    if (value == nullptr)
    {
        if (!fallback)
        {
            Reject(where, fmt::format("needs \"{}\"", key));
        }
        return *fallback;
    }
    if (!value->is_number_integer() || value->get<std::int64_t>() < low || value->get<std::int64_t>() > high)
    {
        Reject(where + "." + key, fmt::format("must be a whole number from {} to {}", low, high));
    }
    return value->get<int>();
}

bool ReadFlag(const Json& object, const char* key, const std::string& where)
{
    const Json* value = Member(object, key);
    if (value == nullptr)
    {
        return false;
    }
    if (!value->is_boolean())
    {
        Reject(where + "." + key, "must be true or false");
    }
    return value->get<bool>();
}

const Json& ReadList(const Json& object, const char* key, const std::string& where)
{
    // Static because the function returns a reference: an absent list reads as an empty one that
    // outlives the call.
    static const Json empty = Json::array();
    const Json* value = Member(object, key);
    if (value == nullptr)
    {
        return empty;
    }
    if (!value->is_array())
    {
        Reject(where + "." + key, "must be a list");
    }
    return *value;
}

// Stamps and lengths to the microsecond, so that the frames read well in a log.
double Round(double value) { return std::round(value * 1e6) / 1e6; }

double Wrap(double position, double length)
{
    // std::fmod keeps the sign of the position, so -10 on a length of 100 gives -10 and is lifted
    // to 90, while 210 gives 10. The length must not be 0.
    const double wrapped = std::fmod(position, length);
    return wrapped < 0 ? wrapped + length : wrapped;
}

int ItemCount(double seconds, double itemSeconds)
{
    // 2.5 seconds in items of 1 second need 3 items. A quotient such as 3.0000000000000004 would
    // round up to 4, so the slack is taken off first. The minimum of 1 gives even the shortest
    // stretch an item.
    return std::max(1, static_cast<int>(std::ceil(seconds / itemSeconds - Slack)));
}

// A stretch of a car's race at one speed on one lane. `Progress` counts the sections driven since the start,
// as if the whole race were on the race lane: a pit visit replaces a stretch of the race lane of its length.
struct Stretch
{
    // In seconds of the race clock, the scale of the frame stamps, not counted from the start of
    // the race.
    double From = 0;
    double Seconds = 0;
    int Lane = RaceLane;
    double Progress = 0;
    // Above 0 in a planned stretch, as is Seconds: Plan leaves empty stretches out, since
    // ProgressAt divides by Seconds.
    double Sections = 0;
    // The pit lane's section at the stretch's start.
    double PitIndex = 0;
};

struct PitVisit
{
    // Counted from 1, as in the scenario, while Plan's loop counts laps from 0.
    int Lap = 0;
    // Leave and Rejoin are sections of the race lane, Entry is one of the pit lane. Rejoin may
    // equal the number of sections, which is the end of the race lane.
    int Leave = 0;
    int Entry = 0;
    int Rejoin = 0;
    double Seconds = 0;
};

// One entry of "cars" together with its plan. The members down to Pit come from the scenario;
// those from Stretches on are filled in by Plan and stay fixed afterwards. Hp is the full value:
// damage is counted elsewhere.
struct Car
{
    std::string Name;
    int Trophies = 0;
    int Start = 0;
    int Hp = 0;
    int DrivingLane = 0;
    bool SignalHorn = false;
    std::vector<double> LapSeconds;
    std::optional<PitVisit> Pit;
    std::vector<Stretch> Stretches;
    // The race-clock time at which each lap ends; the last one equals Finish.
    std::vector<double> LapEnds;
    // PitFrom and PitUntil are race-clock times that mean something only when Pit is set;
    // otherwise both stay 0.
    double PitFrom = 0;
    double PitUntil = 0;
    double Finish = 0;
    double Total = 0;

    // Finds the stretch that covers `time` and interpolates in it. In a stretch from 10 lasting 5
    // seconds, with 100 sections behind it and 50 to drive, time 12 gives 100 + 50 * 2 / 5 = 120.
    double ProgressAt(double time) const
    {
        for (const Stretch& stretch : Stretches)
        {
            // Stretches follow one another without a gap, so this is the time before the race
            // starts, when the car has driven 0 sections.
            if (time < stretch.From)
            {
                return stretch.Progress;
            }
            if (time <= stretch.From + stretch.Seconds)
            {
                return stretch.Progress + stretch.Sections * (time - stretch.From) / stretch.Seconds;
            }
        }
        // After its finish a car stays at the full distance instead of driving on.
        return Total;
    }
    // Where the car is on the race lane's sections, counted on from the start of the spline.
    double PlaceAt(double time) const { return Start + ProgressAt(time); }
};

// One frame with the moment it belongs to: its stamp, or when the server sends it.
struct StampedFrame
{
    double Stamp = 0;
    Json Frame;
};

// Holds one race while it is expanded. The constructor does the work or ends in Reject; afterwards
// the object is just read by Frames().
class Expansion
{
public:
    Expansion(const Json& race, const std::string& where)
        : _where(where)
    {
        RequireObject(race, where);
        RequireKnownMembers(race,
                            {"on", "sections", "pitSections", "laps", "clock", "countdown", "itemSeconds",
                             "cars", "slots", "wall", "powerUps", "events", "resultAfterSeconds",
                             // The race's own hand-written frames, read by the scenario.
                             "socket"},
                            where);
        // These settings must be read before ReadCars, which checks the cars against the section
        // and lap counts and plans their drives from `_start`.
        ReadTrigger(race);
        _sections = ReadInteger(race, "sections", where, std::nullopt, 1, 100000);
        _pitSections = ReadInteger(race, "pitSections", where, 0, 0, 100000);
        _laps = ReadInteger(race, "laps", where, std::nullopt, 1, 100);
        _clock = ReadNumber(race, "clock", where, 0.0, 0.0, false);
        _countdown = ReadInteger(race, "countdown", where, 3, 0, 60);
        _itemSeconds = ReadNumber(race, "itemSeconds", where, 1.0, 0.0, true);
        // A clock of 10 and a countdown of 3 put the start at 13. Times given with "at" in the
        // scenario are counted from here.
        _start = _clock + _countdown;
        ReadCars(race);
        // There is no default: a race that does not name this time gets no result frame.
        if (race.contains("resultAfterSeconds"))
        {
            _resultAfter = ReadNumber(race, "resultAfterSeconds", where, std::nullopt, 0.0, false);
        }

        // ReadCars has refused an empty list, so there is a car to find. When two cars finish at
        // the same time, the one listed first wins.
        const auto winner = std::min_element(_cars.begin(), _cars.end(),
                                             [](const Car& a, const Car& b) { return a.Finish < b.Finish; });
        _winner = static_cast<int>(winner - _cars.begin());
        // The race ends with the winner, and the wall stops there; the frames of slower cars still
        // run on to their own finish.
        _end = winner->Finish;

        // AddOpening goes first because it also puts the race start into `_timed`. Frames with
        // equal stamps keep the order in which they were added, so the race start precedes the
        // other frames stamped `_start`.
        AddOpening(race);
        AddCars();
        AddPositions();
        if (const Json* wall = Member(race, "wall"))
        {
            AddWall(*wall, where + ".wall");
        }
        AddPowerUps(race);
        AddEvents(race);
        // Added last, so that it follows the winner's lap time and finish, which carry the same
        // stamp.
        _timed.push_back({_end, Json::array({Code::StateRaceEnd, Round(_end), _winner})});
        if (_resultAfter)
        {
            _later.push_back({_end + *_resultAfter, Json::array({Code::StateRaceResult})});
        }
    }

    std::vector<ScenarioFrame> Frames() const
    {
        std::vector<StampedFrame> timed = _timed;
        // The sort must be stable: several frames often share a stamp, and the order in which the
        // Add steps wrote them is the order they are to be read in.
        std::stable_sort(timed.begin(), timed.end(),
                         [](const StampedFrame& a, const StampedFrame& b) { return a.Stamp < b.Stamp; });
        std::vector<ScenarioFrame> frames;
        const auto add = [&](const Json& frame, std::chrono::milliseconds delay) {
            // All frames share the race's trigger, and their delays count from that one moment.
            frames.push_back(ScenarioFrame{_trigger, _firstElement, delay, frame});
        };
        for (const Json& frame : _opening)
        {
            add(frame, std::chrono::milliseconds{0});
        }
        for (const StampedFrame& frame : timed)
        {
            // No delay is needed, because the stamp inside the frame says when it applies.
            add(frame.Frame, std::chrono::milliseconds{0});
        }
        // These frames carry no stamp, so the sending time has to do its work. With `_clock` 10, a
        // pit visit at 25.5 is sent 15500 ms after the trigger. The list needs no sorting, as each
        // frame has its own delay.
        for (const StampedFrame& frame : _later)
        {
            // The server's race clock reads `_clock` when the stream starts and then runs in real time.
            const auto delay = static_cast<std::int64_t>(std::llround((frame.Stamp - _clock) * 1000.0));
            add(frame.Frame, std::chrono::milliseconds{std::max<std::int64_t>(0, delay)});
        }
        return frames;
    }

private:
    void ReadTrigger(const Json& race)
    {
        // The value may be the text "open" or an integer, so it is kept as JSON until its type is
        // known.
        const Json on = race.value("on", Json(ClientReady));
        if (on == "open")
        {
            _trigger = SocketTrigger::Open;
            return;
        }
        if (!on.is_number_integer())
        {
            Reject(_where + ".on", "must be \"open\" or the integer element 0 of a client frame");
        }
        _trigger = SocketTrigger::Frame;
        _firstElement = on.get<std::int64_t>();
    }

    void ReadCars(const Json& race)
    {
        const Json& cars = ReadList(race, "cars", _where);
        if (cars.empty())
        {
            Reject(_where + ".cars", "must list at least one car");
        }
        for (std::size_t index = 0; index < cars.size(); ++index)
        {
            const std::string where = fmt::format("{}.cars[{}]", _where, index);
            const Json& entry = cars[index];
            RequireObject(entry, where);
            RequireKnownMembers(
                entry, {"name", "trophies", "start", "hp", "drivingLane", "signalHorn", "lapSeconds", "pit"},
                where);
            Car car;
            if (!entry.contains("name") || !entry.at("name").is_string())
            {
                Reject(where + ".name", "must be the driver's name");
            }
            car.Name = entry.at("name").get<std::string>();
            car.Trophies =
                ReadInteger(entry, "trophies", where, 0, 0, std::numeric_limits<std::int32_t>::max());
            // Sections are numbered from 0, so the last valid start is one below their count.
            car.Start = ReadInteger(entry, "start", where, 0, 0, _sections - 1);
            car.Hp = ReadInteger(entry, "hp", where, 100, 1, 1000000);
            car.DrivingLane = ReadInteger(entry, "drivingLane", where, 0, 0, 2);
            car.SignalHorn = ReadFlag(entry, "signalHorn", where);
            const Json& laps = ReadList(entry, "lapSeconds", where);
            // Plan and ReadPit index this list by lap, so it must hold exactly one time per lap.
            if (laps.size() != static_cast<std::size_t>(_laps))
            {
                Reject(where + ".lapSeconds", fmt::format("must hold the {} lap times", _laps));
            }
            for (const Json& lap : laps)
            {
                // The type is tested first, because converting a text to double would throw an
                // exception of the JSON library instead of reaching Reject.
                if (!lap.is_number() || !(lap.get<double>() > 0.0))
                {
                    Reject(where + ".lapSeconds", "lap times are seconds above 0");
                }
                car.LapSeconds.push_back(lap.get<double>());
            }
            if (const Json* pit = Member(entry, "pit"))
            {
                // ReadPit looks at the car's start and lap times, so they must be filled in by
                // now; Plan in turn needs the pit visit.
                car.Pit = ReadPit(*pit, car, where + ".pit");
            }
            Plan(car);
            _cars.push_back(std::move(car));
        }
    }

    PitVisit ReadPit(const Json& pit, const Car& car, const std::string& where) const
    {
        RequireObject(pit, where);
        RequireKnownMembers(pit, {"lap", "leave", "entry", "rejoin", "seconds"}, where);
        // Besides giving the visit a lane to drive on, this keeps AddCars from wrapping a position
        // on a pit lane of length 0.
        if (_pitSections < 1)
        {
            Reject(where, "a pit visit needs the race's \"pitSections\"");
        }
        PitVisit visit;
        visit.Lap = ReadInteger(pit, "lap", where, std::nullopt, 1, _laps);
        visit.Leave = ReadInteger(pit, "leave", where, std::nullopt, 0, _sections - 1);
        // Rejoin must lie after Leave, so a visit does not run across the end of the lane. This
        // read depends on Leave being set first.
        visit.Rejoin = ReadInteger(pit, "rejoin", where, std::nullopt, visit.Leave + 1, _sections);
        visit.Entry = ReadInteger(pit, "entry", where, std::nullopt, 0, _pitSections - 1);
        visit.Seconds = ReadNumber(pit, "seconds", where, std::nullopt, 0.0, true);
        // The car's lap begins at its own start section, not at 0. With 100 sections, start 50,
        // leave 40 and rejoin 60, the car drives 90 sections before the pit lane and 20 more would
        // end its lap inside it, so the visit is refused.
        const int before = static_cast<int>(Wrap(visit.Leave - car.Start, _sections));
        if (before + (visit.Rejoin - visit.Leave) >= _sections)
        {
            Reject(where, "the pit lane must be left and rejoined within one lap of the car");
        }
        // The rest of the lap time is what Plan spreads over the sections outside the pit lane, so
        // it must be above 0.
        if (!(visit.Seconds < car.LapSeconds[static_cast<std::size_t>(visit.Lap - 1)]))
        {
            Reject(where + ".seconds", "must be shorter than the lap it is part of");
        }
        return visit;
    }

    // The car's stretches: one per lap, three for the lap of the pit visit (to the pit lane, through it,
    // and on to the line).
    void Plan(Car& car) const
    {
        // Both run on through the laps: `add` appends a stretch at the current time and progress
        // and then moves them to its end.
        double time = _start;
        double progress = 0;
        const auto add = [&](double seconds, double sections, int lane, double pitIndex) {
            // When the car leaves for the pit lane at its own start section, nothing lies before
            // the visit, and a stretch of 0 seconds would break the division in ProgressAt.
            if (sections <= 0)
            {
                return;
            }
            car.Stretches.push_back({time, seconds, lane, progress, sections, pitIndex});
            time += seconds;
            progress += sections;
        };
        for (int lap = 0; lap < _laps; ++lap)
        {
            const double seconds = car.LapSeconds[static_cast<std::size_t>(lap)];
            if (car.Pit && car.Pit->Lap == lap + 1)
            {
                const PitVisit& pit = *car.Pit;
                // With 100 sections, start 0, leave 80, rejoin 90, a lap of 24 seconds and 6 of
                // them in the pit lane, 80 sections lie before and 10 after. The other 18 seconds
                // give 0.2 per section: 16 seconds, then the 6, then 2.
                const double before = Wrap(pit.Leave - car.Start, _sections);
                const double through = pit.Rejoin - pit.Leave;
                const double after = _sections - before - through;
                // ReadPit has kept the visit shorter than what is left of the lap, so `after` and
                // this divisor are above 0.
                const double perSection = (seconds - pit.Seconds) / (before + after);
                add(before * perSection, before, RaceLane, 0);
                // Read between the calls, because `add` moves `time` to the end of the stretch it
                // appends.
                car.PitFrom = time;
                // The visit counts as the race-lane sections it replaces, so the lap still adds up
                // to `_sections`, whatever the pit lane's own length.
                add(pit.Seconds, through, PitLane, pit.Entry);
                car.PitUntil = time;
                add(after * perSection, after, RaceLane, 0);
            }
            else
            {
                add(seconds, _sections, RaceLane, 0);
            }
            car.LapEnds.push_back(time);
        }
        car.Finish = time;
        car.Total = progress;
    }

    // Ranks at `time`: the cars that have finished in their finishing order, then the others by how far along
    // the lane they are.
    std::vector<int> RanksAt(double time) const
    {
        std::vector<int> order(_cars.size());
        for (std::size_t index = 0; index < order.size(); ++index)
        {
            order[index] = static_cast<int>(index);
        }
        // Car indexes are sorted from first to last. Of two cars on track, one at place 110 comes
        // before one at 95, even though 110 is section 10 on a lane of 100. Equal cars keep the
        // order of the scenario.
        std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
            const Car& first = _cars[static_cast<std::size_t>(a)];
            const Car& second = _cars[static_cast<std::size_t>(b)];
            const bool firstDone = first.Finish <= time;
            const bool secondDone = second.Finish <= time;
            if (firstDone != secondDone)
            {
                // A finished car stays ahead of those still driving, even if one of them stands
                // further along because it started from a higher section.
                return firstDone;
            }
            if (firstDone)
            {
                return first.Finish < second.Finish;
            }
            return first.PlaceAt(time) > second.PlaceAt(time);
        });
        // Turns the order round into one rank per car, counted from 1: the order 2, 0, 1 gives the
        // ranks 2, 3, 1.
        std::vector<int> ranks(_cars.size());
        for (std::size_t rank = 0; rank < order.size(); ++rank)
        {
            ranks[static_cast<std::size_t>(order[rank])] = static_cast<int>(rank) + 1;
        }
        return ranks;
    }

    // What the client learns before anything moves: the clock, the drivers, the grid, the deck.
    void AddOpening(const Json& race)
    {
        _opening.push_back(Json::array({Code::StateTimeSync, Round(_clock)}));
        std::vector<std::uint32_t> used;
        for (const Json& powerUp : ReadList(race, "powerUps", _where))
        {
            // The entries are checked later, in AddPowerUps. One without a usable id is passed
            // over here, so that the refusal comes from there with its proper path.
            if (powerUp.is_object() && powerUp.contains("powerUp") &&
                powerUp.at("powerUp").is_number_unsigned())
            {
                const auto id = powerUp.at("powerUp").get<std::uint32_t>();
                // An id used several times is listed once, at the place of its first use.
                if (std::find(used.begin(), used.end(), id) == used.end())
                {
                    used.push_back(id);
                }
            }
        }
        _opening.push_back(Json::array({Code::StateUsedPowerUpsIds, used}));
        // Nobody has driven yet at the start, so the grid follows the start sections, the highest
        // first.
        const std::vector<int> grid = RanksAt(_start);
        for (std::size_t index = 0; index < _cars.size(); ++index)
        {
            const Car& car = _cars[index];
            const int id = static_cast<int>(index);
            _opening.push_back(Json::array({Code::StatsUserInfo, id, car.Name, car.Trophies}));
            _opening.push_back(Json::array({Code::StatsStartPosition, id, grid[index], car.Start, RaceLane,
                                            car.DrivingLane, car.SignalHorn}));
        }
        const Json& slots = ReadList(race, "slots", _where);
        // Slots are sent in the order of the scenario, after the frames that introduce the cars
        // they refer to.
        for (std::size_t index = 0; index < slots.size(); ++index)
        {
            const std::string where = fmt::format("{}.slots[{}]", _where, index);
            RequireObject(slots[index], where);
            RequireKnownMembers(slots[index], {"car", "slot", "powerUp", "mirrored"}, where);
            const int car = ReadInteger(slots[index], "car", where, std::nullopt, 0,
                                        static_cast<std::int64_t>(_cars.size()) - 1);
            const int slot = ReadInteger(slots[index], "slot", where, std::nullopt, 0, 15);
            // 0 leaves the slot empty.
            const int powerUp = ReadInteger(slots[index], "powerUp", where, std::nullopt, 0, 999);
            const int mirrored = ReadInteger(slots[index], "mirrored", where, 0, 0, 999);
            _opening.push_back(Json::array({Code::StatsPowerUpSlot, car, slot, powerUp, mirrored}));
        }
        _opening.push_back(Json::array({Code::StateCountdown, _countdown}));
        _timed.push_back({_start, Json::array({Code::StateRaceStart, Round(_start)})});
    }

    void AddCars()
    {
        for (std::size_t index = 0; index < _cars.size(); ++index)
        {
            const Car& car = _cars[index];
            const int id = static_cast<int>(index);
            // The car begins with full hit points: current and full value are the same, and the
            // last element is the level that Performance gives for them, 0.
            _timed.push_back({_start, Json::array({Code::StatsHp, id, Round(_start), car.Hp, car.Hp, 0})});
            for (const Stretch& stretch : car.Stretches)
            {
                // A stretch is cut into equal items no longer than `_itemSeconds`: 2.5 seconds
                // with items of 1 become three of 0.8333 seconds.
                const int count = ItemCount(stretch.Seconds, _itemSeconds);
                for (int item = 0; item < count; ++item)
                {
                    // Computed from the stretch's start each time instead of adding up item
                    // lengths, so that rounding errors do not build up over a long stretch.
                    const double from = stretch.From + stretch.Seconds * item / count;
                    const double driven = stretch.Sections * item / count;
                    // The two lanes have lengths of their own, so the position wraps at a
                    // different count. On the race lane of 100 sections, start 90 with 100 driven
                    // before and 20 in this stretch gives 210, which is section 10.
                    const double index = stretch.Lane == PitLane
                                             ? Wrap(stretch.PitIndex + driven, _pitSections)
                                             : Wrap(car.Start + stretch.Progress + driven, _sections);
                    _timed.push_back({from, Json::array({Code::AnimationCar, id, Round(from), stretch.Lane,
                                                         Round(index), Round(stretch.Seconds / count),
                                                         Round(stretch.Sections / count)})});
                }
            }
            for (std::size_t lap = 0; lap < car.LapEnds.size(); ++lap)
            {
                const double at = car.LapEnds[lap];
                _timed.push_back({at, Json::array({Code::StatsLapTime, id, Round(at),
                                                   static_cast<int>(lap) + 1, Round(car.LapSeconds[lap])})});
            }
            _timed.push_back({car.Finish, Json::array({Code::StatsCarFinished, id, Round(car.Finish)})});
            if (car.Pit)
            {
                // Repair frames carry a stamp and may go out at once.
                _timed.push_back(
                    {car.PitFrom, Json::array({Code::StatsPitLaneRepair, id, Round(car.PitFrom), true})});
                _timed.push_back(
                    {car.PitUntil, Json::array({Code::StatsPitLaneRepair, id, Round(car.PitUntil), false})});
                // This message has no stamp, and its code is not among TimedCarCodes, so it waits
                // in `_later` until the car is really there.
                _later.push_back({car.PitFrom, Json::array({Code::StatsPitLane, id, true})});
                _later.push_back({car.PitUntil, Json::array({Code::StatsPitLane, id, false})});
            }
        }
    }

    // A position message for every car whose rank changed, looked at wherever a timeline item starts.
    void AddPositions()
    {
        // A set sorts the moments and drops equal ones, which many cars share; the comparison with
        // the last ranks needs them in time order.
        std::set<double> moments{_start};
        for (const Car& car : _cars)
        {
            for (const Stretch& stretch : car.Stretches)
            {
                const int count = ItemCount(stretch.Seconds, _itemSeconds);
                // The end of the last item is included, so that the moment of the finish is looked
                // at too.
                for (int item = 0; item <= count; ++item)
                {
                    moments.insert(stretch.From + stretch.Seconds * item / count);
                }
            }
        }
        // Ranks begin at 1, so the 0 makes the first moment, `_start`, report the position of each
        // car.
        std::vector<int> last(_cars.size(), 0);
        for (const double moment : moments)
        {
            const std::vector<int> ranks = RanksAt(moment);
            for (std::size_t index = 0; index < _cars.size(); ++index)
            {
                if (ranks[index] == last[index])
                {
                    continue;
                }
                last[index] = ranks[index];
                _timed.push_back({moment, Json::array({Code::StatsPosition, static_cast<int>(index),
                                                       Round(moment), ranks[index]})});
            }
        }
    }

    // The wall runs from the start until the race is decided; it looks active while an elimination delay
    // counts down.
    void AddWall(const Json& wall, const std::string& where)
    {
        RequireObject(wall, where);
        RequireKnownMembers(wall, {"start", "lapSeconds", "countdowns"}, where);
        // The wall has its own start section and a constant speed; it does not depend on where the
        // cars are.
        const int start = ReadInteger(wall, "start", where, 0, 0, _sections - 1);
        const double lapSeconds = ReadNumber(wall, "lapSeconds", where, std::nullopt, 0.0, true);
        struct Countdown
        {
            double At;
            double Seconds;
        };
        std::vector<Countdown> countdowns;
        const Json& list = ReadList(wall, "countdowns", where);
        for (std::size_t index = 0; index < list.size(); ++index)
        {
            const std::string entry = fmt::format("{}.countdowns[{}]", where, index);
            RequireObject(list[index], entry);
            RequireKnownMembers(list[index], {"at", "seconds"}, entry);
            // "at" counts from the start of the race, so it is compared with `since` below and not
            // with the clock. Braces evaluate in order, so a missing "at" is reported before a
            // missing "seconds".
            countdowns.push_back({ReadNumber(list[index], "at", entry, std::nullopt, 0.0, false),
                                  ReadNumber(list[index], "seconds", entry, std::nullopt, 0.0, true)});
        }
        // Whole items from the start, so that the countdowns read in whole item lengths; the last is shorter.
        const double length = _end - _start;
        // A length of 10.5 seconds with items of 1 gives 11 items, the last of 0.5 seconds. The
        // length is above 0, since lap times are.
        const int count = ItemCount(length, _itemSeconds);
        // Sections per second: 100 sections in a lap of 20 seconds give 5, so an item of 1 second
        // moves the wall by 5 sections.
        const double perSecond = _sections / lapSeconds;
        for (int item = 0; item < count; ++item)
        {
            const double since = _itemSeconds * item;
            // Shortens the last item, so that the wall stops when the race is decided.
            const double seconds = std::min(_itemSeconds, length - since);
            const double sections = perSecond * seconds;
            double delay = 0;
            // The loop does not stop at a match, so where countdowns overlap the one listed last
            // sets the delay.
            for (const Countdown& countdown : countdowns)
            {
                // A countdown at 2 lasting 3 seconds covers the items that begin at 2, 3 and 4 and
                // shows 3, 2 and 1 seconds left; the item at 5 is outside. The slack keeps a
                // rounding error from moving an item across either edge.
                if (since + Slack >= countdown.At && since < countdown.At + countdown.Seconds - Slack)
                {
                    delay = countdown.At + countdown.Seconds - since;
                }
            }
            const double from = _start + since;
            _timed.push_back({from, Json::array({Code::AnimationWall, WallId, Round(from), RaceLane,
                                                 Round(Wrap(start + perSecond * since, _sections)),
                                                 Round(seconds), Round(sections), delay > 0, Round(delay)})});
        }
    }

    // Each power-up use gets the next instance id. One with a target flies as a projectile from its car to
    // where the target is at the hit, explodes there and hurts the target; one without runs its effect on its
    // own car for its seconds.
    void AddPowerUps(const Json& race)
    {
        // The hit points left to each car, kept across the whole list so that a second hit starts
        // from what the first one left.
        std::vector<int> hp;
        for (const Car& car : _cars)
        {
            hp.push_back(car.Hp);
        }
        const Json& list = ReadList(race, "powerUps", _where);
        double previous = 0;
        for (std::size_t index = 0; index < list.size(); ++index)
        {
            const std::string where = fmt::format("{}.powerUps[{}]", _where, index);
            const Json& entry = list[index];
            RequireObject(entry, where);
            RequireKnownMembers(entry,
                                {"car", "powerUp", "at", "level", "target", "flightSeconds", "damage",
                                 "effectSeconds", "seconds", "cascade", "endState"},
                                where);
            const int lastCar = static_cast<int>(_cars.size()) - 1;
            const int car = ReadInteger(entry, "car", where, std::nullopt, 0, lastCar);
            const int powerUp = ReadInteger(entry, "powerUp", where, std::nullopt, 1, EffectOnOtherCar - 1);
            // The previous use is the lower bound, so the list must be in time order; two uses at
            // the same moment are allowed.
            const double since = ReadNumber(entry, "at", where, std::nullopt, previous, false);
            previous = since;
            const int level = ReadInteger(entry, "level", where, 1, 0, 100);
            const bool cascade = ReadFlag(entry, "cascade", where);
            // Ids follow the place in the list and begin at 1. Activation, projectile and effect
            // frames of one use share the id.
            const int id = static_cast<int>(index) + 1;
            const double at = _start + since;
            // Writes one effect frame. `onCar` is the car that shows the effect, while the car
            // that used the power-up goes in near the end of the frame; the two differ for a hit
            // on a target.
            const auto effect = [&](int onCar, double stamp, int effectId, bool active, double duration,
                                    int end) {
                _timed.push_back(
                    {stamp, Json::array({Code::StatsPowerUpEffect, onCar, Round(stamp), id, effectId, active,
                                         AreaTop, Round(duration), end, InitNormal, car, false, level})});
            };
            if (!entry.contains("target"))
            {
                const double seconds = ReadNumber(entry, "seconds", where, std::nullopt, 0.0, true);
                const int endState = ReadInteger(entry, "endState", where, EndExpired, EndExpired, EndMelt);
                _timed.push_back({at, Json::array({Code::StatsPowerUpActivation, car, Round(at), id, powerUp,
                                                   0.0, false, cascade, level})});
                // An effect is a pair of frames: the active one names its duration, the second
                // ends it with duration 0 and the way it ended.
                effect(car, at, powerUp, true, seconds, EndExpired);
                effect(car, at + seconds, powerUp, false, 0.0, endState);
                continue;
            }
            const int target = ReadInteger(entry, "target", where, std::nullopt, 0, lastCar);
            if (target == car)
            {
                Reject(where + ".target", "must be another car");
            }
            const double flight = ReadNumber(entry, "flightSeconds", where, std::nullopt, 0.0, true);
            const int damage = ReadInteger(entry, "damage", where, 0, 0, 1000000);
            const double effectSeconds = ReadNumber(entry, "effectSeconds", where, 1.0, 0.0, true);
            // The projectile aims at where the target will be at the hit, not where it is at
            // launch. A car at place 40 whose target will be at 55 sends it 15 sections far.
            const double hit = at + flight;
            const double from = _cars[static_cast<std::size_t>(car)].PlaceAt(at);
            const double distance = _cars[static_cast<std::size_t>(target)].PlaceAt(hit) - from;
            // The places are not wrapped, so a target that has fallen behind gives a negative
            // distance and is refused. The test is negated so that NaN would be refused as well.
            if (!(distance > 0) || distance >= _sections)
            {
                Reject(where, "the target must be less than a lap ahead of the car at the hit");
            }
            // A projectile that expires or melts hits nothing.
            const int endState = ReadInteger(entry, "endState", where, EndExplode, EndExpired, EndMelt);
            _timed.push_back({at, Json::array({Code::StatsPowerUpActivation, car, Round(at), id, powerUp,
                                               Round(flight), false, cascade, level})});
            // The car that fired shows its own effect for as long as the projectile flies.
            effect(car, at, powerUp, true, flight, EndExpired);
            const int count = ItemCount(flight, _itemSeconds);
            for (int item = 0; item < count; ++item)
            {
                // The flight is cut like a car's stretch: 1.5 seconds over 15 sections with items
                // of 1 second become two items of 0.75 seconds and 7.5 sections.
                const double stamp = at + flight * item / count;
                _timed.push_back(
                    {stamp, Json::array({Code::AnimationObject, id, Round(stamp), RaceLane,
                                         Round(Wrap(from + distance * item / count, _sections)),
                                         Round(flight / count), Round(distance / count), powerUp, car})});
            }
            // The flight ends before the target's effect begins; both frames carry the stamp of
            // the hit, and the stable sort keeps them in this order.
            effect(car, hit, powerUp, false, 0.0, endState);
            if (endState != EndExplode)
            {
                continue;
            }
            // Power-up ids stay below EffectOnOtherCar, so the sum cannot be mistaken for the id
            // of an effect on the car's own side: power-up 7 gives 1007.
            effect(target, hit, EffectOnOtherCar + powerUp, true, effectSeconds, EndExpired);
            if (damage > 0)
            {
                int& left = hp[static_cast<std::size_t>(target)];
                // Hit points stop at 0. With 100 full points a first hit of 30 leaves 70 and level
                // 1, and a second of 80 leaves 0 and level 3.
                left = std::max(0, left - damage);
                const int full = _cars[static_cast<std::size_t>(target)].Hp;
                _timed.push_back({hit, Json::array({Code::StatsHp, target, Round(hit), left, full,
                                                    Performance(left, full)})});
            }
            effect(target, hit + effectSeconds, EffectOnOtherCar + powerUp, false, 0.0, EndExpired);
        }
    }

    // Car messages written out by hand, each placed `at` seconds after the start: the stamp goes in as
    // element 2, behind the code and the car, as the client reads every timed car message.
    void AddEvents(const Json& race)
    {
        const Json& list = ReadList(race, "events", _where);
        for (std::size_t index = 0; index < list.size(); ++index)
        {
            const std::string where = fmt::format("{}.events[{}]", _where, index);
            const Json& entry = list[index];
            RequireObject(entry, where);
            RequireKnownMembers(entry, {"at", "frame"}, where);
            // The events need not be in time order, because Frames() sorts them in with the rest.
            const double at = _start + ReadNumber(entry, "at", where, std::nullopt, 0.0, false);
            const Json* frame = Member(entry, "frame");
            // Checked before elements 0 and 1 are read below, which must exist.
            if (frame == nullptr || !frame->is_array() || frame->size() < 2)
            {
                Reject(where + ".frame", "must be a list of the code, the car and the message's members");
            }
            const Json& code = frame->at(0);
            // The stamp put in at element 2 has a meaning for these codes only; a message without
            // one would have its members shifted.
            if (!code.is_number_integer() || !TimedCarCodes.contains(code.get<std::int64_t>()))
            {
                Reject(where + ".frame", "element 0 must be the code of a timed car message");
            }
            const Json& car = frame->at(1);
            if (!car.is_number_integer() || car.get<std::int64_t>() < 0 ||
                car.get<std::int64_t>() >= static_cast<std::int64_t>(_cars.size()))
            {
                Reject(where + ".frame", "element 1 must be one of the race's cars");
            }
            // With the start at 3, the frame [5, 0, 7] placed at 2 becomes [5, 0, 5.0, 7]. The
            // members behind the car keep their order.
            Json stamped = Json::array({code, car, Round(at)});
            for (std::size_t element = 2; element < frame->size(); ++element)
            {
                stamped.push_back(frame->at(element));
            }
            _timed.push_back({at, std::move(stamped)});
        }
    }

    // Green above three quarters of the hit points, yellow above half, red above a quarter, else black.
    static int Performance(int hp, int full)
    {
        // `full` is at least 1, since ReadCars takes no lower "hp". The limits belong to the worse
        // level: exactly 75 of 100 gives 1, not 0.
        const double share = static_cast<double>(hp) / full;
        return share > 0.75 ? 0 : share > 0.5 ? 1 : share > 0.25 ? 2 : 3;
    }

    // The path of the race in the scenario, put in front of the member names in error texts.
    std::string _where;
    SocketTrigger _trigger = SocketTrigger::Frame;
    std::int64_t _firstElement = ClientReady;
    int _sections = 0;
    int _pitSections = 0;
    int _laps = 0;
    double _clock = 0;
    int _countdown = 0;
    double _itemSeconds = 0;
    // `_start` and `_end` are race-clock times: the end of the countdown and the winner's finish.
    double _start = 0;
    double _end = 0;
    int _winner = 0;
    std::optional<double> _resultAfter;
    std::vector<Car> _cars;
    // Sent first and in exactly the order they were added.
    std::vector<Json> _opening;
    // Added in no particular time order; Frames() sorts a copy by stamp.
    std::vector<StampedFrame> _timed;
    // Here the stamp is not part of the frame; it serves to work out the delay.
    std::vector<StampedFrame> _later;
};

}  // namespace

// `race` has to stay valid for this call alone, as the frames returned hold copies of what they
// need.
std::vector<ScenarioFrame> RaceStream::Expand(const Json& race, const std::string& where)
{
    return Expansion(race, where).Frames();
}

}  // namespace vexa::testserver
