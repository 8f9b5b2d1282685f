/*
 * Ages the trail's points on each Update, drops expired ones and then samples the object's
 * position. New points go to the back of _points, so the oldest is at the front and expiry can
 * stop at the first young one.
 */
#include "platform/render/TrailRenderer.h"

#include "platform/core/EngineTime.h"
#include "platform/core/Transform.h"

namespace vexa::platform
{

TrailRenderer::TrailRenderer() = default;

void TrailRenderer::AddPosition(const Vector3& position)
{
    if (!_emitting) return;
    if (!_points.empty() && Vector3::Distance(_points.back().position, position) < _minVertexDistance) return;
    _points.push_back({position, 0.0f});
}

std::vector<Vector3> TrailRenderer::Positions() const
{
    std::vector<Vector3> positions;
    positions.reserve(_points.size());
    for (const Point& point : _points) positions.push_back(point.position);
    return positions;
}

void TrailRenderer::Update()
{
    const float delta = EngineTime::DeltaTime();
    for (Point& point : _points) point.age += delta;
    while (!_points.empty() && _points.front().age >= _time) _points.pop_front();
    // Added after the ageing loop, so a new point starts at age 0.
    AddPosition(GetTransform().Position());
}

}  // namespace vexa::platform
