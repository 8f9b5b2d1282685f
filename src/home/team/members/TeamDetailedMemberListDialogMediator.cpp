/*
 * Runs the members' performance dialog between its view and the shared signals. On registration it
 * takes the team id the opener left in the modal value object and dispatches a request for it. The
 * answer comes back separately through OnPerformance, bound in the declaration block at the end,
 * and is drawn together with the player's own rows. Team member notifications remove leavers from
 * the list, and taps on a member open a profile.
 */
#include "home/team/members/TeamDetailedMemberListDialogMediator.h"

#include "data/rows/AccountRows.h"
#include "data/rows/HomeShellRows.h"
#include "data/rows/TeamRows.h"
#include "framework/NLog.h"
#include "framework/Scenes.h"
#include "framework/views/StoreRows.h"
#include "home/team/menu/ChoseFriendlyRaceTypeMediator.h"
#include "platform/ioc/DeclarationRegistry.h"
#include "platform/ioc/Declarations.h"

namespace vexa::game::home::team
{

void TeamDetailedMemberListDialogMediator::OnRegister()
{
    DialogMediator::OnRegister();
    TeamDetailedMemberListDialog* view = View.Get();
    if (view == nullptr) return;
    Listen(view->OnMemberClick, &TeamDetailedMemberListDialogMediator::OnMemberClick);
    // TeamProfileMediator::OnDetailedList writes the id into a value object of the same binding
    // name before it shows this dialog. The helper only extracts the number, so here it yields a
    // team id, not a user id.
    const std::optional<std::uint32_t> teamId =
        ChoseFriendlyRaceTypeMediator::UserIdOf(ModalVo ? ModalVo->Data : std::any{});
    if (!teamId)
    {
        NLog::LogWarning("The members' performance opened without a team; nothing is asked.");
        return;
    }
    if (GetTeamMemberPerformanceSignal) GetTeamMemberPerformanceSignal->Dispatch(*teamId);
}

void TeamDetailedMemberListDialogMediator::OnPerformance(
    const std::vector<std::shared_ptr<ResultTeamMemberPerformanceEntity>>& members)
{
    TeamDetailedMemberListDialog* view = View.Get();
    const auto user = RowOf<UserEntity>(AccountModel);
    // SetData takes the user by reference, so nothing can be drawn without the user row. The team
    // member row may be null and is passed on as a pointer.
    if (view == nullptr || user == nullptr) return;
    const auto member = RowOf<TeamMemberEntity>(TeamModel);
    view->SetData(members, *user, member.get());
}

void TeamDetailedMemberListDialogMediator::OnTeamMember(const std::shared_ptr<TeamMemberEntity>& member)
{
    TeamDetailedMemberListDialog* view = View.Get();
    // The role "none" marks a member who is no longer in the team. Notifications with another
    // role, such as after a promotion, leave the list as it is.
    if (view == nullptr || member == nullptr || member->role != "none") return;
    view->RemoveMember(member->v_user_id);
}

void TeamDetailedMemberListDialogMediator::OnMemberClick(std::uint32_t userId)
{
    if (!DialogManager) return;
    const auto user = RowOf<UserEntity>(AccountModel);
    // With no user row loaded the id cannot be matched, so the tap opens the general profile with
    // the id as data.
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
    using namespace vexa::game;
    declare.Mediates<TeamDetailedMemberListDialogMediator, TeamDetailedMemberListDialog>();
    declare.Listens<&TeamDetailedMemberListDialogMediator::OnPerformance,
                    home::shell::TeamMemberPerformanceSignal>();
    declare.Listens<&TeamDetailedMemberListDialogMediator::OnTeamMember, TeamMemberNotificationSignal>();
}
