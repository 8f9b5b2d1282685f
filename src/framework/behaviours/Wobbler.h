#pragma once

#include "platform/core/Component.h"
#include "platform/math/Vector3.h"

namespace vexa::game
{

// Bobs its object along its world up vector around `offset`, as a sine of the time since start.
class Wobbler : public vexa::platform::Component
{
public:
    float speed = 10.0f;
    float amplitude = 1.0f;
    vexa::platform::Vector3 offset;

protected:
    void Update() override;
};

}  // namespace vexa::game
