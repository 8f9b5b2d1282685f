#include "home/progression/OpenToolboxMediator.h"

#include "data/rows/ServerConfigRows.h"
#include "framework/NLog.h"
#include "framework/views/OwnerLife.h"
#include "framework/views/StoreRows.h"
#include "home/progression/ToolboxPopupActions.h"
#include "home/progression/ToolboxSlotRules.h"
#include "platform/ioc/DeclarationRegistry.h"
#include "platform/ioc/Declarations.h"

namespace vexa::game::home::progression
{

std::shared_ptr<ToolboxSlotEntity> OpenToolboxMediator::CurrentSlot() const
{
    if (_toolboxSlot == nullptr) return nullptr;
    auto current = RowOf<ToolboxSlotEntity>(AccountModel, _toolboxSlot->id);
    return current != nullptr ? current : _toolboxSlot;
}

void OpenToolboxMediator::OnRegister()
{
    PopupMediator::OnRegister();
    OpenToolboxPopup* view = View.Get();
    if (view == nullptr) return;
    const std::optional<int> index =
        ToolboxPopupActions::SlotIndexOf(PopupManager ? PopupManager->RetrieveData() : std::any{});
    if (index) _toolboxSlot = ToolboxSlotRules::NormalSlotAt(AccountModel.Get(), *index);
    _toolboxConfig = RowOf<ToolboxConfigEntity>(GameDataModel);
    if (_toolboxSlot != nullptr)
    {
        if (auto toolbox = ToolboxSlotRules::ToolboxFor(GameDataModel.Get(), *_toolboxSlot))
            view->SetData(
                *index, *toolbox,
                AssetManager ? AssetManager->GetToolboxSpriteHd(_toolboxSlot->toolbox_type) : std::nullopt,
                *_toolboxSlot, GameDataModel.Get());
        else
            NLog::LogWarningFormat("No toolbox row of kind {0} at level {1}: the popup shows no contents",
                                   _toolboxSlot->toolbox_type, _toolboxSlot->level);
        const DateTime now = ServerModel ? ServerModel->GetTime() : SystemClock::UtcNow();
        UpdateOpenCost(_toolboxSlot->UnlockedDateTime - now);
        if (TimerManager)
            _timerId =
                TimerManager->AddTimer(_toolboxSlot->UnlockedDateTime,
                                       WhileAlive(this, [this](TimeSpan left) { UpdateOpenCost(left); }),
                                       // Due now: the slot opens for free.
                                       WhileAlive(this, [this] {
                                           _timerId = 0;
                                           Close();
                                       }));
    }
    else
        view->ShowOpenOffer(false);
    Listen(view->OnOpen, &OpenToolboxMediator::OnOpen);
    Listen(view->OnAdsale, &OpenToolboxMediator::OnShowAdsale);
    Listen(view->OnBoostContent, &OpenToolboxMediator::OnBoostContent);
}

void OpenToolboxMediator::OnRemove()
{
    if (_timerId > 0 && TimerManager) TimerManager->Remove(_timerId);
    _timerId = 0;
    PopupMediator::OnRemove();
}

void OpenToolboxMediator::UpdateOpenCost(TimeSpan remainingTime)
{
    OpenToolboxPopup* view = View.Get();
    if (view == nullptr) return;
    const auto cost =
        ToolboxSlotRules::SkipCost(static_cast<float>(remainingTime.TotalSeconds()), _toolboxConfig.get());
    view->ShowOpenOffer(cost.has_value());
    if (!cost) return;
    _skipCost = *cost;
    view->SetCost(_skipCost);
}

void OpenToolboxMediator::OnOpen()
{
    auto slot = CurrentSlot();
    if (slot == nullptr) return;
    ToolboxPopupActions::OpenNow(
        *slot, _skipCost, AccountModel.Get(), DialogManager.Get(), ContextView.Get(), OpenToolboxSignal.Get(),
        WhileAlive(this, [this](const ModalResult& value) { OnConfirmationClosed(value); }));
}

void OpenToolboxMediator::OnConfirmationClosed(const ModalResult& returnValue)
{
    // Off to the shop: the popup has done its part.
    const bool* toShop = std::any_cast<bool>(&returnValue);
    if (toShop != nullptr && *toShop) Close();
}

void OpenToolboxMediator::OnShowAdsale()
{
    auto slot = CurrentSlot();
    if (slot != nullptr &&
        ToolboxPopupActions::Boost(*slot, AdSaleRewardConfigEntity::BoostTypeTime, GameDataModel.Get(),
                                   ShowAdSaleVideoSignal.Get(), ShowFloatingInfoSignal.Get()))
        Close();
}

void OpenToolboxMediator::OnBoostContent()
{
    auto slot = CurrentSlot();
    if (slot != nullptr &&
        ToolboxPopupActions::Boost(*slot, AdSaleRewardConfigEntity::BoostTypeContent, GameDataModel.Get(),
                                   ShowAdSaleVideoSignal.Get(), ShowFloatingInfoSignal.Get()))
        Close();
}

}  // namespace vexa::game::home::progression

VEXA_IOC_DECLARE("VEXA.Game.Home.View")
{
    using namespace vexa::game::home::progression;
    declare.Mediates<OpenToolboxMediator, OpenToolboxPopup>();
}
