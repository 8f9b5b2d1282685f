#include "framework/pools/GamePool.h"

#include <vector>

namespace vexa::game
{
using namespace vexa::platform;

GamePool::GamePool() { SetInflation(PoolInflation::Increment); }

void GamePool::PreFill(int amount)
{
    if (InstanceCount() >= amount) return;
    // With the limit at `amount`, the first take from an empty pool makes every missing object at once;
    // a pool that already holds some hands those out first and then makes the rest.
    SetSize(amount);
    std::vector<GameObject*> taken;
    while (InstanceCount() < amount)
    {
        GameObject* object = GetInstance();
        if (object == nullptr) break;
        taken.push_back(object);
    }
    for (GameObject* object : taken) ReturnInstance(object);
    SetSize(0);
}

void GamePool::Clean()
{
    std::vector<Handle<GameObject>> objects = ObjectsInUse();
    objects.insert(objects.end(), AvailableObjects().begin(), AvailableObjects().end());
    for (const Handle<GameObject>& object : objects)
        if (GameObject* alive = object.Get()) GameObject::Destroy(alive);
    Pool::Clean();
}

}  // namespace vexa::game
