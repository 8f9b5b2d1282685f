/*
 * Turns the rows of a race start payload into the state a race needs: stored entities, a race and
 * a pit spline, power-ups by id and the player's car. Fill clears the old race, checks the payload
 * and stores only after the last check has passed, then hands the sorted segments to Init, which
 * builds the splines. GetSectionsForFlag reads the race spline together with _segments, whose
 * positions match. The race configuration is taken separately and outlives Clear.
 */
#include "race/logic/track/RaceSetupModel.h"

#include "data/rows/AccountRows.h"
#include "data/rows/CardRows.h"
#include "data/rows/RaceRows.h"
#include "framework/views/ValueConstants.h"
#include "platform/core/Log.h"
#include "race/logic/track/PathSpline.h"
#include "race/logic/track/SectionFlags.h"

#include <algorithm>

namespace vexa::game::race::logic
{
namespace
{
using vexa::platform::Log;
using vexa::platform::Vector2;

constexpr std::string_view RaceLane = "race";
constexpr std::string_view PitLane = "pit";
// The ten section words split a segment into tenths, whatever the sections per segment.
constexpr float SectionWordStep = 1.0f / 10.0f;

bool IsRaceLane(const RacetrackSegmentEntity& segment) { return segment.lane == RaceLane; }
// A segment whose lane is neither of the two words is treated as a junction and goes into both
// lanes.
bool IsPitLane(const RacetrackSegmentEntity& segment) { return segment.lane == PitLane; }

void AddPoints(PathSpline& spline, const std::vector<Vector2>& points)
{
    // Only the last point triggers the recompute, so a lane costs one pass over its curves. An
    // empty list leaves the spline without segments.
    for (std::size_t i = 0; i < points.size(); ++i) spline.AddControlPoint(points[i], i + 1 == points.size());
}
}  // namespace

void RaceSetupModel::PostConstruct() { TakeRaceConfig(); }

void RaceSetupModel::TakeRaceConfig()
{
    if (!GameDataModel) return;
    auto config = GameDataModel->GetElement<RaceConfigEntity>();
    if (config == nullptr) return;
    // The division below needs at least 1. A refused row leaves _raceConfig null, so the next Fill
    // tries again.
    if (config->sections_per_segment < 1)
    {
        Log::Error("RaceSetupModel: race configuration {} has {} sections per segment", config->id,
                   config->sections_per_segment);
        return;
    }
    config->SectionStepSize = 1.0f / static_cast<float>(config->sections_per_segment);
    _raceConfig = std::move(config);
}

std::shared_ptr<const RaceConfigEntity> RaceSetupModel::RaceConfig() const { return _raceConfig; }

void RaceSetupModel::Init(const Segments& segments, const PowerUps& powerUps)
{
    _segments.clear();
    // New splines rather than emptied ones: a caller still holding the pointer from SplineRace or
    // SplinePit keeps its old track intact.
    _splineRace = std::make_shared<PathSpline>();
    _splinePit = std::make_shared<PathSpline>();
    std::vector<Vector2> racePoints;
    std::vector<Vector2> pitPoints;
    const auto count = [](const std::vector<Vector2>& points) {
        return static_cast<std::int32_t>(points.size());
    };
    for (const auto& segment : segments)
    {
        if (segment == nullptr) continue;
        const Vector2 point(segment->handler_x, segment->handler_y);
        if (IsRaceLane(*segment))
        {
            racePoints.push_back(point);
            // Grows in step with racePoints: row i supplies control point i, and
            // GetSectionsForFlag places the flags of row i on spline segment i.
            _segments.push_back(segment);
            continue;
        }
        if (IsPitLane(*segment))
        {
            pitPoints.push_back(point);
            continue;
        }
        // A junction belongs to both lanes; the pit start wins over the pit end on one junction.
        if (segment->HasFlag(static_cast<std::int32_t>(SectionFlags::PitLaneStart)))
        {
            // Counted before the junction itself is added, so each count is the index the junction
            // gets in that lane. Two race segments followed by a junction with the start flag give
            // 2 in the race lane and 0 in the pit lane.
            _pitStartIndexPitLane = count(pitPoints);
            _pitStartIndexRaceLane = count(racePoints);
        }
        else if (segment->HasFlag(static_cast<std::int32_t>(SectionFlags::PitLaneEnd)))
        {
            _pitEndIndexPitLane = count(pitPoints);
            _pitEndIndexRaceLane = count(racePoints);
        }
        pitPoints.push_back(point);
        racePoints.push_back(point);
        _segments.push_back(segment);
    }
    AddPoints(*_splineRace, racePoints);
    AddPoints(*_splinePit, pitPoints);

    _powerUps.clear();
    _powerUpRows = powerUps;
    // The map keeps the first row of a repeated id, while _powerUpRows holds the list as it came,
    // duplicates and nulls included.
    for (const auto& powerUp : powerUps)
        if (powerUp != nullptr) _powerUps.try_emplace(powerUp->power_up_id, powerUp);
}

std::shared_ptr<PowerUpEntity> RaceSetupModel::GetUniquePowerUpByPowerUpId(std::uint32_t powerUpId) const
{
    const auto found = _powerUps.find(powerUpId);
    return found != _powerUps.end() ? found->second : nullptr;
}

std::vector<IRaceSetupModel::SectionRun> RaceSetupModel::GetSectionsForFlag(std::int32_t flag) const
{
    std::vector<SectionRun> runs;
    if (_splineRace == nullptr || _raceConfig == nullptr) return runs;
    const PathSpline& spline = *_splineRace;
    SectionRun current;
    bool inRun = false;
    std::int32_t runId = -1;
    for (std::size_t i = 0; i < _segments.size(); ++i)
    {
        const RacetrackSegmentEntity& segment = *_segments[i];
        const auto words = segment.GetSectionFlags();
        for (std::size_t j = 0; j < words.size(); ++j)
        {
            if (!CheckUtils::ContainsFlag(words[j], flag))
            {
                if (inRun)
                {
                    runs.push_back(std::move(current));
                    current.clear();
                }
                inRun = false;
                continue;
            }
            // The id is fixed at the run's first section and shared by its later pieces, across
            // segment borders too. With 10 sections per segment, segment number 3 and word 4 give
            // 10 * 2 + 4 = 24.
            if (!inRun)
                runId = _raceConfig->sections_per_segment * (segment.segment_number - 1) +
                        static_cast<std::int32_t>(j);
            const int index = static_cast<int>(i);
            // Word 4 covers t 0.4 to 0.5 of its segment; the piece is stored as the two curve
            // points at those ends, with the track's y negated.
            const float a = SectionWordStep * static_cast<float>(j);
            const float b = SectionWordStep * static_cast<float>(j + 1);
            current.push_back({runId,
                               {spline.GetQx(index, a), -spline.GetQy(index, a), 0.0f},
                               {spline.GetQx(index, b), -spline.GetQy(index, b), 0.0f}});
            inRun = true;
        }
    }
    // A run still open at the end of the track goes on past the line into the first run.
    if (!runs.empty())
        runs.front().insert(runs.front().begin(), current.begin(), current.end());
    else if (!current.empty())
        runs.push_back(std::move(current));
    return runs;
}

void RaceSetupModel::Clear()
{
    // _raceConfig stays, so the next Fill can use it without another look at the game data.
    IEntityModel::Clear();
    _playerCarId = -1;
    _numOfCars = 0;
    _splineRace = nullptr;
    _splinePit = nullptr;
    _powerUps.clear();
    _powerUpRows.clear();
    _segments.clear();
}

RaceSetupResult RaceSetupModel::Refuse(RaceSetupResult result)
{
    Log::Error("RaceSetupModel: race refused, {}", RaceSetupResultText(result));
    Clear();
    return result;
}

RaceSetupResult RaceSetupModel::Fill(const EntityList& payload, const UserEntity* ownUser)
{
    // The earlier race is dropped before the first check, so a refused fill does not leave it in
    // place.
    Clear();
    if (_raceConfig == nullptr) TakeRaceConfig();
    if (_raceConfig == nullptr) return Refuse(RaceSetupResult::NoRaceConfig);

    const auto race = payload.GetElement<RaceEntity>();
    if (race == nullptr) return Refuse(RaceSetupResult::NoRace);
    const auto racetrack = payload.GetElement<RacetrackEntity>();
    if (racetrack == nullptr) return Refuse(RaceSetupResult::NoRacetrack);
    if (racetrack->GetSceneId() < 0) return Refuse(RaceSetupResult::UnknownTrack);

    // A nested user of id 0 is no user, so it never matches.
    const auto subscriptions = payload.OfType<RaceSubscriptionEntity>();
    const auto own = std::find_if(subscriptions.begin(), subscriptions.end(), [ownUser](const auto& entry) {
        return ownUser != nullptr && ownUser->id != 0 && entry->user != nullptr &&
               entry->user->id == ownUser->id;
    });
    if (own == subscriptions.end()) return Refuse(RaceSetupResult::NoOwnSubscription);
    const std::int32_t ownCar = (*own)->car;
    // Car numbers start at 0: with 4 subscriptions the own car must be 0 to 3.
    if (ownCar < 0 || static_cast<std::size_t>(ownCar) >= subscriptions.size())
        return Refuse(RaceSetupResult::BadOwnCar);

    auto segments = payload.OfType<RacetrackSegmentEntity>();
    // Init takes the points in list order, so this order decides the shape of the track. The
    // stable sort keeps rows with equal numbers in payload order.
    std::stable_sort(segments.begin(), segments.end(),
                     [](const auto& a, const auto& b) { return a->segment_number < b->segment_number; });
    // Junctions count as race lane here. none_of is also true for an empty list, so a payload
    // without segments is refused too.
    if (std::none_of(segments.begin(), segments.end(),
                     [](const auto& segment) { return !IsPitLane(*segment); }))
        return Refuse(RaceSetupResult::NoSegment);

    AddOrUpdate(race);
    _numOfCars = static_cast<std::int32_t>(subscriptions.size());
    AddOrUpdate(subscriptions);
    _playerCarId = ownCar;
    AddOrUpdate(payload.OfType<VehicleEntity>());
    AddOrUpdate(racetrack);
    Init(segments, payload.OfType<PowerUpEntity>());
    return RaceSetupResult::Ready;
}

}  // namespace vexa::game::race::logic
