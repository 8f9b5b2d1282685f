#pragma once

#include "framework/views/CachedBehaviour.h"
#include "platform/math/Vector3.h"

namespace vexa::game
{

// Drifts its object from one random point to the next inside a sphere around where it started, one leg
// every `_timeInterval` seconds, eased in and out.
class NoiseController : public CachedBehaviour
{
public:
    float _radius = 1.0f;
    float _timeInterval = 1.0f;
    // Captured at start; later moves by others do not shift it.
    vexa::platform::Vector3 _center;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void Move();
};

}  // namespace vexa::game
