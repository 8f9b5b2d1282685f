#pragma once

#include "app/modals/PopupMediator.h"
#include "data/MainSignals.h"
#include "data/rows/ToolboxQuestRows.h"
#include "data/stores/IEntityModel.h"
#include "data/stores/ServerModel.h"
#include "framework/assets/IAssetManager.h"
#include "framework/views/ModalManagers.h"
#include "home/progression/OpenToolboxPopup.h"
#include "home/shell/HomeSignals.h"
#include "home/shell/ITimerManager.h"
#include "platform/core/GameObject.h"
#include "platform/ioc/BindingName.h"
#include "platform/ioc/Inject.h"

#include <cstdint>
#include <memory>

namespace vexa::game::home::progression
{

// The open-now popup of an unlocking box: its price follows the time left, once a second, and the popup
// closes itself when the box is due. Opening for antimatter the player lacks leads to the shortfall dialog.
class OpenToolboxMediator : public modals::PopupMediator<OpenToolboxPopup>
{
public:
    vexa::platform::Inject<IEntityModel> AccountModel{this, ModelTypes::Account};
    vexa::platform::Inject<IEntityModel> GameDataModel{this, ModelTypes::GameData};
    vexa::platform::Inject<IAssetManager> AssetManager{this};
    vexa::platform::Inject<IDialogManager> DialogManager{this};
    vexa::platform::Inject<shell::OpenToolboxSignal> OpenToolboxSignal{this};
    vexa::platform::Inject<IServerModel> ServerModel{this};
    vexa::platform::Inject<shell::ITimerManager> TimerManager{this};
    vexa::platform::Inject<shell::ShowAdSaleVideoSignal> ShowAdSaleVideoSignal{this};
    vexa::platform::Inject<::vexa::game::ShowFloatingInfoSignal> ShowFloatingInfoSignal{this};
    vexa::platform::Inject<vexa::platform::GameObject> ContextView{this,
                                                                   vexa::platform::ContextKeys::ContextView};

    void OnRegister() override;
    void OnRemove() override;

    void UpdateOpenCost(TimeSpan remainingTime);

private:
    void OnOpen();
    void OnConfirmationClosed(const ModalResult& returnValue);
    void OnShowAdsale();
    void OnBoostContent();
    std::shared_ptr<ToolboxSlotEntity> CurrentSlot() const;

    std::shared_ptr<ToolboxSlotEntity> _toolboxSlot;
    std::shared_ptr<ToolboxConfigEntity> _toolboxConfig;
    std::int32_t _skipCost = 0;
    std::int32_t _timerId = 0;
};

}  // namespace vexa::game::home::progression
