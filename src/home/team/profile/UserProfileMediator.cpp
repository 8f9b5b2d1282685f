/*
 * Runs the dialog for another player's profile, from the request for the data to the actions sent
 * from it. OnRegister takes the player's id from the dialog data, asks for the user info and wires
 * the buttons; the answers come back through OnUserInfo and OnMatchHistory. _userId says whose
 * answer is awaited, and _userInfoVo stays null until it has arrived, which the button handlers
 * check before acting. Team and friend actions end in SendAndClose, while demoting and promoting
 * first pass the cooldown and, for some roles, a confirmation.
 */
#include "home/team/profile/UserProfileMediator.h"

#include "data/MainValueObjects.h"
#include "data/rows/AccountRows.h"
#include "data/rows/CardRows.h"
#include "data/rows/ServerConfigRows.h"
#include "data/rows/TeamRows.h"
#include "framework/NLog.h"
#include "framework/Scenes.h"
#include "framework/localisation/EnumUtils.h"
#include "framework/localisation/Translator.h"
#include "framework/views/OwnerLife.h"
#include "framework/views/StoreRows.h"
#include "home/shell/HomeValueObjects.h"
#include "home/team/members/TeamRoleActions.h"
#include "home/team/menu/ChoseFriendlyRaceTypeMediator.h"
#include "home/team/profile/ProfileRules.h"
#include "platform/ioc/DeclarationRegistry.h"
#include "platform/ioc/Declarations.h"

