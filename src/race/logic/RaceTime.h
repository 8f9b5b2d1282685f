#pragma once

namespace vexa::game::race::logic
{

// The race clock, in seconds. Only the race loop writes it; the playback controllers and the race
// presentation read it in the same frame.
class RaceTime
{
public:
    RaceTime() = delete;

    // The engine time that corresponds to race time 0.
    static inline float StartTime = 0.0f;
    // The race time of the current frame.
    static inline float RunningTime = 0.0f;
    // How far RunningTime advanced in the current frame; 0 while the race is paused, never negative.
    static inline float DeltaTime = 0.0f;
};

}  // namespace vexa::game::race::logic
