#pragma once

#include "platform/math/Vector3.h"
#include "platform/render/Gradient.h"
#include "platform/render/Renderer.h"

#include <deque>
#include <vector>

namespace vexa::platform
{

// A ribbon left behind a moving object: while emitting, every frame adds the object's world position
// (unless closer than MinVertexDistance to the newest point), and each point fades out `Time` seconds
// (scaled) after it was added.
class TrailRenderer : public Renderer
{
public:
    TrailRenderer();

    float Time() const { return _time; }
    void SetTime(float seconds) { _time = seconds; }
    bool Emitting() const { return _emitting; }
    // A trail that does not emit adds no points; the ones it has still fade.
    void SetEmitting(bool emitting) { _emitting = emitting; }
    float MinVertexDistance() const { return _minVertexDistance; }
    void SetMinVertexDistance(float distance) { _minVertexDistance = distance; }

    float WidthMultiplier() const { return _widthMultiplier; }
    void SetWidthMultiplier(float multiplier) { _widthMultiplier = multiplier; }
    float StartWidth() const { return _startWidth; }
    void SetStartWidth(float width) { _startWidth = width; }
    float EndWidth() const { return _endWidth; }
    void SetEndWidth(float width) { _endWidth = width; }
    const Gradient& ColorGradient() const { return _gradient; }
    void SetColorGradient(Gradient gradient) { _gradient = std::move(gradient); }

    // Adds a point unless not emitting or closer than MinVertexDistance to the newest one.
    void AddPosition(const Vector3& position);
    std::vector<Vector3> Positions() const;
    std::size_t PositionCount() const { return _points.size(); }
    // Drops every point, e.g. after a teleport, so that no ribbon joins the old and new place.
    void Clear() { _points.clear(); }

protected:
    void Update() override;

private:
    struct Point
    {
        Vector3 position;
        float age = 0.0f;
    };

    std::deque<Point> _points;
    Gradient _gradient;
    float _time = 5.0f;
    float _minVertexDistance = 0.1f;
    float _widthMultiplier = 1.0f;
    float _startWidth = 1.0f;
    float _endWidth = 1.0f;
    bool _emitting = true;
};

}  // namespace vexa::platform
