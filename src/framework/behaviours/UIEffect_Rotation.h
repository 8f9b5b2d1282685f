#pragma once

#include "platform/core/Component.h"

namespace vexa::game
{

// Spins a UI element about its forward axis: `speed` × 100 degrees a second.
class UIEffect_Rotation : public vexa::platform::Component
{
public:
    float speed = 0.4f;

protected:
    void Update() override;
};

}  // namespace vexa::game
