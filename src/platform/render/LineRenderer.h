#pragma once

#include "platform/math/Color.h"
#include "platform/math/Vector3.h"
#include "platform/render/Gradient.h"
#include "platform/render/Renderer.h"

#include <vector>

namespace vexa::platform
{

// A polyline through explicit points, with a width and a colour gradient along its length.
class LineRenderer : public Renderer
{
public:
    LineRenderer();

    std::size_t PositionCount() const { return _positions.size(); }
    // Growing adds points at the origin.
    void SetPositionCount(std::size_t count) { _positions.resize(count); }
    // Out-of-range indices are logged and ignored (reads give the origin).
    void SetPosition(std::size_t index, const Vector3& position);
    Vector3 GetPosition(std::size_t index) const;
    const std::vector<Vector3>& Positions() const { return _positions; }
    void SetPositions(std::vector<Vector3> positions) { _positions = std::move(positions); }

    bool UseWorldSpace() const { return _useWorldSpace; }
    void SetUseWorldSpace(bool world) { _useWorldSpace = world; }
    bool Loop() const { return _loop; }
    void SetLoop(bool loop) { _loop = loop; }

    float WidthMultiplier() const { return _widthMultiplier; }
    void SetWidthMultiplier(float multiplier) { _widthMultiplier = multiplier; }
    float StartWidth() const { return _startWidth; }
    void SetStartWidth(float width) { _startWidth = width; }
    float EndWidth() const { return _endWidth; }
    void SetEndWidth(float width) { _endWidth = width; }

    const Gradient& ColorGradient() const { return _gradient; }
    void SetColorGradient(Gradient gradient) { _gradient = std::move(gradient); }
    // The gradient at the line's ends. Setting one makes the gradient a two-key blend from start to end.
    Color StartColor() const { return _gradient.Evaluate(0.0f); }
    void SetStartColor(const Color& color);
    Color EndColor() const { return _gradient.Evaluate(1.0f); }
    void SetEndColor(const Color& color);

private:
    void SetEndColors(const Color& start, const Color& end);

    std::vector<Vector3> _positions;
    Gradient _gradient;
    float _widthMultiplier = 1.0f;
    float _startWidth = 1.0f;
    float _endWidth = 1.0f;
    bool _useWorldSpace = true;
    bool _loop = false;
};

}  // namespace vexa::platform
