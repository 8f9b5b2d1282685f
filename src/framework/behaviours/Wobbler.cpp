/*
 * Writes the local position afresh each frame instead of adding to it, so errors never build up
 * and `offset` stays the centre.
 */
#include "framework/behaviours/Wobbler.h"

#include "platform/core/EngineTime.h"
#include "platform/core/Transform.h"

#include <cmath>

namespace vexa::game
{
using namespace vexa::platform;

void Wobbler::Update()
{
    Transform& transform = GetTransform();
    transform.SetLocalPosition(offset +
                               transform.Up() * (amplitude * std::sin(EngineTime::TimeSinceStart() * speed)));
}

}  // namespace vexa::game
