/*
 * Keeps the points of a line and the colours at its two ends. Point access is checked against the
 * current count, and end colours live only as keys of the gradient, so changing one end reads the
 * other back first.
 */
#include "platform/render/LineRenderer.h"

#include "platform/core/Log.h"

namespace vexa::platform
{

LineRenderer::LineRenderer() = default;

void LineRenderer::SetPosition(std::size_t index, const Vector3& position)
{
    if (index >= _positions.size())
    {
        Log::Error("line renderer: point {} set but the line has {} points", index, _positions.size());
        return;
    }
    _positions[index] = position;
}

Vector3 LineRenderer::GetPosition(std::size_t index) const
{
    return index < _positions.size() ? _positions[index] : Vector3::Zero();
}

void LineRenderer::SetStartColor(const Color& color) { SetEndColors(color, EndColor()); }
void LineRenderer::SetEndColor(const Color& color) { SetEndColors(StartColor(), color); }

// Replaces the whole key lists, so keys between the ends are lost; the gradient's mode stays as it
// was. Alpha needs its own keys because the gradient ignores the alpha of colour keys.
void LineRenderer::SetEndColors(const Color& start, const Color& end)
{
    _gradient.SetKeys({{start, 0.0f}, {end, 1.0f}}, {{start.a, 0.0f}, {end.a, 1.0f}});
}

}  // namespace vexa::platform
