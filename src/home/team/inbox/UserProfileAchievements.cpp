/*
 * Fills a scroll list with one row per achievement slot, stacked downward, and files the rows by
 * slot id. SetData builds the rows from one of two templates; UpdateSlot later finds a row through
 * RowOf and refills it in place, leaving the layout alone.
 */
#include "home/team/inbox/UserProfileAchievements.h"

#include "data/rows/AccountRows.h"
#include "platform/core/GameObject.h"
#include "platform/core/RectTransform.h"

namespace vexa::game::home::team
{

void UserProfileAchievements::Awake()
{
    if (HasParts())
    {
        Parts().RowTemplate->GetGameObject().SetActive(false);
        Parts().FriendInviteRowTemplate->GetGameObject().SetActive(false);
    }
    ViewWithParts::Awake();
}

void UserProfileAchievements::SetData(const std::vector<std::shared_ptr<AchievementSlotEntity>>& slots)
{
    const UserProfileAchievementsParts& parts = Parts();
    vexa::platform::RectTransform* content = parts.ScrollRect->Content();
    if (content == nullptr) return;
    float y = 0.0f;
    std::size_t made = 0;
    for (const auto& slot : slots)
    {
        // A repeated id gets no second row, and skipped slots do not count towards MaxRows.
        if (slot == nullptr || _achievementSlotItems.count(slot->id) > 0) continue;
        if (made == MaxRows) break;
        const bool invite = slot->v_achievement != nullptr && slot->v_achievement->name == FriendInviteName;
        vexa::platform::GameObject& source =
            invite ? parts.FriendInviteRowTemplate->GetGameObject() : parts.RowTemplate->GetGameObject();
        vexa::platform::GameObject* object =
            vexa::platform::GameObject::Instantiate(source, &content->GetGameObject());
        object->SetActive(true);
        // Both templates must carry a component found as AchievementSlotItem, since invite rows
        // are filled and filed through that type too.
        auto* row = object->GetComponent<AchievementSlotItem>();
        _achievementSlotItems[slot->id] = row;
        row->SetData(slot);
        if (vexa::platform::RectTransform* rect = row->RectTransform())
        {
            rect->SetAnchoredPosition({0.0f, y});
            y -= rect->Height() + GapY;
        }
        ++made;
    }
    // Two rows 100 high sit at 0 and -120 and leave y at -240, so the content becomes 260 high;
    // with no rows it is 20.
    content->SetSizeWithCurrentAnchors(vexa::platform::RectTransform::Axis::Vertical, GapY - y);
}

bool UserProfileAchievements::UpdateSlot(const std::shared_ptr<AchievementSlotEntity>& slot)
{
    // A null slot and one without a row, such as a slot beyond MaxRows, both end in false.
    AchievementSlotItem* row = slot != nullptr ? RowOf(slot->id) : nullptr;
    if (row == nullptr) return false;
    row->SetData(slot);
    return true;
}

AchievementSlotItem* UserProfileAchievements::RowOf(std::uint32_t slotId) const
{
    const auto found = _achievementSlotItems.find(slotId);
    return found != _achievementSlotItems.end() ? found->second.Get() : nullptr;
}

}  // namespace vexa::game::home::team
