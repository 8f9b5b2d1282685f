#pragma once

namespace vexa::platform
{

// Where content sits inside a rectangle: three rows (upper, middle, lower) of three columns. The order
// matters: column = value % 3 and row = value / 3.
enum class TextAnchor
{
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight,
};

}  // namespace vexa::platform
