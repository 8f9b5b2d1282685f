#pragma once

#include "platform/core/Component.h"
#include "platform/core/Transform.h"
#include "platform/math/Vector3.h"

namespace vexa::game
{

// Turns its object about its own `_axis` at a steady rate.
class AutoRotate : public vexa::platform::Component
{
public:
    vexa::platform::Vector3 _axis{0.0f, 0.0f, 1.0f};
    // Degrees a second.
    float _anglePerSecond = 60.0f;

protected:
    void Start() override;
    void Update() override;

private:
    // The transform of this component's own object, which outlives the component.
    vexa::platform::Transform* _transform = nullptr;
};

}  // namespace vexa::game
