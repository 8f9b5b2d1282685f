#pragma once

#include "framework/views/UiBehaviour.h"
#include "platform/core/Object.h"
#include "platform/core/RectTransform.h"

namespace vexa::game
{

// Stretches its UI rectangle over the horizontal gap between two other rectangles, measured in the
// canvas's space after every frame's updates; the width stays positive whichever point is further left.
class ConnectToPointsBehaviour : public UiBehaviour
{
public:
    // Set in the scene; nothing changes while one is missing.
    vexa::platform::Handle<vexa::platform::RectTransform> _canvas;
    vexa::platform::Handle<vexa::platform::RectTransform> _leftPoint;
    vexa::platform::Handle<vexa::platform::RectTransform> _rightPoint;

protected:
    void LateUpdate() override;
};

}  // namespace vexa::game
