#pragma once

#include "platform/math/Vector2.h"

namespace vexa::game::race::logic
{

// The cubic polynomial of one spline segment, per axis P1 + P2·t + P3·t² + P4·t³. Fixed once made.
class SplineCurve final
{
public:
    constexpr SplineCurve(float p1x, float p1y, float p2x, float p2y, float p3x, float p3y, float p4x,
                          float p4y)
        : _p1(p1x, p1y)
        , _p2(p2x, p2y)
        , _p3(p3x, p3y)
        , _p4(p4x, p4y)
    {
    }

    // Constant, linear, quadratic and cubic term.
    constexpr const vexa::platform::Vector2& P1() const { return _p1; }
    constexpr const vexa::platform::Vector2& P2() const { return _p2; }
    constexpr const vexa::platform::Vector2& P3() const { return _p3; }
    constexpr const vexa::platform::Vector2& P4() const { return _p4; }

private:
    vexa::platform::Vector2 _p1;
    vexa::platform::Vector2 _p2;
    vexa::platform::Vector2 _p3;
    vexa::platform::Vector2 _p4;
};

}  // namespace vexa::game::race::logic
