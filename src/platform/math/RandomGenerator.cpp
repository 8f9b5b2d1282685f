#include "platform/math/RandomGenerator.h"

#include "platform/math/Mathf.h"

#include <cmath>

namespace vexa::platform
{

void RandomGenerator::SetSeed(int seed)
{
    // Spreads the seed over the four words; the added index keeps the state away from all zeros,
    // which xorshift could never leave.
    _state[0] = static_cast<std::uint32_t>(seed);
    for (std::uint32_t i = 1; i < 4; ++i)
        _state[i] = 1812433253u * (_state[i - 1] ^ (_state[i - 1] >> 30)) + i;
}

std::uint32_t RandomGenerator::NextUInt32()
{
    std::uint32_t t = _state[0];
    t ^= t << 11;
    t ^= t >> 8;
    _state[0] = _state[1];
    _state[1] = _state[2];
    _state[2] = _state[3];
    _state[3] = _state[3] ^ (_state[3] >> 19) ^ t;
    return _state[3];
}

float RandomGenerator::Value()
{
    // 23 bits divided by their maximum, so that both 0 and 1 can come out.
    return static_cast<float>(NextUInt32() & 0x7FFFFFu) / 8388607.0f;
}

int RandomGenerator::Range(int min, int max)
{
    if (max <= min) return min;
    const auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(max) - min);
    const std::uint64_t offset = (static_cast<std::uint64_t>(NextUInt32()) * span) >> 32;
    return static_cast<int>(static_cast<std::int64_t>(min) + static_cast<std::int64_t>(offset));
}

float RandomGenerator::Range(float min, float max)
{
    const float t = Value();
    // This form hits both ends exactly; the clamp absorbs rounding in between.
    const float value = (1.0f - t) * min + t * max;
    return Mathf::Clamp(value, Mathf::Min(min, max), Mathf::Max(min, max));
}

Vector2 RandomGenerator::InsideUnitCircle()
{
    const float angle = Value() * 2.0f * Mathf::PI;
    const float radius = std::sqrt(Value());
    return {std::cos(angle) * radius, std::sin(angle) * radius};
}

Vector3 RandomGenerator::OnUnitSphere()
{
    const float z = Range(-1.0f, 1.0f);
    const float angle = Value() * 2.0f * Mathf::PI;
    const float ring = std::sqrt(Mathf::Max(0.0f, 1.0f - z * z));
    return {std::cos(angle) * ring, std::sin(angle) * ring, z};
}

Vector3 RandomGenerator::InsideUnitSphere() { return OnUnitSphere() * std::cbrt(Value()); }

Quaternion RandomGenerator::Rotation()
{
    const float u1 = Value();
    const float u2 = Value() * 2.0f * Mathf::PI;
    const float u3 = Value() * 2.0f * Mathf::PI;
    const float a = std::sqrt(1.0f - u1);
    const float b = std::sqrt(u1);
    return Quaternion{a * std::sin(u2), a * std::cos(u2), b * std::sin(u3), b * std::cos(u3)}.Normalized();
}

}  // namespace vexa::platform
