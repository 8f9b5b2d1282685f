#pragma once

#include "platform/math/Vector3.h"
#include "race/logic/track/PathSpline.h"

#include <cstdint>
#include <vector>

namespace vexa::game::race::view
{

// The points of a grappling hook's line: along the track from the owner car to the hook, at the track's
// section points, across the end of the spline and through the pit lane's joins when needed.
class GrapplingHookLine
{
public:
    // Line points float this high above the track.
    static constexpr float Height = 1.8f;

    struct Track
    {
        const logic::PathSpline* Race = nullptr;
        const logic::PathSpline* Pit = nullptr;
        float StepSize = 0.0f;
        std::int32_t SectionsPerSegment = 0;
        std::int32_t PitStartIndexRaceLane = 0;
        std::int32_t PitEndIndexRaceLane = 0;
        std::int32_t PitStartIndexPitLane = 0;
        std::int32_t PitEndIndexPitLane = 0;
    };
    // Where the car or the hook is.
    struct End
    {
        const logic::PathSpline* Spline = nullptr;
        std::int32_t Segment = 0;
        float T = 0.0f;
        bool InPitLane = false;
    };

    // Replaces `points` (its storage is kept) with the line from `car` to `hook`; empty when either has no
    // spline or the track no sections.
    static void Build(const Track& track, const End& car, const End& hook,
                      std::vector<vexa::platform::Vector3>& points);
};

}  // namespace vexa::game::race::view
