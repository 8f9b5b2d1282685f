#include "framework/pools/UiPool.h"

#include <algorithm>

namespace vexa::game
{
using namespace vexa::platform;

GameObject* UiPool::GetInstance()
{
    GameObject* instance = Pool::GetInstance();
    if (instance != nullptr) instance->SetActive(true);
    return instance;
}

void UiPool::ReturnInstance(GameObject* instance)
{
    const auto& lent = ObjectsInUse();
    const bool ours = instance != nullptr &&
                      std::any_of(lent.begin(), lent.end(),
                                  [&](const Handle<GameObject>& object) { return object == instance; });
    Pool::ReturnInstance(instance);
    if (!ours) return;
    instance->SetActive(false);
    // Local values kept: the tile comes back out with the placement it had in its list.
    if (GameObject* parking = ContextView.Get()) instance->SetParent(parking, false);
}

}  // namespace vexa::game
