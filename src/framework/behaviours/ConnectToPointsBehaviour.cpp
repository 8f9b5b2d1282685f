/*
 * Converts both points into the canvas's space and derives this rectangle's width and horizontal
 * position from the difference of their x values.
 */
#include "framework/behaviours/ConnectToPointsBehaviour.h"

#include "platform/core/Transform.h"

#include <algorithm>
#include <cmath>

namespace vexa::game
{
using namespace vexa::platform;

void ConnectToPointsBehaviour::LateUpdate()
{
    vexa::platform::RectTransform* own = RectTransform();
    const vexa::platform::RectTransform* canvas = _canvas.Get();
    const vexa::platform::RectTransform* left = _leftPoint.Get();
    const vexa::platform::RectTransform* right = _rightPoint.Get();
    if (own == nullptr || canvas == nullptr || left == nullptr || right == nullptr) return;

    const Vector2 pivot = own->Pivot();
    const Vector3 point(pivot.x, pivot.y, 0.0f);
    const Transform& space = canvas->GetTransform();
    const float leftX = space.InverseTransformPoint(left->GetTransform().TransformPoint(point)).x;
    const float rightX = space.InverseTransformPoint(right->GetTransform().TransformPoint(point)).x;
    const float gap = rightX - leftX;
    // A gap of -120.5 gives width 121 and x -120.5, and a gap of 120.5 gives width 121 and x 0:
    // the position takes up the sign that the width drops.
    own->SetSizeWithCurrentAnchors(vexa::platform::RectTransform::Axis::Horizontal, std::ceil(std::abs(gap)));
    own->SetAnchoredPositionX(std::min(gap, 0.0f));
}

}  // namespace vexa::game
