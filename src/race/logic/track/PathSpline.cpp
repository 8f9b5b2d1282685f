/*
 * Keeps a list of control points and derives from it one cubic per point, which GetQx and GetQy
 * evaluate. The two insertions recompute the curves on request, removal and replacement do so at
 * once. Until a recompute the old curves go on answering, so a batch of insertions without update
 * has to end with one that updates, or with UpdateAllSegments, before anything is read.
 */
#include "race/logic/track/PathSpline.h"

#include <stdexcept>
#include <string>

namespace vexa::game::race::logic
{
namespace
{
using vexa::platform::Vector2;

void CheckIndex(int index, std::size_t size, const char* operation)
{
    if (index < 0 || static_cast<std::size_t>(index) >= size)
        throw std::out_of_range(std::string("PathSpline::") + operation + ": index " + std::to_string(index) +
                                " outside 0.." + std::to_string(size));
}

// One cubic per axis, in this grouping so that every platform rounds alike.
float Evaluate(float a0, float a1, float a2, float a3, float t)
{
    // Float addition is not associative, so regrouping these terms can change the last bits of a
    // result.
    return a0 + (a1 * t + (a3 * t * t * t + a2 * t * t));
}
}  // namespace

void PathSpline::AddControlPoint(Vector2 point, bool update)
{
    CheckUsable();
    _controlPoints.push_back(point);
    if (update) UpdateAllSegments();
}

void PathSpline::AddControlPointAt(Vector2 point, int index, bool update)
{
    CheckUsable();
    // An index equal to the size is accepted and appends: with 4 points, 0 to 4 are valid.
    CheckIndex(index, _controlPoints.size() + 1, "AddControlPointAt");
    _controlPoints.insert(_controlPoints.begin() + index, point);
    if (update) UpdateAllSegments();
}

void PathSpline::RemoveControlPointAt(int index)
{
    CheckUsable();
    CheckIndex(index, _controlPoints.size(), "RemoveControlPointAt");
    _controlPoints.erase(_controlPoints.begin() + index);
    UpdateAllSegments();
}

void PathSpline::UpdatePointAt(int index, Vector2 point)
{
    CheckUsable();
    CheckIndex(index, _controlPoints.size(), "UpdatePointAt");
    _controlPoints[static_cast<std::size_t>(index)] = point;
    UpdateAllSegments();
}

void PathSpline::UpdateAllSegments()
{
    CheckUsable();
    // CalculateQt only appends, so the old curves must go first and the loop must run upward for
    // curve i to land at position i.
    _curves.clear();
    _curves.reserve(_controlPoints.size());
    for (int i = 0; i < NumOfControlPoints(); ++i) CalculateQt(i);
}

void PathSpline::CalculateQt(int index)
{
    CheckUsable();
    const std::size_t count = _controlPoints.size();
    CheckIndex(index, count, "CalculateQt");
    const auto at = [&](int offset) -> const Vector2& {
        // The wrap closes the loop: with 5 points, segment 4 reads points 4, 0, 1 and 2. Fewer
        // than 4 points repeat, so a single one gives a constant curve. The index check above
        // rules out a count of 0 here.
        return _controlPoints[(static_cast<std::size_t>(index) + static_cast<std::size_t>(offset)) % count];
    };
    const Vector2& p0 = at(0);
    const Vector2& p1 = at(1);
    const Vector2& p2 = at(2);
    const Vector2& p3 = at(3);
    // The uniform cubic B-spline basis, single precision.
    const auto a0 = [](float q0, float q1, float q2) { return (q0 + 4.0f * q1 + q2) / 6.0f; };
    const auto a1 = [](float q0, float q2) { return (3.0f * q2 - 3.0f * q0) / 6.0f; };
    const auto a2 = [](float q0, float q1, float q2) { return (3.0f * q0 - 6.0f * q1 + 3.0f * q2) / 6.0f; };
    const auto a3 = [](float q0, float q1, float q2, float q3) {
        return (3.0f * q1 - q0 - 3.0f * q2 + q3) / 6.0f;
    };
    // For the coordinates 0, 6, 12, 18 the four terms are 6, 6, 0, 0, so the segment runs evenly
    // from 6 to 12.
    _curves.emplace_back(a0(p0.x, p1.x, p2.x), a0(p0.y, p1.y, p2.y), a1(p0.x, p2.x), a1(p0.y, p2.y),
                         a2(p0.x, p1.x, p2.x), a2(p0.y, p1.y, p2.y), a3(p0.x, p1.x, p2.x, p3.x),
                         a3(p0.y, p1.y, p2.y, p3.y));
}

const SplineCurve& PathSpline::CurveAt(int index) const
{
    // The bound is the number of curves, not of points; a disposed spline has none, so reading it
    // throws std::out_of_range here.
    CheckIndex(index, _curves.size(), "GetQ");
    return _curves[static_cast<std::size_t>(index)];
}

float PathSpline::GetQx(int index, float t) const
{
    const SplineCurve& curve = CurveAt(index);
    return Evaluate(curve.P1().x, curve.P2().x, curve.P3().x, curve.P4().x, t);
}

float PathSpline::GetQy(int index, float t) const
{
    const SplineCurve& curve = CurveAt(index);
    return Evaluate(curve.P1().y, curve.P2().y, curve.P3().y, curve.P4().y, t);
}

void PathSpline::Reset()
{
    _controlPoints.clear();
    _curves.clear();
}

void PathSpline::Dispose()
{
    Reset();
    _controlPoints.shrink_to_fit();
    _curves.shrink_to_fit();
    _disposed = true;
}

void PathSpline::CheckUsable() const
{
    if (_disposed) throw std::logic_error("PathSpline: used after Dispose");
}

}  // namespace vexa::game::race::logic
