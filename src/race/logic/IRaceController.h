#pragma once

namespace vexa::game::race::logic
{

// The race loop: the race clock, the per-frame ticks of the playback controllers and the routing of every
// server message of the race.
class IRaceController
{
public:
    virtual ~IRaceController() = default;

    // False when the race cannot be shown (its cars could not be created): the loop has then stopped
    // what it started and the race is being left.
    virtual bool Start() = 0;
    virtual void Dispose() = 0;
};

}  // namespace vexa::game::race::logic
