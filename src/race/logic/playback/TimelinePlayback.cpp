#include "race/logic/playback/TimelinePlayback.h"

#include "data/rows/RaceRows.h"
#include "platform/core/GameObject.h"
#include "race/logic/playback/AnimationUtils.h"
#include "race/logic/track/PathSpline.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace vexa::game::race::logic
{
namespace
{
// Stamps and durations are compared in double precision, the race clock widened to it.
bool HasEnded(const AnimationTimeVo& item, double now, const TimelineRules& rules)
{
    const double end = item.stamp + item.time;
    return rules.EndsAtItsEnd ? end <= now : end < now;
}
}  // namespace

int TimelinePlayback::SegmentOf(float index, float sectionsPerSegment)
{
    const float segment = std::floor(index / sectionsPerSegment);
    if (std::isnan(segment)) return 0;
    if (segment >= static_cast<float>(std::numeric_limits<int>::max()))
        return std::numeric_limits<int>::max();
    if (segment <= static_cast<float>(std::numeric_limits<int>::min()))
        return std::numeric_limits<int>::min();
    return static_cast<int>(segment);
}

void TimelinePlayback::WrapSegments(RaceAnimationVo& record)
{
    if (!(record.CurrentT > 1.0f) || !std::isfinite(record.CurrentT)) return;
    // The whole segments passed; t minus them lies in (0, 1], exactly as subtracting 1 at a time would.
    double laps = std::ceil(static_cast<double>(record.CurrentT) - 1.0);
    record.CurrentT = static_cast<float>(static_cast<double>(record.CurrentT) - laps);

    // Each segment passed adds one to the index, and an index that reaches the segment count becomes 0.
    const int segments = record.SplinePath ? record.SplinePath->NumOfSegments() : 0;
    double segment = record.SegmentIndex;
    if (segments <= 0)
    {
        record.SegmentIndex = static_cast<int>(std::min(segment + laps, 0.0));
        return;
    }
    if (segment >= segments)
    {
        segment = 0.0;
        laps -= 1.0;
    }
    else if (segment < 0.0)
    {
        const double toFirst = -segment;
        if (laps <= toFirst)
        {
            record.SegmentIndex = static_cast<int>(segment + laps);
            return;
        }
        segment = 0.0;
        laps -= toFirst;
    }
    record.SegmentIndex = static_cast<int>(std::fmod(segment + laps, static_cast<double>(segments)));
}

TimelineStep TimelinePlayback::Step(RaceAnimationVo& record, TimelineQueue& queue, const TimelineRules& rules,
                                    const TimelineTrack& track, float runningTime, float deltaTime)
{
    TimelineStep step;
    const RaceConfigEntity* config = track.Config.get();
    if (config == nullptr || config->sections_per_segment <= 0) return step;
    const double now = runningTime;
    const auto sectionsPerSegment = static_cast<float>(config->sections_per_segment);

    float carry = 0.0f;
    const AnimationTimeVo* current = record.CurrentTimeVo.get();
    if (current == nullptr || HasEnded(*current, now, rules))
    {
        if (queue.empty()) return step;
        if (current != nullptr && rules.CarriesOver)
        {
            // What the ended item had left of this frame is not played again by the next one.
            const float unplayed = static_cast<float>(current->time) - record.TimeProgress;
            carry = std::max(0.0f, deltaTime < unplayed ? deltaTime : unplayed);
            record.TimeProgress = 0.0f;
        }
        record.CurrentTimeVo = std::move(queue.front());
        queue.pop_front();
        current = record.CurrentTimeVo.get();
        // An item without a duration ends the previous one but never moves the object.
        if (current == nullptr || !(current->time > 0.0)) return step;
        record.SplinePath = current->lane != 0 ? track.PitLane : track.RaceLane;
        const auto index = static_cast<float>(current->idx);
        record.SegmentIndex = SegmentOf(index, sectionsPerSegment);
        record.CurrentT = std::fmod(index, sectionsPerSegment) / sectionsPerSegment;
        step.Started = true;
    }
    // Waiting for the stamp: the object stays where it was, even when a new item has set its lane.
    if (current->stamp > now || !(current->time > 0.0)) return step;

    const float advance = rules.CarriesOver ? deltaTime - carry : deltaTime;
    const auto increment = static_cast<float>((static_cast<double>(advance) / current->time) *
                                              (current->delta_t / static_cast<double>(sectionsPerSegment)));
    if (std::isfinite(increment)) record.CurrentT += increment;
    if (rules.CarriesOver) record.TimeProgress += advance;
    WrapSegments(record);

    if (auto* view = record.View.Get())
    {
        AnimationUtils::AnimateToSectionIndex(&view->GetTransform(), record.SegmentIndex, record.CurrentT,
                                              record.SplinePath.get(), config, true, false);
        step.Placed = true;
    }
    return step;
}

}  // namespace vexa::game::race::logic
