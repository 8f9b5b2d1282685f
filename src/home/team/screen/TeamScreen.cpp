/*
 * Shows one of four pages for the chosen tab and keeps the three tab buttons in step with it. The
 * page and the labels depend on HasTeam, a plain field, so after changing it a caller must run
 * both UpdateLocalization and ShowTabContentForIndex. The current tab is marked through the
 * buttons' interactable state, while locking uses their enabled state, so the two don't overwrite
 * each other.
 */
#include "home/team/screen/TeamScreen.h"

#include "framework/localisation/Translator.h"
#include "platform/core/RectTransform.h"

namespace vexa::game::home::team
{

void TeamScreen::Awake()
{
    if (HasParts())
    {
        const TeamScreenParts& parts = Parts();
        Wire(parts.BtnTeam->OnClick, [this](shell::SelectableButton*) { ShowTabContentForIndex(TeamTab); });
        Wire(parts.BtnSearchOrCreate->OnClick,
             [this](shell::SelectableButton*) { ShowTabContentForIndex(SearchOrCreateTab); });
        Wire(parts.BtnFriends->OnClick,
             [this](shell::SelectableButton*) { ShowTabContentForIndex(FriendsTab); });
        Wire(parts.TeamChat->OnKeyboardVisible, [this](int height) { OnKeyboardVisible(height); });
    }
    ViewWithParts::Awake();
}

std::array<shell::SelectableButton*, 3> TeamScreen::Buttons() const
{
    const TeamScreenParts& parts = Parts();
    // The order must match the tab constants (team 0, search or create 1, friends 2), because the
    // other methods use the array index as the tab index.
    return {parts.BtnTeam.Get(), parts.BtnSearchOrCreate.Get(), parts.BtnFriends.Get()};
}

shell::SelectableButton* TeamScreen::TabButton(std::int32_t tabIndex) const
{
    // Checked before the cast: -1 would otherwise become a huge index, and 3 would read past the
    // array.
    if (tabIndex < 0 || tabIndex > FriendsTab) return nullptr;
    return Buttons()[static_cast<std::size_t>(tabIndex)];
}

void TeamScreen::ShowTabContentForIndex(std::int32_t tabIndex)
{
    _tabIndex = tabIndex;
    const auto buttons = Buttons();
    for (std::size_t index = 0; index < buttons.size(); ++index)
        if (buttons[index] != nullptr)
            buttons[index]->SetInteractable(static_cast<std::int32_t>(index) != tabIndex);
    const TeamScreenParts& parts = Parts();
    GameView* shown = nullptr;
    // The search page serves two tabs: tab 0 for a player without a team and tab 1 for one with a
    // team. An index outside the three tabs leaves nothing shown and hides all four pages.
    if (tabIndex == TeamTab)
        shown = HasTeam ? static_cast<GameView*>(parts.TeamChat.Get()) : parts.TeamSearch.Get();
    else if (tabIndex == SearchOrCreateTab)
        shown = HasTeam ? static_cast<GameView*>(parts.TeamSearch.Get()) : parts.TeamCreation.Get();
    else if (tabIndex == FriendsTab)
        shown = parts.Friends.Get();
    for (GameView* page :
         {static_cast<GameView*>(parts.TeamChat.Get()), static_cast<GameView*>(parts.TeamSearch.Get()),
          static_cast<GameView*>(parts.TeamCreation.Get()), static_cast<GameView*>(parts.Friends.Get())})
        if (page != nullptr && page != shown) page->Hide();
    if (shown != nullptr) shown->Show();
    // Raised last, so listeners find the new tab index and page in place. It also fires when code,
    // not a tap, picks the tab.
    OnTabChange.Invoke(tabIndex);
}

void TeamScreen::HighlightTab(std::int32_t tabIndex)
{
    const auto buttons = Buttons();
    for (std::size_t index = 0; index < buttons.size(); ++index)
    {
        if (buttons[index] == nullptr) continue;
        // No index equals -1, so that value takes the other branch for each button.
        if (static_cast<std::int32_t>(index) == tabIndex)
            buttons[index]->StartHighlighting();
        else
            buttons[index]->StopHighlighting();
    }
}

void TeamScreen::LockToTab(std::int32_t tabIndex)
{
    const auto buttons = Buttons();
    // Only the buttons change here; the page shown stays, and switching it is up to the caller.
    for (std::size_t index = 0; index < buttons.size(); ++index)
        if (buttons[index] != nullptr)
            buttons[index]->SetEnabled(static_cast<std::int32_t>(index) == tabIndex);
}

void TeamScreen::UnlockAllTabs()
{
    for (shell::SelectableButton* button : Buttons())
        if (button != nullptr) button->SetEnabled(true);
}

void TeamScreen::Lock()
{
    Parts().ContPadded->SetActive(false);
    Parts().ContLocked->SetActive(true);
    UpdateLocalization();
}

void TeamScreen::Unlock()
{
    Parts().ContLocked->SetActive(false);
    Parts().ContPadded->SetActive(true);
    UpdateLocalization();
}

void TeamScreen::OnKeyboardVisible(int keyboardHeight)
{
    // The height becomes the vertical position and x is kept: a height of 300 puts the screen at y
    // 300, and 0 puts it back at y 0.
    if (vexa::platform::RectTransform* rect = RectTransform())
        rect->SetAnchoredPosition({rect->AnchoredPosition().x, static_cast<float>(keyboardHeight)});
}

void TeamScreen::UpdateLocalization()
{
    // Lock, Unlock and the mediator call this directly, and it does nothing when the view has no
    // parts.
    if (!HasParts()) return;
    const TeamScreenParts& parts = Parts();
    const LanguageAsset& texts = Translator::GetTranslation();
    parts.BtnTeam->SetLabel(HasTeam ? texts.label_my_team : texts.label_teams);
    parts.BtnSearchOrCreate->SetLabel(HasTeam ? texts.label_other_teams : texts.label_create);
    parts.BtnFriends->SetLabel(texts.label_friends);
    parts.TxtRequirement->SetText(texts.text_requirement_social);
}

}  // namespace vexa::game::home::team
