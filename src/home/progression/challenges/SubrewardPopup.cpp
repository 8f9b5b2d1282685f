/*
 * Moves the popup to the x of the tapped icon and fills its container with one reward item. The
 * mediator calls SetData as it registers.
 */
#include "home/progression/challenges/SubrewardPopup.h"

#include "framework/views/ItemView.h"
#include "platform/core/Transform.h"

namespace vexa::game::home::progression
{

void SubrewardPopup::SetData(const vexa::platform::Vector3& contextPosition,
                             std::shared_ptr<ChallengeRewardSlotEntity> entry,
                             const vexa::platform::GameObject* rewardItem)
{
    vexa::platform::Transform& transform = GetGameObject().GetTransform();
    vexa::platform::Vector3 position = transform.Position();
    // Only x changes: a popup at (10, 40, 0) with a context at (300, 90, 0) ends at (300, 40, 0).
    position.x = contextPosition.x;
    transform.SetPosition(position);
    if (rewardItem == nullptr) return;
    vexa::platform::GameObject* item =
        vexa::platform::GameObject::Instantiate(*rewardItem, Parts().CntContainer.Get());
    item->SetActive(true);
    // An item without this view component is still shown, but receives no entry.
    if (auto* view = item->GetComponent<ItemView<std::shared_ptr<ChallengeRewardSlotEntity>>>())
        view->Init(std::move(entry));
}

}  // namespace vexa::game::home::progression
