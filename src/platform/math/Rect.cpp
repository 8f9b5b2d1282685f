/*
 * Tests points and rectangles against each other and maps between points and normalised
 * coordinates. When allowInverse is set, the tests first work on reordered copies, so the caller's
 * rectangles stay unchanged.
 */
#include "platform/math/Rect.h"

#include "platform/math/Mathf.h"

#include <cstdio>
#include <ostream>

namespace vexa::platform
{
namespace
{

// Returns the same area with non-negative size: x = 5 with width -3 becomes x = 2 with width 3.
Rect Ordered(const Rect& rect)
{
    Rect ordered = rect;
    if (ordered.width < 0.0f)
    {
        // The corner must move while the width is still negative.
        ordered.x += ordered.width;
        ordered.width = -ordered.width;
    }
    if (ordered.height < 0.0f)
    {
        ordered.y += ordered.height;
        ordered.height = -ordered.height;
    }
    return ordered;
}

}  // namespace

bool Rect::Contains(Vector2 point, bool allowInverse) const
{
    const Rect r = allowInverse ? Ordered(*this) : *this;
    // Without allowInverse a negative width or height puts the maximum below the minimum, so no
    // point can pass; a zero size is empty as well.
    return point.x >= r.XMin() && point.x < r.XMax() && point.y >= r.YMin() && point.y < r.YMax();
}

bool Rect::Overlaps(const Rect& other, bool allowInverse) const
{
    const Rect a = allowInverse ? Ordered(*this) : *this;
    const Rect b = allowInverse ? Ordered(other) : other;
    // Strict comparisons on both axes: spans 0 to 2 and 2 to 4 only touch and fail.
    return b.XMax() > a.XMin() && b.XMin() < a.XMax() && b.YMax() > a.YMin() && b.YMin() < a.YMax();
}

Vector2 Rect::NormalizedToPoint(const Rect& rect, Vector2 normalized)
{
    return {Mathf::Lerp(rect.x, rect.XMax(), normalized.x), Mathf::Lerp(rect.y, rect.YMax(), normalized.y)};
}

Vector2 Rect::PointToNormalized(const Rect& rect, Vector2 point)
{
    return {Mathf::InverseLerp(rect.x, rect.XMax(), point.x),
            Mathf::InverseLerp(rect.y, rect.YMax(), point.y)};
}

std::string Rect::ToString() const
{
    char text[128];
    std::snprintf(text, sizeof text, "(x:%.2f, y:%.2f, width:%.2f, height:%.2f)", static_cast<double>(x),
                  static_cast<double>(y), static_cast<double>(width), static_cast<double>(height));
    return text;
}

std::ostream& operator<<(std::ostream& stream, const Rect& rect) { return stream << rect.ToString(); }

}  // namespace vexa::platform
