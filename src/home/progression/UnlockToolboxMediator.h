#pragma once

#include "app/modals/PopupMediator.h"
#include "data/MainSignals.h"
#include "data/rows/ShopRows.h"
#include "data/rows/ToolboxQuestRows.h"
#include "data/stores/IEntityModel.h"
#include "data/stores/ServerModel.h"
#include "framework/assets/IAssetManager.h"
#include "framework/views/ModalManagers.h"
#include "home/progression/UnlockToolboxPopup.h"
#include "home/shell/HomeSignals.h"
#include "home/shell/ITimerManager.h"
#include "platform/core/GameObject.h"
#include "platform/ioc/BindingName.h"
#include "platform/ioc/Inject.h"

#include <cstdint>
#include <memory>

namespace vexa::game::home::progression
{

// The unlock popup of a locked box. While another box counts down it offers to open this one now, for a
// price fixed when the popup opens, and turns to the unlock offer once that other box is due; without a
// price it can compute, it offers the unlock only.
class UnlockToolboxMediator : public modals::PopupMediator<UnlockToolboxPopup>
{
public:
    vexa::platform::Inject<IEntityModel> AccountModel{this, ModelTypes::Account};
    vexa::platform::Inject<IEntityModel> GameDataModel{this, ModelTypes::GameData};
    vexa::platform::Inject<IAssetManager> AssetManager{this};
    vexa::platform::Inject<IDialogManager> DialogManager{this};
    vexa::platform::Inject<shell::OpenToolboxSignal> OpenToolboxSignal{this};
    vexa::platform::Inject<shell::UnlockToolboxSignal> UnlockToolboxSignal{this};
    vexa::platform::Inject<::vexa::game::ToolboxSlotNotificationSignal> ToolboxSlotNotificationSignal{this};
    vexa::platform::Inject<IServerModel> ServerModel{this};
    vexa::platform::Inject<shell::ITimerManager> TimerManager{this};
    vexa::platform::Inject<shell::ShowAdSaleVideoSignal> ShowAdSaleVideoSignal{this};
    vexa::platform::Inject<::vexa::game::ShowFloatingInfoSignal> ShowFloatingInfoSignal{this};
    vexa::platform::Inject<vexa::platform::GameObject> ContextView{this,
                                                                   vexa::platform::ContextKeys::ContextView};

    void OnRegister() override;
    void OnRemove() override;

    // A booster counts while it runs on the device's clock.
    static bool BoostActive(const ActiveBoostEntity* booster);

private:
    void OfferOpenOrUnlock(const ToolboxEntity& toolbox);
    void OnOpen();
    void OnConfirmationClosed(const ModalResult& returnValue);
    void OnUnlock();
    void OnShowAdsale();
    void OnBoostContent();
    std::shared_ptr<ToolboxSlotEntity> CurrentSlot() const;
    bool TutorialPointsHere() const;

    std::shared_ptr<ToolboxSlotEntity> _toolboxSlot;
    std::int32_t _skipCost = 0;
    std::int32_t _timerId = 0;
};

}  // namespace vexa::game::home::progression
