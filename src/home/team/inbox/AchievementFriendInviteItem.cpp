/*
 * Extends the achievement row's SetData with the translated invite label, which is written even
 * when the slot is null.
 */
#include "home/team/inbox/AchievementFriendInviteItem.h"

#include "framework/localisation/Translator.h"

namespace vexa::game::home::team
{

void AchievementFriendInviteItem::SetData(std::shared_ptr<AchievementSlotEntity> slot)
{
    AchievementSlotItem::SetData(std::move(slot));
    Parts().TxtInviteFriendButtonLabel->SetText(Translator::GetTranslation().label_invite);
}

}  // namespace vexa::game::home::team
