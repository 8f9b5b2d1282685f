/*
 * Turns two places on the track into line points by walking the segments forward from the car to
 * the hook and sampling each at whole multiples of the step. Two helpers turn a T into the first
 * or last section to use, and AddPoints does the sampling. Build walks one spline when both ends
 * share it, else one stretch on each.
 */
#include "race/view/GrapplingHookLine.h"

#include <cmath>

namespace vexa::game::race::view
{
namespace
{
using vexa::platform::Vector3;

// A position that lies on a section point counts as that point: float steps (0.3 / 0.1) land just off it.
constexpr float OnPoint = 1e-4f;

std::int32_t FirstAtOrAfter(float t, float step)
{
    // With step 0.1, a t of 0.25 gives section 3. A quotient of 3.00001 still gives 3, where a
    // plain ceil would skip to 4.
    return static_cast<std::int32_t>(std::ceil(t / step - OnPoint));
}

std::int32_t LastAtOrBefore(float t, float step)
{
    return static_cast<std::int32_t>(std::floor(t / step + OnPoint));
}

void AddPoints(const logic::PathSpline& spline, std::int32_t segment, std::int32_t first, std::int32_t last,
               float step, std::vector<Vector3>& points)
{
    const std::int32_t count = spline.NumOfSegments();
    // The remainder of a negative number is negative, hence the added count: of 12 segments, 13
    // becomes 1 and -1 becomes 11.
    const std::int32_t index = ((segment % count) + count) % count;
    // Nothing is added when first is past last, as when car and hook lie between the same two
    // sections.
    for (std::int32_t k = first; k <= last; ++k)
    {
        const float t = static_cast<float>(k) * step;
        points.emplace_back(spline.GetQx(index, t), GrapplingHookLine::Height, -spline.GetQy(index, t));
    }
}
}  // namespace

void GrapplingHookLine::Build(const Track& track, const End& car, const End& hook,
                              std::vector<Vector3>& points)
{
    points.clear();
    if (car.Spline == nullptr || hook.Spline == nullptr || track.StepSize <= 0.0f ||
        track.SectionsPerSegment <= 0 || car.Spline->NumOfSegments() == 0 ||
        hook.Spline->NumOfSegments() == 0)
        return;
    const float step = track.StepSize;
    const std::int32_t spp = track.SectionsPerSegment;
    if (car.Spline == hook.Spline)
    {
        std::int32_t hookSegment = hook.Segment;
        // A hook on a lower segment is taken to be past the end of the spline: car 10 and hook 1
        // of 12 walk 10, 11, 12, 13, which AddPoints wraps to 10, 11, 0, 1.
        if (hookSegment < car.Segment) hookSegment += car.Spline->NumOfSegments();
        for (std::int32_t i = car.Segment; i <= hookSegment; ++i)
        {
            // Later segments start at section 1, since the last section of the segment before
            // already marks the joint.
            const std::int32_t first = i == car.Segment ? FirstAtOrAfter(car.T, step) : 1;
            const std::int32_t last = i == hookSegment ? LastAtOrBefore(hook.T, step) : spp;
            AddPoints(*car.Spline, i, first, last, step, points);
        }
        return;
    }
    // One of them is in the pit lane: the car's part runs to where its lane meets the other, the hook's
    // from there.
    const std::int32_t carEnd = car.InPitLane ? track.PitEndIndexPitLane : track.PitStartIndexRaceLane;
    for (std::int32_t i = car.Segment; i < carEnd; ++i)
        AddPoints(*car.Spline, i, i == car.Segment ? FirstAtOrAfter(car.T, step) : 1, spp, step, points);
    std::int32_t hookSegment = hook.Segment;
    if (hookSegment < car.Segment) hookSegment += hook.Spline->NumOfSegments();
    const std::int32_t hookStart = hook.InPitLane ? track.PitStartIndexPitLane : track.PitEndIndexRaceLane;
    for (std::int32_t j = hookStart; j <= hookSegment; ++j)
        AddPoints(*hook.Spline, j, 1, j == hookSegment ? LastAtOrBefore(hook.T, step) : spp, step, points);
}

}  // namespace vexa::game::race::view
