/*
 * Turns the element a little each frame, scaled by frame time: the default speed gives 40 degrees
 * a second.
 */
#include "framework/behaviours/UIEffect_Rotation.h"

#include "platform/core/EngineTime.h"
#include "platform/core/Transform.h"

namespace vexa::game
{
using namespace vexa::platform;

void UIEffect_Rotation::Update()
{
    GetTransform().Rotate(Vector3(0.0f, 0.0f, 1.0f), speed * 100.0f * EngineTime::DeltaTime(), Space::Self);
}

}  // namespace vexa::game
