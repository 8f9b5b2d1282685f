/*
 * Adds an invite button to the achievement row by putting a second set of parts on top of the base
 * row's own. SetData refills the base row first and then the button's label.
 */
#pragma once

#include "framework/views/ViewPart.h"
#include "framework/views/ViewWithParts.h"
#include "home/team/inbox/AchievementSlotItem.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiEvent.h"

namespace vexa::game::home::team
{

struct AchievementFriendInviteParts
{
    ViewPart<vexa::platform::Button> BtnInviteFriend;
    ViewPart<vexa::platform::Text> TxtInviteFriendButtonLabel;
};

// The friend-invite achievement's row: an achievement row with a button that invites friends.
class AchievementFriendInviteItem : public ViewWithParts<AchievementSlotItem, AchievementFriendInviteParts>
{
public:
    AchievementFriendInviteItem(AchievementSlotItemParts slot, AchievementFriendInviteParts invite)
        : ViewWithParts(std::move(invite), std::move(slot))
    {
    }
    AchievementFriendInviteItem(const AchievementFriendInviteItem&) = default;

    // Hands out the button's own event by reference, so a listener is attached to the button
    // itself; the parts must be present.
    vexa::platform::UiEvent<>& OnFriendInvite() { return Parts().BtnInviteFriend->OnClick; }

    void SetData(std::shared_ptr<AchievementSlotEntity> slot) override;
};

}  // namespace vexa::game::home::team
