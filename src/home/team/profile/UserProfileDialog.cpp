/*
 * Shows another player's profile with friend buttons and an action panel that starts hidden. Awake
 * hides the panel, stretches the body over its space and hides the content until ShowContent is
 * called from outside. ShowInviteAction and ShowPromotionActions both go through ShowActions,
 * which gives the panel its space back once, guarded by _actionsShown.
 */
#include "home/team/profile/UserProfileDialog.h"

#include "framework/localisation/Translator.h"

namespace vexa::game::home::team
{
namespace
{
// Alpha 0 alone would leave an invisible group that still takes taps, so interaction and raycasts
// are switched with it.
void ShowUserProfileGroup(vexa::platform::CanvasGroup& group, bool shown)
{
    group.SetAlpha(shown ? 1.0f : 0.0f);
    group.SetInteractable(shown);
    group.SetBlocksRaycasts(shown);
}

void MoveTopEdge(vexa::platform::RectTransform& rect, float by)
{
    const vexa::platform::Vector2 offset = rect.OffsetMax();
    // Only the top offset moves; the right offset is set to 0 whatever it was before.
    rect.SetOffsetMax({0.0f, offset.y + by});
}
}  // namespace

void UserProfileDialog::Awake()
{
    if (HasParts())
    {
        const UserProfileParts& parts = Parts();
        const LanguageAsset& texts = Translator::GetTranslation();
        ShowUserProfileGroup(*parts.ContActions, false);
        MoveTopEdge(*parts.ProfileStatsRect, ActionPanelHeight);
        parts.TxtInvite->SetText(texts.label_invite);
        parts.TxtPromote->SetText(texts.label_promote);
        parts.TxtDemote->SetText(texts.label_demote);
        parts.TxtAddFriend->SetText(texts.label_add_friend);
        parts.TxtRemoveFriend->SetText(texts.label_remove_friend);
        parts.TxtPending->SetText(texts.label_pending_friend_request);
        Wire(parts.ProfileStats->OnTeamLogoClick, [this] { OnTeamClick.Invoke(); });
    }
    ViewWithParts::Awake();
    HideContent();
    SetTitle(Translator::GetTranslation().label_user_profile);
}

void UserProfileDialog::SetFriendButtons(bool add, bool remove, bool pending)
{
    const UserProfileParts& parts = Parts();
    parts.BtnAddFriend->GetGameObject().SetActive(add);
    parts.BtnRemoveFriend->GetGameObject().SetActive(remove);
    parts.TxtPending->GetGameObject().SetActive(pending);
}

void UserProfileDialog::SetDemoteLabel(bool kick)
{
    const LanguageAsset& texts = Translator::GetTranslation();
    Parts().TxtDemote->SetText(kick ? texts.label_kick : texts.label_demote);
}

void UserProfileDialog::ShowActions()
{
    // The move is relative, so a second run would push the body down by another 220. The first one
    // exactly undoes the shift made in Awake.
    if (_actionsShown) return;
    _actionsShown = true;
    ShowUserProfileGroup(*Parts().ContActions, true);
    MoveTopEdge(*Parts().ProfileStatsRect, -ActionPanelHeight);
}

void UserProfileDialog::ShowInviteAction()
{
    const UserProfileParts& parts = Parts();
    ShowActions();
    parts.BtnInvite->GetGameObject().SetActive(true);
    parts.BtnPromote->GetGameObject().SetActive(false);
    parts.BtnDemote->GetGameObject().SetActive(false);
}

void UserProfileDialog::ShowPromotionActions(bool promote, bool demote)
{
    // Leaving before ShowActions keeps an empty panel from opening. If just one action is allowed,
    // both buttons appear and the other is disabled.
    if (!promote && !demote) return;
    const UserProfileParts& parts = Parts();
    ShowActions();
    parts.BtnInvite->GetGameObject().SetActive(false);
    parts.BtnPromote->GetGameObject().SetActive(true);
    parts.BtnDemote->GetGameObject().SetActive(true);
    parts.BtnPromote->SetInteractable(promote);
    parts.BtnDemote->SetInteractable(demote);
}

}  // namespace vexa::game::home::team
