#pragma once

#include "data/MainSignals.h"
#include "data/stores/IEntityModel.h"
#include "data/stores/ITeamModel.h"
#include "data/stores/ServerModel.h"
#include "framework/assets/IAssetManager.h"
#include "framework/views/ModalManagers.h"
#include "framework/views/ScreenMediator.h"
#include "home/shell/HomeSignals.h"
#include "home/shell/ITimerManager.h"
#include "home/team/box/TeamBoxWidget.h"
#include "platform/core/GameObject.h"
#include "platform/ioc/BindingName.h"
#include "platform/ioc/Inject.h"

#include <cstdint>
#include <memory>

namespace vexa::game::home::team
{

// Shows the own team's box on the team page: progress and countdown while a round runs, the open button
// once the player's team-box slot unlocks, nothing before the slot's unlock time or between rounds.
class TeamBoxWidgetMediator : public ScreenMediator<TeamBoxWidget>
{
public:
    vexa::platform::Inject<IEntityModel> AccountModel{this, ModelTypes::Account};
    vexa::platform::Inject<IAssetManager> AssetManager{this};
    vexa::platform::Inject<IEntityModel> GameDataModel{this, ModelTypes::GameData};
    vexa::platform::Inject<shell::OpenToolboxSignal> OpenToolboxSignal{this};
    vexa::platform::Inject<IServerModel> ServerModel{this};
    vexa::platform::Inject<ITeamModel> TeamModel{this, ModelTypes::Team};
    vexa::platform::Inject<shell::ITimerManager> TimerManager{this};
    vexa::platform::Inject<IDialogManager> DialogManager{this};
    vexa::platform::Inject<vexa::platform::GameObject> ContextView{this,
                                                                   vexa::platform::ContextKeys::ContextView};

    void OnRegister() override;
    void OnRemove() override;

    void OnToolboxSlot(const std::shared_ptr<ToolboxSlotEntity>& slot);

private:
    void StartCountdown(DateTime end);
    void OnCollect();

    // 0 while no countdown runs: a countdown that reaches its end clears it, so that the next round counts.
    std::int32_t _timerId = 0;
};

}  // namespace vexa::game::home::team
