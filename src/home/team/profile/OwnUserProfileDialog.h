#pragma once

#include "app/modals/DialogView.h"
#include "framework/views/ViewPart.h"
#include "framework/views/ViewWithParts.h"
#include "home/shell/NotificationBadge.h"
#include "home/team/inbox/UserProfileAchievements.h"
#include "home/team/inbox/UserProfileInbox.h"
#include "home/team/profile/UserProfileStats.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiEvent.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace vexa::game
{
class MessageEntity;
}

namespace vexa::game::home::team
{

struct OwnUserProfileParts
{
    ViewPart<UserProfileStats> ProfileStats;
    ViewPart<vexa::platform::CanvasGroup> ProfileStatsGroup;
    ViewPart<UserProfileInbox> ProfileInbox;
    ViewPart<UserProfileAchievements> ProfileAchievements;
    ViewPart<shell::NotificationBadge> MessageInboxBadge;
    ViewPart<shell::NotificationBadge> AchievementsBadge;
    ViewPart<vexa::platform::Button> BtnInfoTab;
    ViewPart<vexa::platform::Text> TxtInfoTab;
    ViewPart<vexa::platform::Button> BtnInboxTab;
    ViewPart<vexa::platform::Text> TxtInboxTab;
    ViewPart<vexa::platform::Button> BtnAchievementsTab;
    ViewPart<vexa::platform::Text> TxtAchievementsTab;
};

// The player's own profile (dialog 34): the profile body, the inbox and the achievements on three tabs,
// the inbox and achievements tabs with their unread and collectable counts.
class OwnUserProfileDialog : public ViewWithParts<modals::DialogView, OwnUserProfileParts>
{
public:
    using ViewWithParts::ViewWithParts;

    vexa::platform::UiEvent<> OnOpenInbox;
    vexa::platform::UiEvent<> OnTeamClick;

    void SelectTab(std::int32_t tab);
    // The badge counts the unread messages; the list shows them in the order given.
    void FillInbox(const std::vector<std::shared_ptr<MessageEntity>>& messages);
    void SetAchievementsBadge(std::int32_t fulfilled);
    std::int32_t Tab() const { return _tab; }

protected:
    void Awake() override;

private:
    std::int32_t _tab = 0;
};

}  // namespace vexa::game::home::team
