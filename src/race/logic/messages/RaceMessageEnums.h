#pragma once

#include <cstdint>

namespace vexa::game::race::logic
{

// The enumerations that race messages carry in their int members.

// Which spline an object moves along.
enum class Lane : std::int32_t
{
    Race = 0,
    Pit = 1,
};

enum class DrivingLane : std::int32_t
{
    Middle = 0,
    Left = 1,
    Right = 2,
};

enum class Area : std::int32_t
{
    Top = 0,
    Right = 1,
    Bottom = 2,
    Left = 3,
};

enum class PerformanceSteps : std::int32_t
{
    Green = 0,
    Yellow = 1,
    Red = 2,
    Black = 3,
};

enum class PowerUpEndState : std::int32_t
{
    Expired = 0,
    Explode = 1,
    Melt = 2,
};

enum class PowerUpInitState : std::int32_t
{
    Normal = 0,
    Special = 1,
};

}  // namespace vexa::game::race::logic
