/*
 * Runs the three tabs of the player's own profile and the badges on two of them. Each tab button
 * leads to SelectTab, which updates the buttons, shows one body and hides the others. The dialog
 * loads no data itself: the mediator pushes messages and counts in, and hears of an opened inbox
 * or a tapped team logo through two events.
 */
#include "home/team/profile/OwnUserProfileDialog.h"

#include "data/rows/AccountRows.h"
#include "framework/localisation/Translator.h"
#include "framework/views/ColorConstants.h"

#include <algorithm>
#include <array>
#include <string>

namespace vexa::game::home::team
{
namespace
{
// Alpha alone would leave an invisible group that still takes taps, so input and raycasts are
// switched together with it.
void ShowOwnProfileGroup(vexa::platform::CanvasGroup& group, bool shown)
{
    group.SetAlpha(shown ? 1.0f : 0.0f);
    group.SetInteractable(shown);
    group.SetBlocksRaycasts(shown);
}

// At zero or below the badge is only hidden and keeps its old label; the next positive count
// overwrites that label before the badge shows again.
void ShowBadge(shell::NotificationBadge& badge, std::int64_t count)
{
    if (count > 0) badge.SetLabel(std::to_string(count));
    ShowOwnProfileGroup(badge.CanvasGroup(), count > 0);
}
}  // namespace

void OwnUserProfileDialog::Awake()
{
    if (HasParts())
    {
        const OwnUserProfileParts& parts = Parts();
        const LanguageAsset& texts = Translator::GetTranslation();
        parts.TxtInfoTab->SetText(texts.label_info);
        parts.TxtInboxTab->SetText(texts.label_inbox);
        parts.TxtAchievementsTab->SetText(texts.label_achievements);
        Wire(parts.BtnInfoTab->OnClick, [this] { SelectTab(0); });
        Wire(parts.BtnInboxTab->OnClick, [this] { SelectTab(1); });
        Wire(parts.BtnAchievementsTab->OnClick, [this] { SelectTab(2); });
        Wire(parts.ProfileStats->OnTeamLogoClick, [this] { OnTeamClick.Invoke(); });
    }
    ViewWithParts::Awake();
    SetTitle(Translator::GetTranslation().label_my_profile);
    // Brings buttons and bodies into line with the info tab from the start. Tab 0 doesn't raise
    // OnOpenInbox.
    if (HasParts()) SelectTab(0);
}

// Tabs are 0 info, 1 inbox, 2 achievements. Any other number hides all three bodies and leaves
// every button enabled.
void OwnUserProfileDialog::SelectTab(std::int32_t tab)
{
    _tab = tab;
    const OwnUserProfileParts& parts = Parts();
    const std::array<std::pair<vexa::platform::Button*, vexa::platform::Text*>, 3> tabs{
        std::pair{parts.BtnInfoTab.Get(), parts.TxtInfoTab.Get()},
        std::pair{parts.BtnInboxTab.Get(), parts.TxtInboxTab.Get()},
        std::pair{parts.BtnAchievementsTab.Get(), parts.TxtAchievementsTab.Get()}};
    for (std::size_t index = 0; index < tabs.size(); ++index)
    {
        const bool selected = static_cast<std::int32_t>(index) == tab;
        // The selected tab's button is disabled, so tapping it again can't raise OnOpenInbox a
        // second time.
        tabs[index].first->SetInteractable(!selected);
        tabs[index].second->SetColor(selected ? ColorConstants::White : ColorConstants::TextCyanBright);
    }
    ShowOwnProfileGroup(*parts.ProfileStatsGroup, tab == 0);
    if (tab == 1)
        parts.ProfileInbox->Show();
    else
        parts.ProfileInbox->Hide();
    if (tab == 2)
        parts.ProfileAchievements->Show();
    else
        parts.ProfileAchievements->Hide();
    // Raised last, when the inbox is already showing. The mediator uses it to report the inbox as
    // opened.
    if (tab == 1) OnOpenInbox.Invoke();
}

void OwnUserProfileDialog::FillInbox(const std::vector<std::shared_ptr<MessageEntity>>& messages)
{
    // Counted afresh from the whole list on each call. An opened message, an unopened one and a
    // null entry give 1; the null still goes on to the inbox list.
    const auto unread = std::count_if(messages.begin(), messages.end(), [](const auto& message) {
        return message != nullptr && !message->opened;
    });
    ShowBadge(*Parts().MessageInboxBadge, unread);
    Parts().ProfileInbox->SetData(messages);
}

void OwnUserProfileDialog::SetAchievementsBadge(std::int32_t fulfilled)
{
    ShowBadge(*Parts().AchievementsBadge, fulfilled);
}

}  // namespace vexa::game::home::team
