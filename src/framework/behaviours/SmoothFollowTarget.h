#pragma once

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"

namespace vexa::game
{

// After every frame's updates: takes the target's position at once and turns towards its rotation.
class SmoothFollowTarget : public vexa::platform::Component
{
public:
    // The object followed; set in the scene. Nothing moves without one.
    vexa::platform::Handle<vexa::platform::GameObject> _target;

protected:
    void LateUpdate() override;
};

}  // namespace vexa::game
