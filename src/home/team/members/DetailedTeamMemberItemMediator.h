#pragma once

#include "data/MainSignals.h"
#include "data/stores/IEntityModel.h"
#include "data/stores/ITeamModel.h"
#include "data/stores/ServerModel.h"
#include "framework/views/ModalManagers.h"
#include "framework/views/ScreenMediator.h"
#include "home/shell/HomeSignals.h"
#include "home/team/members/DetailedTeamMemberItem.h"
#include "platform/ioc/Inject.h"

#include <memory>

namespace vexa::game
{
class TeamStreamRoleChangeEntity;
}

namespace vexa::game::home::team
{

// Runs promote and demote for one member's row: a Pro waits out the cooldown, a new Admin and a kick ask
// first. A role change of the member updates the row, its buttons included.
class DetailedTeamMemberItemMediator : public ScreenMediator<DetailedTeamMemberItem>
{
public:
    vexa::platform::Inject<IEntityModel> GameDataModel{this, ModelTypes::GameData};
    vexa::platform::Inject<IEntityModel> AccountModel{this, ModelTypes::Account};
    vexa::platform::Inject<ITeamModel> TeamModel{this, ModelTypes::Team};
    vexa::platform::Inject<IServerModel> ServerModel{this};
    vexa::platform::Inject<IDialogManager> DialogManager{this};
    vexa::platform::Inject<shell::PromoteTeamMemberSignal> PromoteTeamMemberSignal{this};
    vexa::platform::Inject<shell::DemoteTeamMemberSignal> DemoteTeamMemberSignal{this};
    vexa::platform::Inject<::vexa::game::ShowFloatingInfoSignal> ShowFloatingInfoSignal{this};

    void OnRegister() override;

    void OnRoleChanged(const std::shared_ptr<TeamStreamRoleChangeEntity>& change);

private:
    void OnPromote();
    void OnDemote();
    // True, after saying how long to wait, while the player's cooldown runs.
    bool IsOnCooldown();
    void Confirm(const std::string& title, const std::string& message, std::function<void()> onConfirmed);
};

}  // namespace vexa::game::home::team
