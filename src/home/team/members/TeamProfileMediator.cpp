/*
 * Drives the team profile dialog from the team id its opener passed. Registration reads the id and
 * connects the buttons, each showing requests the team once, and OnTeamInfo fills the view when
 * the matching delivery arrives. The delivered team is kept, because joining needs its type and
 * id. Leaving goes through a confirmation first, and the other actions open further dialogs.
 */
#include "home/team/members/TeamProfileMediator.h"

#include "data/rows/AccountRows.h"
#include "data/rows/ServerConfigRows.h"
#include "data/rows/TeamRows.h"
#include "framework/GameEnums.h"
#include "framework/NLog.h"
#include "framework/Scenes.h"
#include "framework/TeamMemberRules.h"
#include "framework/localisation/EnumUtils.h"
#include "framework/localisation/Translator.h"
#include "framework/views/OwnerLife.h"
#include "framework/views/StoreRows.h"
#include "home/team/menu/ChoseFriendlyRaceTypeMediator.h"
#include "platform/ioc/DeclarationRegistry.h"
#include "platform/ioc/Declarations.h"

namespace vexa::game::home::team
{

// Join needs a player without a team, for whom ownTeamId is 0. Own team 0 viewing team 7 gives
// Join, own team 5 viewing 7 gives None, and own team 7 viewing 7 gives Leave or Admin.
ProfileEditState TeamProfileMediator::EditStateFor(std::uint32_t ownTeamId, std::uint32_t teamId,
                                                   const TeamMemberEntity* ownMember)
{
    if (ownTeamId != teamId) return ownTeamId == 0 ? ProfileEditState::Join : ProfileEditState::None;
    // Without a member row the role is unknown, so the player may leave but not edit.
    return ownMember != nullptr && TeamMemberRules::CanEditTeam(EnumUtils::ToTeamRole(ownMember->role))
               ? ProfileEditState::Admin
               : ProfileEditState::Leave;
}

void TeamProfileMediator::OnRegister()
{
    DialogMediator::OnRegister();
    TeamProfileDialog* view = View.Get();
    if (view == nullptr) return;
    // The opener's data is looked up by this dialog's scene id; the helper only extracts the
    // number, here a team id.
    const std::optional<std::uint32_t> teamId = ChoseFriendlyRaceTypeMediator::UserIdOf(
        DialogManager ? DialogManager->RetrieveDataForId(Scenes::TeamProfileDialog) : std::any{});
    // Without an id there is nothing to request and the content would stay hidden, so the dialog
    // closes.
    if (!teamId)
    {
        NLog::LogWarning("A team's profile opened without the team; it closes.");
        Close(ModalResult{}, false);
        return;
    }
    _teamId = *teamId;
    TeamInfoView& info = view->InfoView();
    Listen(info.OnEdit(), [this] {
        if (DialogManager)
            DialogManager->Show({.SceneId = Scenes::EditTeamProfileDialog, .ContextView = ContextView.Get()});
    });
    Listen(info.OnJoin(), &TeamProfileMediator::OnJoin);
    Listen(info.OnLeave(), &TeamProfileMediator::OnLeave);
    Listen(info.OnDetailedList(), &TeamProfileMediator::OnDetailedList);
    Listen(info.OnMemberClick, &TeamProfileMediator::OnMemberClick);
    // The dialog may already be active by now, and enabling before _teamId was set requests
    // nothing. This call makes up for that, and _askedWhileEnabled keeps it to one request per
    // showing.
    if (View.Get() != nullptr && View->GetGameObject().ActiveInHierarchy()) OnEnabled();
}

void TeamProfileMediator::OnEnabled()
{
    DialogMediator::OnEnabled();
    // Each showing asks anew: a dialog above (a member's profile, the edit form) may have changed the team.
    if (_teamId != 0 && !_askedWhileEnabled && GetTeamInfoSignal)
    {
        // Raised before the dispatch, so that another OnEnabled during the same showing does not
        // ask twice.
        _askedWhileEnabled = true;
        GetTeamInfoSignal->Dispatch(_teamId);
    }
}

void TeamProfileMediator::OnDisabled()
{
    DialogMediator::OnDisabled();
    // Lets the next showing request the team again.
    _askedWhileEnabled = false;
}

void TeamProfileMediator::OnTeamInfo(const std::shared_ptr<TeamEntity>& team,
                                     const std::shared_ptr<TeamTokensToolboxEntity>&,
                                     const std::shared_ptr<WeeklyTeamDonationsEntity>& donations,
                                     const std::vector<std::shared_ptr<ResultTeamMemberInfoEntity>>& members)
{
    TeamProfileDialog* view = View.Get();
    // Only the team this dialog asked for, and only while it is the one on top.
    if (view == nullptr || !view->GetGameObject().ActiveInHierarchy() || team == nullptr ||
        team->id != _teamId)
        return;
    // OnJoin works from this copy of the pointer and does nothing until it is set.
    _team = team;
    const auto user = RowOf<UserEntity>(AccountModel);
    const auto member = RowOf<TeamMemberEntity>(TeamModel);
    const auto config = RowOf<TeamConfigEntity>(GameDataModel);
    // A missing user row counts as team 0, which gives Join for a team with a nonzero id.
    const ProfileEditState state = EditStateFor(user != nullptr ? user->team_id : 0, team->id, member.get());
    TeamInfoView& info = view->InfoView();
    // Donations and the config are optional and fall back to 0. SetData comes before SetMembers,
    // which sizes the scroll content from the details laid out here.
    info.SetData(*team, donations != nullptr ? donations->donations : 0,
                 config != nullptr ? config->max_members : 0, state, AssetManager.Get());
    info.SetMembers(user != nullptr ? user->id : 0, members);
    view->ShowContent();
}

void TeamProfileMediator::OnJoin()
{
    if (_team == nullptr) return;
    // A team that takes members on request gets a join request; for the other types the player
    // joins directly. The dialog closes in both cases without waiting for an answer.
    if (EnumUtils::ToTeamType(_team->type) == TeamType::Request_Only)
    {
        if (SendJoinRequestSignal) SendJoinRequestSignal->Dispatch(_team->id);
    }
    else if (JoinTeamSignal)
        JoinTeamSignal->Dispatch(_team->id);
    Close(ModalResult{}, false);
}

void TeamProfileMediator::OnLeave()
{
    // Nothing is sent until the player confirms, since the signal is dispatched only in the
    // callback below.
    if (!DialogManager) return;
    const LanguageAsset& texts = Translator::GetTranslation();
    DialogManager->Show(
        {.SceneId = Scenes::ConfirmationDialog,
         .Data = ConfirmationDialogVo{texts.label_leave_team, texts.text_leave_team_confirmation,
                                      Translator::ToUpper(texts.label_ok),
                                      Translator::ToUpper(texts.label_cancel)},
         .OnClosed = WhileAlive(this, [this](const ModalResult& result) {
             // The pointer form of any_cast gives null instead of throwing when the result holds
             // no bool, so closing the confirmation without an answer counts as no.
             const bool* yes = std::any_cast<bool>(&result);
             if (yes == nullptr || !*yes) return;
             if (LeaveTeamSignal) LeaveTeamSignal->Dispatch();
             Close(ModalResult{}, false);
         })});
}

void TeamProfileMediator::OnDetailedList()
{
    if (!DialogManager) return;
    // Must be written before Show, because the mediator of the member list reads the id while it
    // registers.
    if (DetailedTeamModalVo) DetailedTeamModalVo->Data = _teamId;
    DialogManager->Show({.SceneId = Scenes::TeamDetailedMemberListDialog, .ContextView = ContextView.Get()});
}

void TeamProfileMediator::OnMemberClick(std::uint32_t userId)
{
    if (!DialogManager) return;
    const auto user = RowOf<UserEntity>(AccountModel);
    // The player's own entry opens the own profile, which needs no id; other members are passed on
    // by id.
    if (user != nullptr && user->id == userId)
        DialogManager->Show({.SceneId = Scenes::OwnUserProfileDialog, .ContextView = ContextView.Get()});
    else
        DialogManager->Show(
            {.SceneId = Scenes::UserProfileDialog, .ContextView = ContextView.Get(), .Data = userId});
}

}  // namespace vexa::game::home::team

VEXA_IOC_DECLARE("VEXA.Game.Home.Team.View")
{
    using namespace vexa::game::home::team;
    declare.Mediates<TeamProfileMediator, TeamProfileDialog>();
    declare.Listens<&TeamProfileMediator::OnTeamInfo, vexa::game::home::shell::DeliverTeamInfoSignal>();
}
