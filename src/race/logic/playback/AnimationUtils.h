#pragma once

namespace vexa::platform
{
class Transform;
}

namespace vexa::game
{
class RaceConfigEntity;
}

namespace vexa::game::race::logic
{

class PathSpline;

// Puts race objects onto the track splines.
struct AnimationUtils
{
    // Every track object rides at this world height; a spline point (x, y) lies at (x, height, -y).
    static constexpr float TrackHeight = 0.5f;
    // Below this length the look direction counts as none.
    static constexpr float MinLookDistance = 0.00001f;

    // Places `target` on `spline` at (segmentIndex, tProgress) and, with `setRotation`, turns it towards
    // the point one section ahead (one behind when `invert`), wrapping round the track. Never throws: a
    // position it cannot find leaves the target where it was, a look-at point it cannot find (no race
    // configuration among them) leaves the rotation as it was.
    static void AnimateToSectionIndex(vexa::platform::Transform* target, int segmentIndex, float tProgress,
                                      const PathSpline* spline, const RaceConfigEntity* raceConfig,
                                      bool setRotation, bool invert);
};

}  // namespace vexa::game::race::logic
