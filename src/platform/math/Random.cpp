/*
 * Gives the whole process one random stream by forwarding each call to a single RandomGenerator
 * under a lock. Every public method passes a small lambda to WithGenerator, which locks the shared
 * state, runs the draw and returns its result by value.
 */
#include "platform/math/Random.h"

#include <mutex>
#include <random>

namespace vexa::platform
{
namespace
{

struct SharedGenerator
{
    std::mutex Mutex;
    RandomGenerator Generator{static_cast<int>(std::random_device{}())};
};

// A function-local static is built on the first call, and the language makes that construction
// thread-safe.
SharedGenerator& Shared()
{
    static SharedGenerator shared;
    return shared;
}

// The lock is held until draw returns. A draw must not call Random again, because std::mutex
// cannot be locked twice by one thread.
template <typename Draw>
auto WithGenerator(Draw draw)
{
    SharedGenerator& shared = Shared();
    const std::lock_guard lock(shared.Mutex);
    return draw(shared.Generator);
}

}  // namespace

void Random::SetSeed(int seed)
{
    WithGenerator([seed](RandomGenerator& generator) { generator.SetSeed(seed); });
}

float Random::Value()
{
    return WithGenerator([](RandomGenerator& generator) { return generator.Value(); });
}

int Random::Range(int min, int max)
{
    return WithGenerator([=](RandomGenerator& generator) { return generator.Range(min, max); });
}

float Random::Range(float min, float max)
{
    return WithGenerator([=](RandomGenerator& generator) { return generator.Range(min, max); });
}

Vector2 Random::InsideUnitCircle()
{
    return WithGenerator([](RandomGenerator& generator) { return generator.InsideUnitCircle(); });
}

Vector3 Random::OnUnitSphere()
{
    return WithGenerator([](RandomGenerator& generator) { return generator.OnUnitSphere(); });
}

Vector3 Random::InsideUnitSphere()
{
    return WithGenerator([](RandomGenerator& generator) { return generator.InsideUnitSphere(); });
}

Quaternion Random::Rotation()
{
    return WithGenerator([](RandomGenerator& generator) { return generator.Rotation(); });
}

}  // namespace vexa::platform
