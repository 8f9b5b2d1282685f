/*
 * Looks up the icon template for a reward's type and sub-type, copies it into the holder and hands
 * the copy its reward.
 */
#include "home/progression/quests/QuestRewardIcon.h"

#include "framework/NLog.h"
#include "framework/views/ItemView.h"
#include "platform/core/Transform.h"

namespace vexa::game::home::progression
{

vexa::platform::GameObject* QuestRewardIcon::Create(const IAssetManager* assets, std::string_view type,
                                                    std::string_view subType,
                                                    vexa::platform::GameObject& holder,
                                                    std::shared_ptr<QuestRewardEntity> reward)
{
    const vexa::platform::GameObject* icon =
        assets != nullptr ? assets->GetQuestRewardIcon(type, subType) : nullptr;
    // A missing asset manager and a missing template end alike, with a warning and null, so
    // callers have to check the result. The holder is still untouched at this point.
    if (icon == nullptr)
    {
        NLog::LogWarningFormat("No quest reward icon for {0} {1}: the icon is left out", type, subType);
        return nullptr;
    }
    vexa::platform::GameObject* copy = vexa::platform::GameObject::Instantiate(*icon, &holder);
    // The copy is shown at its holder's scale, whatever scale the template was saved with.
    copy->GetTransform().SetLocalScale({1.0f, 1.0f, 1.0f});
    copy->SetActive(true);
    // An icon without such an item view is still shown; it just receives no reward.
    if (auto* item = copy->GetComponent<ItemView<std::shared_ptr<QuestRewardEntity>>>())
        item->Init(std::move(reward));
    return copy;
}

}  // namespace vexa::game::home::progression
