#pragma once

#include "app/modals/DialogMediator.h"
#include "data/MainValueObjects.h"
#include "data/stores/IEntityModel.h"
#include "data/stores/ITeamModel.h"
#include "framework/assets/IAssetManager.h"
#include "home/shell/HomeSignals.h"
#include "home/team/members/TeamProfileDialog.h"
#include "platform/core/GameObject.h"
#include "platform/ioc/BindingName.h"
#include "platform/ioc/Inject.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace vexa::game::home::team
{

// Fills a team's profile with the delivery for the team it asked for (asked again whenever the dialog shows
// again), offers join, leave and edit by the player's team and role, and opens members' profiles and the
// members' weekly performance.
class TeamProfileMediator : public modals::DialogMediator<TeamProfileDialog>
{
public:
    vexa::platform::Inject<IEntityModel> AccountModel{this, ModelTypes::Account};
    vexa::platform::Inject<IAssetManager> AssetManager{this};
    vexa::platform::Inject<IEntityModel> GameDataModel{this, ModelTypes::GameData};
    vexa::platform::Inject<ITeamModel> TeamModel{this, ModelTypes::Team};
    vexa::platform::Inject<shell::GetTeamInfoSignal> GetTeamInfoSignal{this};
    vexa::platform::Inject<shell::JoinTeamSignal> JoinTeamSignal{this};
    vexa::platform::Inject<shell::LeaveTeamSignal> LeaveTeamSignal{this};
    vexa::platform::Inject<shell::SendJoinRequestSignal> SendJoinRequestSignal{this};
    vexa::platform::Inject<LoadModalVo> DetailedTeamModalVo{this, "TeamDetailedMemberListDialog"};
    vexa::platform::Inject<vexa::platform::GameObject> ContextView{this,
                                                                   vexa::platform::ContextKeys::ContextView};

    void OnRegister() override;
    void OnEnabled() override;
    void OnDisabled() override;

    void OnTeamInfo(const std::shared_ptr<TeamEntity>& team,
                    const std::shared_ptr<TeamTokensToolboxEntity>& box,
                    const std::shared_ptr<WeeklyTeamDonationsEntity>& donations,
                    const std::vector<std::shared_ptr<ResultTeamMemberInfoEntity>>& members);

    // Which buttons the player gets on `teamId`'s profile.
    static ProfileEditState EditStateFor(std::uint32_t ownTeamId, std::uint32_t teamId,
                                         const TeamMemberEntity* ownMember);

private:
    void OnJoin();
    void OnLeave();
    void OnDetailedList();
    void OnMemberClick(std::uint32_t userId);

    std::uint32_t _teamId = 0;
    std::shared_ptr<TeamEntity> _team;
    // Asked during this showing of the dialog.
    bool _askedWhileEnabled = false;
};

}  // namespace vexa::game::home::team
