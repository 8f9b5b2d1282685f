#pragma once

#include "platform/math/Vector2.h"

#include <iosfwd>
#include <string>

namespace vexa::platform
{

// An axis-aligned rectangle by its lower-left corner and size, y pointing up as in UI space.
struct Rect
{
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;

    constexpr Rect() = default;
    constexpr Rect(float xValue, float yValue, float widthValue, float heightValue)
        : x(xValue)
        , y(yValue)
        , width(widthValue)
        , height(heightValue)
    {
    }
    constexpr Rect(Vector2 position, Vector2 size)
        : Rect(position.x, position.y, size.x, size.y)
    {
    }
    static constexpr Rect MinMaxRect(float xMin, float yMin, float xMax, float yMax)
    {
        return {xMin, yMin, xMax - xMin, yMax - yMin};
    }

    constexpr Vector2 Position() const { return {x, y}; }
    constexpr Vector2 Size() const { return {width, height}; }
    constexpr Vector2 Center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    constexpr Vector2 Min() const { return {XMin(), YMin()}; }
    constexpr Vector2 Max() const { return {XMax(), YMax()}; }
    constexpr float XMin() const { return x; }
    constexpr float YMin() const { return y; }
    constexpr float XMax() const { return x + width; }
    constexpr float YMax() const { return y + height; }

    // Moves the edge and keeps the opposite one.
    constexpr void SetXMin(float value)
    {
        width = XMax() - value;
        x = value;
    }
    constexpr void SetYMin(float value)
    {
        height = YMax() - value;
        y = value;
    }
    constexpr void SetXMax(float value) { width = value - x; }
    constexpr void SetYMax(float value) { height = value - y; }
    constexpr void SetCenter(Vector2 center)
    {
        x = center.x - width * 0.5f;
        y = center.y - height * 0.5f;
    }

    // The lower edges are inside, the upper edges outside, so that tiled rectangles never share a point.
    // With allowInverse a negative width or height counts as the mirrored rectangle.
    bool Contains(Vector2 point, bool allowInverse = false) const;
    // True when the interiors intersect; touching edges do not overlap.
    bool Overlaps(const Rect& other, bool allowInverse = false) const;

    // The point of the rectangle at normalised coordinates (0,0 lower left, 1,1 upper right).
    static Vector2 NormalizedToPoint(const Rect& rect, Vector2 normalized);
    static Vector2 PointToNormalized(const Rect& rect, Vector2 point);

    std::string ToString() const;

    friend constexpr bool operator==(const Rect&, const Rect&) = default;
};

std::ostream& operator<<(std::ostream& stream, const Rect& rect);

}  // namespace vexa::platform
