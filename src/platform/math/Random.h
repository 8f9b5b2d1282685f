#pragma once

#include "platform/math/Quaternion.h"
#include "platform/math/RandomGenerator.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"

namespace vexa::platform
{

// The process-wide generator, seeded from the system at first use; SetSeed makes a run repeatable.
// Safe to call from any thread. Code that needs its own repeatable stream holds a RandomGenerator.
class Random
{
public:
    Random() = delete;

    static void SetSeed(int seed);
    // Uniform in [0, 1], both ends included.
    static float Value();
    // Uniform in [min, max): max is excluded; returns min when max <= min.
    static int Range(int min, int max);
    // Uniform between min and max, both included.
    static float Range(float min, float max);
    static Vector2 InsideUnitCircle();
    static Vector3 OnUnitSphere();
    static Vector3 InsideUnitSphere();
    static Quaternion Rotation();
};

}  // namespace vexa::platform
