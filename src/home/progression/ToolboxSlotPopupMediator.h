/*
 * Carries the slot handling that two popup mediators inherit. ReadSlot turns the popup's data into
 * a remembered slot, and ListenToOffers ties the view's three offer events to the private
 * handlers. Each handler takes the slot from CurrentSlot and leaves the work to
 * ToolboxPopupActions, then closes the popup only if the outcome asks for it. ReadSlot has to come
 * first, since without a remembered slot the handlers do nothing.
 */
#pragma once

#include "app/modals/PopupMediator.h"
#include "data/MainSignals.h"
#include "data/rows/ToolboxQuestRows.h"
#include "data/stores/IEntityModel.h"
#include "data/stores/ServerModel.h"
#include "framework/assets/IAssetManager.h"
#include "framework/views/ModalManagers.h"
#include "framework/views/OwnerLife.h"
#include "framework/views/StoreRows.h"
#include "home/progression/ToolboxPopupActions.h"
#include "home/progression/ToolboxSlotRules.h"
#include "home/shell/HomeSignals.h"
#include "home/shell/ITimerManager.h"
#include "platform/core/GameObject.h"
#include "platform/ioc/BindingName.h"
#include "platform/ioc/Inject.h"

#include <any>
#include <cstdint>
#include <memory>
#include <optional>

namespace vexa::game::home::progression
{

// What the open-now and unlock popups of a normal slot share: the slot they were opened for, read again
// from the store when acted on, the open-now price with its confirmation, the two video boosts, and the
// one timer each keeps.
template <typename TPopup>
class ToolboxSlotPopupMediator : public modals::PopupMediator<TPopup>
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

protected:
    using Base = ToolboxSlotPopupMediator<TPopup>;

    // The slot index the popup was opened with, and its normal slot (null when there is none).
    std::optional<int> ReadSlot()
    {
        // The this-> is needed because the base class depends on TPopup, so its members are not
        // found by plain name.
        const std::optional<int> index = ToolboxPopupActions::SlotIndexOf(
            this->PopupManager ? this->PopupManager->RetrieveData() : std::any{});
        // An index beyond the account's slots still is returned while the slot becomes null, so a
        // caller has to check both.
        if (index) _toolboxSlot = ToolboxSlotRules::NormalSlotAt(AccountModel.Get(), *index);
        return index;
    }

    std::shared_ptr<ToolboxSlotEntity> CurrentSlot() const
    {
        // The stored row wins, and the remembered one steps in when the account no longer holds
        // that id; null therefore means that no slot was ever found.
        if (_toolboxSlot == nullptr) return nullptr;
        auto current = RowOf<ToolboxSlotEntity>(AccountModel, _toolboxSlot->id);
        return current != nullptr ? current : _toolboxSlot;
    }

    void ListenToOffers(TPopup& view)
    {
        this->Listen(view.OnOpen, &Base::OnOpen);
        this->Listen(view.OnAdsale, &Base::OnShowAdsale);
        this->Listen(view.OnBoostContent, &Base::OnBoostContent);
    }

    // This class neither starts the timer nor calls this on removal; both are left to the deriving
    // mediator, which shares _timerId.
    void RemoveTimer()
    {
        if (_timerId > 0 && TimerManager) TimerManager->Remove(_timerId);
        _timerId = 0;
    }

    std::shared_ptr<ToolboxSlotEntity> _toolboxSlot;
    // Only read in this class, when the box is opened at once; the deriving mediator has to set it
    // before the player can tap, or the price passed on is 0.
    std::int32_t _skipCost = 0;
    std::int32_t _timerId = 0;

private:
    void OnOpen()
    {
        auto slot = CurrentSlot();
        if (slot == nullptr) return;
        ToolboxPopupActions::OpenNow(*slot, _skipCost, AccountModel.Get(), DialogManager.Get(),
                                     ContextView.Get(), OpenToolboxSignal.Get(),
                                     WhileAlive(this, [this](const ModalResult& value) {
                                         // Off to the shop: the popup has done its part.
                                         const bool* toShop = std::any_cast<bool>(&value);
                                         // The pointer form of any_cast gives null for an empty
                                         // result or another type instead of throwing, so the
                                         // popup then simply stays open.
                                         if (toShop != nullptr && *toShop) this->Close();
                                     }));
    }

    // Both offers run the same steps and differ only in the boost type they ask for.
    void OnShowAdsale() { Boost(AdSaleRewardConfigEntity::BoostTypeTime); }
    void OnBoostContent() { Boost(AdSaleRewardConfigEntity::BoostTypeContent); }

    void Boost(std::string_view boostType)
    {
        auto slot = CurrentSlot();
        // The popup closes only when the action reports success; otherwise it stays, and the
        // player can still choose another offer.
        if (slot != nullptr &&
            ToolboxPopupActions::Boost(*slot, boostType, GameDataModel.Get(), ShowAdSaleVideoSignal.Get(),
                                       ShowFloatingInfoSignal.Get()))
            this->Close();
    }
};

}  // namespace vexa::game::home::progression
