#pragma once

#include "data/MainSignals.h"
#include "data/rows/ShopRows.h"
#include "data/rows/ToolboxQuestRows.h"
#include "data/stores/IEntityModel.h"
#include "data/stores/ServerModel.h"
#include "framework/assets/IAssetManager.h"
#include "framework/views/ModalManagers.h"
#include "framework/views/ScreenMediator.h"
#include "home/progression/ToolboxSlotWidget.h"
#include "home/shell/HomeSignals.h"
#include "home/shell/ITimerManager.h"
#include "platform/core/GameObject.h"
#include "platform/ioc/BindingName.h"
#include "platform/ioc/Inject.h"

#include <cstdint>
#include <memory>

namespace vexa::game::home::progression
{

// Keeps a toolbox slot widget in step with its slot's row, the unlocking booster and the tutorial, and
// turns a tap into the unlock popup, the open-now popup or the opening itself. The widget stands for the
// slot its index picks when it registers and keeps that slot's id.
class ToolboxSlotMediator : public ScreenMediator<ToolboxSlotWidget>
{
public:
    vexa::platform::Inject<IEntityModel> AccountModel{this, ModelTypes::Account};
    vexa::platform::Inject<IEntityModel> GameDataModel{this, ModelTypes::GameData};
    vexa::platform::Inject<IAssetManager> AssetManager{this};
    vexa::platform::Inject<shell::OpenToolboxSignal> OpenToolboxSignal{this};
    vexa::platform::Inject<IPopupManager> PopupManager{this};
    vexa::platform::Inject<IServerModel> ServerModel{this};
    vexa::platform::Inject<shell::ITimerManager> TimerManager{this};
    vexa::platform::Inject<vexa::platform::GameObject> ContextView{this,
                                                                   vexa::platform::ContextKeys::ContextView};

    void OnRegister() override;
    void OnRemove() override;

    void OnToolboxSlotChanged(std::shared_ptr<ToolboxSlotEntity> toolboxSlot);
    void OnActiveBoosterNotificationSignal(std::shared_ptr<ActiveBoostEntity> activeBooster);
    void OnOpenToolboxTriggered(std::uint32_t slotId, bool skip, std::int32_t skipCost);

private:
    void OnClicked();
    // The slot's row as the account holds it now, or null.
    std::shared_ptr<ToolboxSlotEntity> CurrentRow() const;
    void ShowLocked(const ToolboxSlotEntity& row);
    void StartCountdown(const ToolboxSlotEntity& row);
    void StopCountdown();
    void CheckForHints(const ToolboxSlotEntity& toolboxSlot, bool isTutorial);
    void CheckTutorialHint(const ToolboxSlotEntity& toolboxSlot);
    void StartTimer(const ActiveBoostEntity& booster);
    void RemoveTimer();
    DateTime ServerTime() const;

    std::shared_ptr<ToolboxSlotEntity> _toolboxSlotEntity;
    std::int32_t _activeTimerId = 0;
    std::int32_t _timerId = 0;
};

}  // namespace vexa::game::home::progression
