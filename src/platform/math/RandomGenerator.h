#pragma once

#include "platform/math/Quaternion.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"

#include <array>
#include <cstdint>

namespace vexa::platform
{

// A small seedable xorshift128 generator: the same seed gives the same sequence on every platform.
// Not for secrets. One instance is not safe to share between threads.
class RandomGenerator
{
public:
    explicit RandomGenerator(int seed = 0) { SetSeed(seed); }

    void SetSeed(int seed);

    std::uint32_t NextUInt32();
    // Uniform in [0, 1], both ends included.
    float Value();
    // Uniform in [min, max): max is excluded; returns min when max <= min.
    int Range(int min, int max);
    // Uniform between min and max, both included.
    float Range(float min, float max);
    // A point inside the circle of radius 1, uniform over its area.
    Vector2 InsideUnitCircle();
    // A point on the sphere of radius 1, uniform over its surface.
    Vector3 OnUnitSphere();
    // A point inside the ball of radius 1, uniform over its volume.
    Vector3 InsideUnitSphere();
    // A rotation uniform over all rotations.
    Quaternion Rotation();

    friend bool operator==(const RandomGenerator&, const RandomGenerator&) = default;

private:
    std::array<std::uint32_t, 4> _state{};
};

}  // namespace vexa::platform
