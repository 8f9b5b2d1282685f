/*
 * Places a track object at a point of a spline and, on request, turns it to face a second point
 * one step further along or back. The position is settled first, because the look direction is
 * measured from it. Missing pointers and out_of_range from the spline end the work early, keeping
 * whatever was already applied.
 */
#include "race/logic/playback/AnimationUtils.h"

#include "data/rows/RaceRows.h"
#include "platform/core/Transform.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"
#include "race/logic/track/PathSpline.h"

#include <cmath>
#include <stdexcept>

namespace vexa::game::race::logic
{
namespace
{
using vexa::platform::Quaternion;
using vexa::platform::Vector3;

struct SplinePosition
{
    int segment = 0;
    float t = 0.0f;
};

// One section behind (inverted) or ahead of (segment, t), wrapping between the last segment and the first.
SplinePosition LookAtPosition(int segment, float t, float step, int segments, bool invert)
{
    SplinePosition look;
    if (invert)
    {
        look.t = t - step;
        // The segment is chosen while t still has its sign. With 4 segments, segment 0, t 0.25 and
        // step 0.5 give t -0.25, hence segment 3 and t 0.75.
        look.segment = look.t < 0.0f ? segment - 1 : segment;
        if (look.segment < 0) look.segment += segments;
        if (look.t < 0.0f) look.t += 1.0f;
        return look;
    }
    // With 4 segments, segment 3, t 0.75 and step 0.5 add up to 1.25, hence segment 0 and t 0.25.
    // Both directions cross one boundary at most, so the step must not exceed a whole segment.
    look.segment = step + t >= 1.0f ? (segment + 1) % segments : segment;
    look.t = std::fmod(step + t, 1.0f);
    return look;
}
}  // namespace

void AnimationUtils::AnimateToSectionIndex(vexa::platform::Transform* target, int segmentIndex,
                                           float tProgress, const PathSpline* spline,
                                           const RaceConfigEntity* raceConfig, bool setRotation, bool invert)
{
    if (target == nullptr || spline == nullptr) return;
    Vector3 position;
    try
    {
        const float qx = spline->GetQx(segmentIndex, tProgress);
        const float qy = spline->GetQy(segmentIndex, tProgress);
        // Both coordinates are read before the target is touched, so a throw from either leaves it
        // unmoved.
        target->SetPosition({qx, TrackHeight, -qy});
        position = target->Position();
    }
    catch (const std::out_of_range&)
    {
        return;
    }
    if (!setRotation || raceConfig == nullptr) return;

    // The position was found, so the spline has segments and the modulo below is defined.
    const int segments = spline->NumOfSegments();
    if (segments <= 0) return;
    const SplinePosition look =
        LookAtPosition(segmentIndex, tProgress, raceConfig->SectionStepSize, segments, invert);
    Vector3 direction;
    try
    {
        // The look-at point gets the same mapping as the position, with spline y negated into
        // world z; otherwise the difference would mix two coordinate systems.
        direction = Vector3(spline->GetQx(look.segment, look.t) - position.x, TrackHeight - position.y,
                            -spline->GetQy(look.segment, look.t) - position.z);
    }
    catch (const std::out_of_range&)
    {
        // The new position stays in place; only the turn is dropped.
        return;
    }
    const float length =
        std::sqrt(direction.x * direction.x + direction.y * direction.y + direction.z * direction.z);
    // When both points coincide the length is near zero and dividing by it would give infinite or
    // NaN components, so a zero direction is passed on instead.
    if (length > MinLookDistance)
        direction = Vector3(direction.x / length, direction.y / length, direction.z / length);
    else
        direction = Vector3::Zero();
    target->SetRotation(Quaternion::LookRotation(direction, Vector3::Up()));
}

}  // namespace vexa::game::race::logic
