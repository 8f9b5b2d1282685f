#pragma once

#include "framework/views/LocalizedGameView.h"
#include "framework/views/ViewPart.h"
#include "framework/views/ViewWithParts.h"
#include "home/shell/SelectableButton.h"
#include "home/team/chat/TeamChatView.h"
#include "home/team/creation/TeamCreationView.h"
#include "home/team/friends/FriendsView.h"
#include "home/team/search/TeamSearchView.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiEvent.h"

#include <array>
#include <cstdint>

namespace vexa::game::home::team
{

struct TeamScreenParts
{
    ViewPart<shell::SelectableButton> BtnFriends;
    ViewPart<shell::SelectableButton> BtnSearchOrCreate;
    ViewPart<shell::SelectableButton> BtnTeam;
    ViewPart<FriendsView> Friends;
    ViewPart<TeamChatView> TeamChat;
    ViewPart<TeamCreationView> TeamCreation;
    ViewPart<TeamSearchView> TeamSearch;
    ViewPart<vexa::platform::GameObject> ContPadded;
    ViewPart<vexa::platform::GameObject> ContLocked;
    ViewPart<vexa::platform::Text> TxtRequirement;
};

// The team screen (scene 9): three tabs over four pages. Tab 0 is the team chat, or the search for a
// player without a team; tab 1 the search of other teams, or the creation; tab 2 the friends. The current
// tab's button is the non-interactable one; a tab can be locked to by disabling the other buttons. Below
// the required level only the locked panel shows.
class TeamScreen : public ViewWithParts<LocalizedGameView, TeamScreenParts>
{
public:
    static constexpr std::int32_t TeamTab = 0;
    static constexpr std::int32_t SearchOrCreateTab = 1;
    static constexpr std::int32_t FriendsTab = 2;

    using ViewWithParts::ViewWithParts;

    vexa::platform::UiEvent<std::int32_t> OnTabChange;

    bool HasTeam = false;

    void ShowTabContentForIndex(std::int32_t tabIndex);
    // −1 stops every highlight.
    void HighlightTab(std::int32_t tabIndex);
    void LockToTab(std::int32_t tabIndex);
    void UnlockAllTabs();
    void Lock();
    void Unlock();
    void OnKeyboardVisible(int keyboardHeight);
    void UpdateLocalization() override;

    std::int32_t TabIndex() const { return _tabIndex; }
    shell::SelectableButton* TabButton(std::int32_t tabIndex) const;

protected:
    void Awake() override;

private:
    std::array<shell::SelectableButton*, 3> Buttons() const;

    std::int32_t _tabIndex = 0;
};

}  // namespace vexa::game::home::team
