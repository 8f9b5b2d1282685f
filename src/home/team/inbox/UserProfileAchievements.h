#pragma once

#include "framework/views/GameView.h"
#include "framework/views/ViewPart.h"
#include "framework/views/ViewWithParts.h"
#include "home/team/inbox/AchievementFriendInviteItem.h"
#include "home/team/inbox/AchievementSlotItem.h"
#include "platform/core/Object.h"
#include "platform/ui/ScrollRect.h"

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

namespace vexa::game
{
class AchievementSlotEntity;
}

namespace vexa::game::home::team
{

struct UserProfileAchievementsParts
{
    ViewPart<vexa::platform::ScrollRect> ScrollRect;
    // Inactive rows the slots are copied from: the friend-invite achievement's and every other's.
    ViewPart<AchievementSlotItem> RowTemplate;
    ViewPart<AchievementFriendInviteItem> FriendInviteRowTemplate;
};

// The own profile's achievements: one row per slot (at most MaxRows), built once and filed by slot id so
// that a changed slot refreshes its own row.
class UserProfileAchievements : public ViewWithParts<GameView, UserProfileAchievementsParts>
{
public:
    static constexpr float GapY = 20.0f;
    static constexpr std::size_t MaxRows = 100;
    static constexpr std::string_view FriendInviteName = "invite_friends";

    using ViewWithParts::ViewWithParts;

    void SetData(const std::vector<std::shared_ptr<AchievementSlotEntity>>& slots);
    // False when the slot has no row.
    bool UpdateSlot(const std::shared_ptr<AchievementSlotEntity>& slot);
    AchievementSlotItem* RowOf(std::uint32_t slotId) const;
    std::size_t RowCount() const { return _achievementSlotItems.size(); }

protected:
    void Awake() override;

private:
    std::map<std::uint32_t, vexa::platform::Handle<AchievementSlotItem>> _achievementSlotItems;
};

}  // namespace vexa::game::home::team
