#pragma once

#include "race/logic/messages/AnimationTimeVos.h"
#include "race/logic/playback/RaceAnimationVo.h"

#include <deque>
#include <memory>

namespace vexa::game
{
class RaceConfigEntity;
}

namespace vexa::game::race::logic
{

class PathSpline;

// A timeline's items not yet taken, oldest first.
using TimelineQueue = std::deque<std::shared_ptr<AnimationTimeVo>>;

// What a timeline's positions refer to: the two lanes and the race configuration (sections per segment).
struct TimelineTrack
{
    std::shared_ptr<const PathSpline> RaceLane;
    std::shared_ptr<const PathSpline> PitLane;
    std::shared_ptr<const RaceConfigEntity> Config;
};

// Where the kinds of timeline differ.
struct TimelineRules
{
    // True: an item ends once the race clock reaches its end (projectiles); false: only once the clock is
    // past it, so the item still plays the frame its end is reached (cars, wall).
    bool EndsAtItsEnd = false;
    // True: the record counts the seconds of its item played, and the part of the frame that the ended item
    // did not use is taken off the next item's first advance (cars, wall). False: every frame advances by
    // the whole frame time and the seconds played are left alone.
    bool CarriesOver = true;
};

// What one frame of playback did.
struct TimelineStep
{
    // A new item with a positive duration was taken: lane, segment and t are set from it.
    bool Started = false;
    // The object was put on its lane.
    bool Placed = false;
};

// The playback step shared by the cars, the elimination wall and the projectiles: each timeline item moves
// its object by `delta_t` sections over `time` seconds at a constant rate from its start index, integrated
// frame by frame once the race clock has reached the item's stamp. A late item does not catch up, and an
// object whose queue has run dry stays where its last item left it.
class TimelinePlayback
{
public:
    static constexpr TimelineRules Cars{false, true};
    static constexpr TimelineRules Wall{false, true};
    static constexpr TimelineRules Projectiles{true, false};

    // One frame of `record`'s playback at race time `runningTime`, `deltaTime` after the previous frame.
    // Without a configuration of at least one section per segment nothing happens.
    static TimelineStep Step(RaceAnimationVo& record, TimelineQueue& queue, const TimelineRules& rules,
                             const TimelineTrack& track, float runningTime, float deltaTime);

    // Moves a t past 1 on to the following segments, one segment per whole t it is past 1, the last
    // segment followed by the first; a t of exactly 1 stays. Steps over many segments at once rather than
    // one at a time, so that an absurd advance from the server cannot stall the frame.
    static void WrapSegments(RaceAnimationVo& record);

    // The segment of section index `index` (floor of index / sectionsPerSegment, single precision),
    // clamped into the range of int; 0 for an index that is not a number.
    static int SegmentOf(float index, float sectionsPerSegment);
};

}  // namespace vexa::game::race::logic
