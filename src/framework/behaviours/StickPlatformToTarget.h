#pragma once

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"
#include "platform/math/Vector3.h"

namespace vexa::game
{

class DragHandlerRotation;

// Keeps the platform under a car: where the car is, offset by the platform's own position when enabled,
// turned with the car and the drag handler's horizontal turn. Without a target or a handler it stays put.
class StickPlatformToTarget : public vexa::platform::Component
{
public:
    vexa::platform::Handle<DragHandlerRotation> handler;
    vexa::platform::Handle<vexa::platform::GameObject> target;
    vexa::platform::Vector3 origin;

protected:
    void OnEnable() override;
    void LateUpdate() override;
};

}  // namespace vexa::game
