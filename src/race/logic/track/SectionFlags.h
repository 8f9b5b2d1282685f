#pragma once

#include <cstdint>

namespace vexa::game::race::logic
{

// Bit numbers of a track section's flag word.
enum class SectionFlags : std::int32_t
{
    FinishLane = 0,
    PitLaneStart = 1,
    PitLaneEnd = 2,
    PowerUpSectorBoost = 10,
};

}  // namespace vexa::game::race::logic
