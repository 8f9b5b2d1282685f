/*
 * Copies a template out of the table, places the copy at the origin and logs how long that took.
 */
#include "developer/SpawnTable.h"

#include "platform/core/Log.h"
#include "platform/core/Transform.h"

#include <chrono>

namespace vexa::game::developer
{
using namespace vexa::platform;

namespace
{
// The steady clock never runs backwards, so a change of system time cannot distort a measurement.
double SecondsSince(std::chrono::steady_clock::time_point start)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}
}  // namespace

GameObject* SpawnTable::Spawn(std::size_t index)
{
    // The bounds test comes first, so items[index] is not read for an index of size() or more.
    if (index >= items.size() || !items[index].prefab) return nullptr;
    const GameObject& original = *items[index].prefab;
    const auto start = std::chrono::steady_clock::now();
    GameObject* spawned = GameObject::Instantiate(original);
    spawned->GetTransform().SetPositionAndRotation(Vector3::Zero(), Quaternion::Identity());
    // The time covers both the copying and the placing.
    Log::Info("{} : {}", original.Name(), SecondsSince(start));
    return spawned;
}

void SpawnTable::PrewarmAll()
{
    const auto start = std::chrono::steady_clock::now();
    Log::Info("WarmupAllShaders : {}", SecondsSince(start));
}

}  // namespace vexa::game::developer
