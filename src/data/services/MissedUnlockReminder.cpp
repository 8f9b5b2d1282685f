/*
 * Decides from the account's toolbox slots whether a reminder is due, and replaces the pending one
 * to match.
 */
#include "data/services/MissedUnlockReminder.h"

#include "data/rows/ToolboxQuestRows.h"
#include "framework/localisation/Translator.h"

namespace vexa::game
{

bool MissedUnlockReminder::IsDue(const IEntityModel& account)
{
    bool anyLocked = false;
    for (const auto& slot : account.Entities().OfType<ToolboxSlotEntity>())
    {
        if (slot->type != ToolboxSlotEntity::NormalSlotType) continue;
        // One box already on its way: the player has not missed anything.
        if (slot->state == ToolboxSlotEntity::UnlockingState) return false;
        // Not returned at once, because a later slot may be unlocking: locked then unlocking gives
        // false, as does the reverse order.
        if (slot->state == ToolboxSlotEntity::LockedState) anyLocked = true;
    }
    return anyLocked;
}

void MissedUnlockReminder::Refresh(const IEntityModel& account, INotificationService& notifications,
                                   std::string_view title)
{
    // Cancelled unconditionally, so an earlier reminder does not outlast its reason.
    notifications.CancelLocalNotification(Tag);
    if (IsDue(account))
        notifications.ScheduleLocalNotification(title, Translator::GetTranslation(MessageKey), Tag, Delay);
}

}  // namespace vexa::game
