#pragma once

#include "data/MainSignals.h"
#include "data/stores/IEntityModel.h"
#include "data/stores/ServerModel.h"
#include "framework/assets/IAssetManager.h"
#include "framework/views/ModalManagers.h"
#include "framework/views/ScreenMediator.h"
#include "home/shell/HomeSignals.h"
#include "home/shell/ITimerManager.h"
#include "home/team/box/TeamBoxView.h"
#include "platform/core/GameObject.h"
#include "platform/ioc/BindingName.h"
#include "platform/ioc/Inject.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace vexa::game::home::team
{

// Fills the team box panel of a team's profile with the delivery for the team its dialog asked for, counts
// the round down, and lets the player collect the box from the own team's panel once the own slot unlocks.
class TeamBoxMediator : public ScreenMediator<TeamBoxView>
{
public:
    vexa::platform::Inject<IEntityModel> AccountModel{this, ModelTypes::Account};
    vexa::platform::Inject<IAssetManager> AssetManager{this};
    vexa::platform::Inject<IDialogManager> DialogManager{this};
    vexa::platform::Inject<IEntityModel> GameDataModel{this, ModelTypes::GameData};
    vexa::platform::Inject<shell::OpenToolboxSignal> OpenToolboxSignal{this};
    vexa::platform::Inject<IServerModel> ServerModel{this};
    vexa::platform::Inject<shell::ITimerManager> TimerManager{this};
    vexa::platform::Inject<vexa::platform::GameObject> ContextView{this,
                                                                   vexa::platform::ContextKeys::ContextView};

    void OnRegister() override;
    void OnRemove() override;

    void OnTeamInfo(const std::shared_ptr<TeamEntity>& team,
                    const std::shared_ptr<TeamTokensToolboxEntity>& box,
                    const std::shared_ptr<WeeklyTeamDonationsEntity>& donations,
                    const std::vector<std::shared_ptr<ResultTeamMemberInfoEntity>>& members);
    void OnTeamBox(const std::shared_ptr<TeamTokensToolboxEntity>& box);
    void OnToolboxSlot(const std::shared_ptr<ToolboxSlotEntity>& slot);

private:
    bool ShowsOwnTeam() const;
    void ApplyBox(const TeamTokensToolboxEntity* box);
    void ApplySlot(const ToolboxSlotEntity& slot);
    void RemoveTimer();
    void OnCollect();
    void OnMemberClick(std::uint32_t userId);

    // The team the dialog asked for, and the one shown (0: none yet).
    std::uint32_t _teamId = 0;
    std::uint32_t _shownTeamId = 0;
    std::int32_t _timerId = 0;
};

}  // namespace vexa::game::home::team
