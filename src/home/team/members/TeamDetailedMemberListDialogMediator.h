/*
 * Declares the mediator that links the members' performance dialog to the stores and signals it
 * needs. The public handlers are bound to signals by the declaration block in the source, while
 * the click handler is connected to the view on registration.
 */
#pragma once

#include "app/modals/DialogMediator.h"
#include "data/MainSignals.h"
#include "data/MainValueObjects.h"
#include "data/stores/IEntityModel.h"
#include "data/stores/ITeamModel.h"
#include "home/shell/HomeSignals.h"
#include "home/team/members/TeamDetailedMemberListDialog.h"
#include "platform/core/GameObject.h"
#include "platform/ioc/BindingName.h"
#include "platform/ioc/Inject.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace vexa::game::home::team
{

// Asks for the weekly performance of the team the opener named, lists it, drops a member who leaves and
// opens a tapped member's profile.
class TeamDetailedMemberListDialogMediator : public modals::DialogMediator<TeamDetailedMemberListDialog>
{
public:
    vexa::platform::Inject<IEntityModel> AccountModel{this, ModelTypes::Account};
    vexa::platform::Inject<ITeamModel> TeamModel{this, ModelTypes::Team};
    vexa::platform::Inject<shell::GetTeamMemberPerformanceSignal> GetTeamMemberPerformanceSignal{this};
    // Carries the team id from the opener. It has to be filled before the dialog is shown, because
    // it is read once, in OnRegister.
    vexa::platform::Inject<LoadModalVo> ModalVo{this, "TeamDetailedMemberListDialog"};
    vexa::platform::Inject<vexa::platform::GameObject> ContextView{this,
                                                                   vexa::platform::ContextKeys::ContextView};

    void OnRegister() override;

    // Receives the answer to the request made in OnRegister.
    void OnPerformance(const std::vector<std::shared_ptr<ResultTeamMemberPerformanceEntity>>& members);
    // Acts only on a member whose role has become "none".
    void OnTeamMember(const std::shared_ptr<TeamMemberEntity>& member);

private:
    void OnMemberClick(std::uint32_t userId);
};

}  // namespace vexa::game::home::team
