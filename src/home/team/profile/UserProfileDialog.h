#pragma once

#include "app/modals/DialogView.h"
#include "framework/views/ViewPart.h"
#include "framework/views/ViewWithParts.h"
#include "home/team/profile/UserProfileStats.h"
#include "platform/core/RectTransform.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiEvent.h"

namespace vexa::game::home::team
{

struct UserProfileParts
{
    ViewPart<UserProfileStats> ProfileStats;
    // The body's rectangle, whose top edge makes room for the action panel.
    ViewPart<vexa::platform::RectTransform> ProfileStatsRect;
    ViewPart<vexa::platform::CanvasGroup> ContActions;
    ViewPart<vexa::platform::Button> BtnDemote;
    ViewPart<vexa::platform::Text> TxtDemote;
    ViewPart<vexa::platform::Button> BtnInvite;
    ViewPart<vexa::platform::Text> TxtInvite;
    ViewPart<vexa::platform::Button> BtnPromote;
    ViewPart<vexa::platform::Text> TxtPromote;
    ViewPart<vexa::platform::Button> BtnAddFriend;
    ViewPart<vexa::platform::Text> TxtAddFriend;
    ViewPart<vexa::platform::Button> BtnRemoveFriend;
    ViewPart<vexa::platform::Text> TxtRemoveFriend;
    ViewPart<vexa::platform::Text> TxtPending;
};

// Another player's profile (dialog 49): the profile body, the friend buttons and, by both players' teams
// and roles, an action panel with the invite or the promote and demote actions.
class UserProfileDialog : public ViewWithParts<modals::DialogView, UserProfileParts>
{
public:
    static constexpr float ActionPanelHeight = 220.0f;

    using ViewWithParts::ViewWithParts;

    vexa::platform::UiEvent<> OnTeamClick;
    vexa::platform::UiEvent<>& OnDemote() { return Parts().BtnDemote->OnClick; }
    vexa::platform::UiEvent<>& OnInvite() { return Parts().BtnInvite->OnClick; }
    vexa::platform::UiEvent<>& OnPromote() { return Parts().BtnPromote->OnClick; }
    vexa::platform::UiEvent<>& OnAddFriend() { return Parts().BtnAddFriend->OnClick; }
    vexa::platform::UiEvent<>& OnRemoveFriend() { return Parts().BtnRemoveFriend->OnClick; }

    void SetFriendButtons(bool add, bool remove, bool pending);
    void ShowInviteAction();
    // Nothing changes when neither is allowed.
    void ShowPromotionActions(bool promote, bool demote);
    void SetDemoteLabel(bool kick);
    bool ActionsShown() const { return _actionsShown; }

protected:
    void Awake() override;

private:
    void ShowActions();

    bool _actionsShown = false;
};

}  // namespace vexa::game::home::team
