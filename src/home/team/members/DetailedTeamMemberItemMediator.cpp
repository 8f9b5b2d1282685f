/*
 * Turns taps on a row's promote and demote buttons into signals that carry the member's user id.
 * Each tap first passes the cooldown check, and then either dispatches at once or goes through a
 * confirmation dialog, depending on the member's present role. The row is not changed at that
 * point: it is updated when a role change signal for the same user arrives at OnRoleChanged,
 * whoever caused the change.
 */
#include "home/team/members/DetailedTeamMemberItemMediator.h"

#include "data/MainValueObjects.h"
#include "data/rows/AccountRows.h"
#include "data/rows/HomeShellRows.h"
#include "data/rows/TeamRows.h"
#include "framework/Scenes.h"
#include "framework/localisation/EnumUtils.h"
#include "framework/localisation/Translator.h"
#include "framework/views/OwnerLife.h"
#include "framework/views/StoreRows.h"
#include "home/team/members/TeamRoleActions.h"
#include "platform/ioc/DeclarationRegistry.h"
#include "platform/ioc/Declarations.h"

namespace vexa::game::home::team
{

void DetailedTeamMemberItemMediator::OnRegister()
{
    ScreenMediator::OnRegister();
    DetailedTeamMemberItem* view = View.Get();
    if (view == nullptr) return;
    Listen(view->OnPromote, &DetailedTeamMemberItemMediator::OnPromote);
    Listen(view->OnDemote, &DetailedTeamMemberItemMediator::OnDemote);
}

// An empty result from CooldownMinutes means the player may act. A missing config row counts as a
// cooldown of 0 minutes, and without a server model there is no time to measure against, so no
// cooldown is reported.
bool DetailedTeamMemberItemMediator::IsOnCooldown()
{
    const auto own = RowOf<TeamMemberEntity>(TeamModel);
    const auto config = RowOf<TeamConfigEntity>(GameDataModel);
    if (!ServerModel) return false;
    const std::optional<std::int64_t> minutes = TeamRoleActions::CooldownMinutes(
        own.get(), config != nullptr ? config->promote_demote_cool_down : 0, ServerModel->GetTime());
    if (!minutes) return false;
    if (ShowFloatingInfoSignal)
        ShowFloatingInfoSignal->Dispatch(
            Translator::Format(Translator::GetTranslation().text_team_action_on_cooldown, *minutes));
    return true;
}

// Runs onConfirmed when the dialog closes with a bool that is true. Cancelling with false, or
// closing with any other or no result, does nothing.
void DetailedTeamMemberItemMediator::Confirm(const std::string& title, const std::string& message,
                                             std::function<void()> onConfirmed)
{
    if (!DialogManager) return;
    const LanguageAsset& texts = Translator::GetTranslation();
    DialogManager->Show(
        {.SceneId = Scenes::ConfirmationDialog,
         .Data = ConfirmationDialogVo{title, message, Translator::ToUpper(texts.label_ok),
                                      Translator::ToUpper(texts.label_cancel)},
         .OnClosed = WhileAlive(this, [onConfirmed = std::move(onConfirmed)](const ModalResult& result) {
             const auto* yes = std::any_cast<bool>(&result);
             if (yes != nullptr && *yes) onConfirmed();
         })});
}

void DetailedTeamMemberItemMediator::OnPromote()
{
    const DetailedTeamMemberItem* view = View.Get();
    // The cooldown test stands last because it also shows a message; it should not run for a row
    // without data.
    if (view == nullptr || view->ResultEntity == nullptr || IsOnCooldown()) return;
    // The id is copied so that a later confirmation acts on the member who was tapped, without
    // going back to the view.
    const std::uint32_t userId = view->ResultEntity->user->id;
    const auto promote = [this, userId] {
        if (PromoteTeamMemberSignal) PromoteTeamMemberSignal->Dispatch(userId);
    };
    // Judged by the role the member holds before the promotion.
    if (!TeamRoleActions::PromoteAsks(EnumUtils::ToTeamRole(view->ResultEntity->role)))
    {
        promote();
        return;
    }
    const LanguageAsset& texts = Translator::GetTranslation();
    Confirm(texts.label_promote_new_admin_confirmation, texts.text_promote_new_admin_confirmation, promote);
}

void DetailedTeamMemberItemMediator::OnDemote()
{
    const DetailedTeamMemberItem* view = View.Get();
    if (view == nullptr || view->ResultEntity == nullptr || IsOnCooldown()) return;
    const std::uint32_t userId = view->ResultEntity->user->id;
    const auto demote = [this, userId] {
        if (DemoteTeamMemberSignal) DemoteTeamMemberSignal->Dispatch(userId);
    };
    // As with promoting, the current role decides; the question asked here is worded as a kick.
    if (!TeamRoleActions::DemoteAsks(EnumUtils::ToTeamRole(view->ResultEntity->role)))
    {
        demote();
        return;
    }
    const LanguageAsset& texts = Translator::GetTranslation();
    Confirm(texts.label_kick, texts.text_kick_confirmation, demote);
}

void DetailedTeamMemberItemMediator::OnRoleChanged(const std::shared_ptr<TeamStreamRoleChangeEntity>& change)
{
    DetailedTeamMemberItem* view = View.Get();
    // The signal is not addressed to one row, so each mediator compares the user id and ignores
    // changes to other members.
    if (view == nullptr || change == nullptr || view->ResultEntity == nullptr ||
        change->user->id != view->ResultEntity->user->id)
        return;
    const auto ownUser = RowOf<UserEntity>(AccountModel);
    const auto own = RowOf<TeamMemberEntity>(TeamModel);
    // UpdateRole takes the user by reference, so a default user stands in when the account row is
    // absent. The own member may be null.
    view->UpdateRole(change->new_role, ownUser != nullptr ? *ownUser : UserEntity(), own.get());
    // The date shown is the time at which the signal is handled, by the server's clock if there is
    // one and otherwise by the device's UTC clock.
    view->UpdateLastChange(ServerModel ? ServerModel->GetTime() : SystemClock::UtcNow(), change->change_type);
}

}  // namespace vexa::game::home::team

VEXA_IOC_DECLARE("VEXA.Game.Home.Team.View")
{
    using namespace vexa::game;
    using namespace vexa::game::home::team;
    declare.Mediates<DetailedTeamMemberItemMediator, DetailedTeamMemberItem>();
    // Subscribes OnRoleChanged to the signal, which is why OnRegister listens to the two button
    // events and nothing else.
    declare.Listens<&DetailedTeamMemberItemMediator::OnRoleChanged, RoleChangedSignal>();
}
