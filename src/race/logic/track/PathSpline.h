#pragma once

#include "platform/math/Vector2.h"
#include "race/logic/track/SplineCurve.h"

#include <vector>

namespace vexa::game::race::logic
{

// A closed uniform cubic B-spline over 2D control points: one segment per control point, segment i running
// from near point i+1 to near point i+2 (indices wrap round), so the last segment joins the first. The
// curves are computed only when asked to (`update`), so a lane of many points is computed once.
class PathSpline final
{
public:
    bool IsClosed() const { return _isClosed; }
    int NumOfControlPoints() const { return static_cast<int>(_controlPoints.size()); }
    int NumOfSegments() const { return static_cast<int>(_curves.size()); }
    const std::vector<vexa::platform::Vector2>& ControlPoints() const { return _controlPoints; }

    // The point operations throw std::out_of_range for an index outside the point list (the end included
    // for an insertion), and std::logic_error once the spline is disposed.
    void AddControlPoint(vexa::platform::Vector2 point, bool update);
    void AddControlPointAt(vexa::platform::Vector2 point, int index, bool update);
    void RemoveControlPointAt(int index);
    void UpdatePointAt(int index, vexa::platform::Vector2 point);

    // Recomputes every curve from the current points, curve i at position i.
    void UpdateAllSegments();
    // Computes the curve of segment `index` and appends it to the curves.
    void CalculateQt(int index);

    // The point of segment `index` at t (meant to lie in 0..1); std::out_of_range for an index outside
    // 0 .. NumOfSegments - 1.
    float GetQx(int index, float t) const;
    float GetQy(int index, float t) const;
    vexa::platform::Vector2 GetPoint(int index, float t) const { return {GetQx(index, t), GetQy(index, t)}; }

    // Drops every point and curve; the spline stays usable.
    void Reset();
    // Drops every point and curve for good: a disposed spline takes no more points.
    void Dispose();
    bool IsDisposed() const { return _disposed; }

private:
    const SplineCurve& CurveAt(int index) const;
    void CheckUsable() const;

    bool _isClosed = true;
    bool _disposed = false;
    std::vector<vexa::platform::Vector2> _controlPoints;
    std::vector<SplineCurve> _curves;
};

}  // namespace vexa::game::race::logic