namespace vexa::game::home::team
{

void UserProfileMediator::OnRegister()
{
    DialogMediator::OnRegister();
    UserProfileDialog* view = View.Get();
    if (view == nullptr) return;
    // Without a dialog manager an empty std::any is passed on, in place of the data the dialog was
    // opened with.
    const std::optional<std::uint32_t> userId = ChoseFriendlyRaceTypeMediator::UserIdOf(
        DialogManager ? DialogManager->RetrieveDataForId(Scenes::UserProfileDialog) : std::any{});
    if (!userId)
    {
        NLog::LogWarning("A player's profile opened without the player; it closes.");
        // Returning here leaves the buttons unwired and _userId unset, so nothing is requested for
        // a profile without a player.
        Close(ModalResult{}, false);
        return;
    }
    // The id is stored before the request goes out because OnUserInfo drops info for any other id,
    // even if the answer came during the dispatch.
    _userId = *userId;
    if (GetUserInfoSignal) GetUserInfoSignal->Dispatch(_userId);
    Listen(view->OnDemote(), &UserProfileMediator::OnDemote);
    Listen(view->OnPromote(), &UserProfileMediator::OnPromote);
    Listen(view->OnInvite(), [this] {
        SendAndClose([this] {
            if (InviteToTeamSignal) InviteToTeamSignal->Dispatch(_userId);
        });
    });
    Listen(view->OnAddFriend(), [this] {
        SendAndClose([this] {
            // Friend requests name the player by tag, unlike the team actions, which use the id.
            // Reading User here relies on the null check in SendAndClose.
            if (AddFriendSignal) AddFriendSignal->Dispatch(_userInfoVo->User->tag);
        });
    });
    Listen(view->OnRemoveFriend(), [this] {
        SendAndClose([this] {
            if (RemoveFriendSignal) RemoveFriendSignal->Dispatch(_userInfoVo->User->tag);
        });
    });
    Listen(view->OnTeamClick, [this] {
        // A tap on the logo before the info has arrived, or for a player without a team, does
        // nothing. The profile is not closed here when the team dialog opens.
        if (_userInfoVo == nullptr || _userInfoVo->Team == nullptr || !DialogManager) return;
        DialogManager->Show({.SceneId = Scenes::TeamProfileDialog,
                             .ContextView = ContextView.Get(),
                             .Data = _userInfoVo->Team->id});
    });
}

bool UserProfileMediator::Active() const
{
    const UserProfileDialog* view = View.Get();
    return view != nullptr && view->GetGameObject().ActiveInHierarchy();
}

void UserProfileMediator::OnUserInfo(const std::shared_ptr<shell::UserInfoVo>& info)
{
    UserProfileDialog* view = View.Get();
    // The info arrives by a signal that can carry another player's data, so only the awaited id is
    // accepted, and only while the view is active.
    if (!Active() || info == nullptr || info->User == nullptr || info->User->id != _userId) return;
    _userInfoVo = info;
    const auto config = RowOf<GeneralConfigEntity>(GameDataModel);
    const std::int32_t xpNeeded =
        info->Progression != nullptr ? ProfileRules::XpNeeded(config.get(), *info->Progression) : 0;
    view->Parts().ProfileStats->SetData(*info, xpNeeded, AssetManager.Get(), false);
    if (info->TeamMemberInfo != nullptr)
        view->SetDemoteLabel(EnumUtils::ToTeamRole(info->TeamMemberInfo->role) < TeamMemberRole::Pro);
    const ProfileRules::FriendButtons friends = ProfileRules::FriendButtonsFor(info->Friends.get());
    view->SetFriendButtons(friends.Add, friends.Remove, friends.Pending);
    // The car viewer gets a car only when the player has an active one.
    if (info->Vehicle != nullptr && ProfileChangeCarSignal) ProfileChangeCarSignal->Dispatch(info->Vehicle);
    view->ShowContent();

    const auto own = RowOf<UserEntity>(AccounModel);
    const auto member = RowOf<TeamMemberEntity>(TeamModel);
    // The content is already shown at this point; a viewer without a team just gets no action
    // panel.
    if (own == nullptr || !own->HasTeam()) return;
    const TeamMemberRole ownRole =
        member != nullptr ? EnumUtils::ToTeamRole(member->role) : TeamMemberRole::None;
    // A missing membership is passed as a null role, which rules out promoting and demoting but
    // not inviting.
    const ProfileRules::TeamActions actions = ProfileRules::TeamActionsFor(
        own->team_id, ownRole, info->User->team_id, info->Friends != nullptr && info->Friends->friends,
        info->TeamMemberInfo != nullptr ? &info->TeamMemberInfo->role : nullptr);
    if (actions.Invite)
        view->ShowInviteAction();
    else
        view->ShowPromotionActions(actions.Promote, actions.Demote);
}

void UserProfileMediator::OnMatchHistory(const std::vector<std::shared_ptr<RaceHistoryEntity>>& races)
{
    UserProfileDialog* view = View.Get();
    // The list has no player id of its own to compare, so it is taken only after the user info was
    // accepted. A list that comes earlier is dropped, not kept for later.
    if (!Active() || _userInfoVo == nullptr) return;
    view->Parts().ProfileStats->SetHistory(AssetManager.Get(), AccounModel.Get(), races, false);
}

// Returns true when the action must stop, after telling the player how many minutes remain. The
// membership checked is the viewer's own row, not that of the player on show. Without a server
// model there is no time to measure against, and the action goes ahead.
bool UserProfileMediator::OnCooldown()
{
    const auto config = RowOf<TeamConfigEntity>(GameDataModel);
    const auto member = RowOf<TeamMemberEntity>(TeamModel);
    if (!ServerModel) return false;
    const std::optional<std::int64_t> minutes = TeamRoleActions::CooldownMinutes(
        member.get(), config != nullptr ? config->promote_demote_cool_down : 0, ServerModel->GetTime());
    if (!minutes) return false;
    if (ShowFloatingInfoSignal)
        ShowFloatingInfoSignal->Dispatch(Translator::Format(
            Translator::GetTranslation().text_team_action_on_cooldown, std::to_string(*minutes)));
    return true;
}

// The null check covers the callbacks too, which read _userInfoVo without checking it again. The
// signal is dispatched before the dialog closes.
void UserProfileMediator::SendAndClose(const std::function<void()>& send)
{
    if (_userInfoVo == nullptr || _userInfoVo->User == nullptr) return;
    send();
    Close(ModalResult{}, false);
}

void UserProfileMediator::Confirm(const std::string& title, const std::string& message,
                                  std::function<void()> onYes)
{
    if (!DialogManager) return;
    const LanguageAsset& texts = Translator::GetTranslation();
    DialogManager->Show({.SceneId = Scenes::ConfirmationDialog,
                         .Data = ConfirmationDialogVo{title, message, Translator::ToUpper(texts.label_ok),
                                                      Translator::ToUpper(texts.label_cancel)},
                         .OnClosed = WhileAlive(this, [onYes = std::move(onYes)](const ModalResult& result) {
                             // The pointer form of any_cast gives null when the result holds no
                             // bool, so closing the dialog without an answer counts as no.
                             const bool* yes = std::any_cast<bool>(&result);
                             if (yes != nullptr && *yes) onYes();
                         })});
}

void UserProfileMediator::OnDemote()
{
    // OnCooldown stands last because it can show a message, which should appear only when there is
    // a member to act on.
    if (_userInfoVo == nullptr || _userInfoVo->TeamMemberInfo == nullptr || OnCooldown()) return;
    const auto send = [this] {
        SendAndClose([this] {
            if (DemoteTeamMemberSignal) DemoteTeamMemberSignal->Dispatch(_userId);
        });
    };
    // The target's current role decides whether to ask first. The same send function serves both
    // ways, so the signal and the closing do not differ.
    if (!TeamRoleActions::DemoteAsks(EnumUtils::ToTeamRole(_userInfoVo->TeamMemberInfo->role)))
    {
        send();
        return;
    }
    const LanguageAsset& texts = Translator::GetTranslation();
    Confirm(texts.label_kick, texts.text_kick_confirmation, send);
}

void UserProfileMediator::OnPromote()
{
    if (_userInfoVo == nullptr || _userInfoVo->TeamMemberInfo == nullptr || OnCooldown()) return;
    const auto send = [this] {
        SendAndClose([this] {
            if (PromoteTeamMemberSignal) PromoteTeamMemberSignal->Dispatch(_userId);
        });
    };
    // Works as in OnDemote, with its own rule for which roles need a confirmation; a refusal sends
    // nothing and leaves the profile open.
    if (!TeamRoleActions::PromoteAsks(EnumUtils::ToTeamRole(_userInfoVo->TeamMemberInfo->role)))
    {
        send();
        return;
    }
    const LanguageAsset& texts = Translator::GetTranslation();
    Confirm(texts.label_promote_new_admin_confirmation, texts.text_promote_new_admin_confirmation, send);
}

}  // namespace vexa::game::home::team

VEXA_IOC_DECLARE("VEXA.Game.Home.Team.View")
{
    using namespace vexa::game::home::team;
    declare.Mediates<UserProfileMediator, UserProfileDialog>();
    // These two bindings bring in the answers; OnRegister wires only the view's own events.
    declare.Listens<&UserProfileMediator::OnUserInfo, vexa::game::home::shell::DeliverUserInfoSignal>();
    declare
        .Listens<&UserProfileMediator::OnMatchHistory, vexa::game::home::shell::DeliverMatchHistorySignal>();
}
