#pragma once

#include "data/stores/IEntityModel.h"
#include "data/services/INotificationService.h"
#include "framework/localisation/DateTime.h"

#include <string_view>

namespace vexa::game
{

// The reminder, set when the app leaves the foreground, that normal toolboxes wait in their slots while
// none of them is unlocking.
class MissedUnlockReminder final
{
public:
    static constexpr std::string_view Tag = "notification.missed_unlock";
    static constexpr std::string_view MessageKey = "text_notification_missed_unlock";
    static constexpr TimeSpan Delay = TimeSpan::FromMinutes(5);

    // True when the account holds "normal" slots, one of them "locked" and none "unlocking".
    static bool IsDue(const IEntityModel& account);
    // Cancels the pending reminder, then schedules it again when it is due; `title` is the app's name.
    static void Refresh(const IEntityModel& account, INotificationService& notifications,
                        std::string_view title);
};

}  // namespace vexa::game
