/*
 * Stores the transform at start, then turns it by rate times frame time: 60 degrees a second over
 * 0.5 seconds gives 30.
 */
#include "framework/behaviours/AutoRotate.h"

#include "platform/core/EngineTime.h"

namespace vexa::game
{
using namespace vexa::platform;

void AutoRotate::Start() { _transform = &GetTransform(); }

void AutoRotate::Update()
{
    if (_transform != nullptr)
        _transform->Rotate(_axis, _anglePerSecond * EngineTime::DeltaTime(), Space::Self);
}

}  // namespace vexa::game
