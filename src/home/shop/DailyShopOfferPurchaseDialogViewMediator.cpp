/*
 * Takes the daily offer out of the dialog's data, shows it and turns taps into at most one
 * purchase signal. OnPurchase either goes straight to Purchase or first asks about missing
 * credits, and the answer comes back through OnCompensateConfirmation. _purchased ends all further
 * buying, while _asking only blocks taps as long as the question is open.
 */
#include "home/shop/DailyShopOfferPurchaseDialogViewMediator.h"

#include "data/rows/AccountRows.h"
#include "framework/NLog.h"
#include "framework/Scenes.h"
#include "framework/views/OwnerLife.h"
#include "framework/views/StoreRows.h"
#include "platform/ioc/DeclarationRegistry.h"
#include "platform/ioc/Declarations.h"

#include <any>

namespace vexa::game::home::shop
{

void DailyShopOfferPurchaseDialogViewMediator::OnRegister()
{
    DialogMediator::OnRegister();
    DailyShopOfferPurchaseDialogView* view = View.Get();
    if (view == nullptr) return;
    const std::any data =
        DialogManager ? DialogManager->RetrieveDataForId(Scenes::DailyShopOfferPurchaseDialog) : std::any{};
    // The pointer form of any_cast gives null for a wrong type or empty data, instead of throwing.
    const auto* slot = std::any_cast<std::shared_ptr<OfferSlotEntity>>(&data);
    if (slot == nullptr || *slot == nullptr)
    {
        NLog::LogError("The daily offer dialog was opened without its offer; it closes");
        _purchased = true;
        Close(ModalResult{}, false);
        return;
    }
    _offerSlotEntity = *slot;
    view->SetData(
        _offerSlotEntity,
        AssetManager ? AssetManager->GetShopOfferPurchasePrefab(_offerSlotEntity->type) : nullptr,
        AssetManager ? AssetManager->GetShopOfferPricePrefab(_offerSlotEntity->price_type) : nullptr);
    Listen(view->OnPurchase, WhileAlive(this, [this] { OnPurchase(); }));
    if (OfferSlotNotification)
        Listen(*OfferSlotNotification, [this](std::shared_ptr<OfferSlotEntity> row) {
            // Rows of other slots and rows not yet bought leave the dialog as it is.
            if (row == nullptr || row->id != _offerSlotEntity->id || !row->purchased) return;
            _purchased = true;
            if (DailyShopOfferPurchaseDialogView* shown = View.Get()) shown->Purchased(true);
        });
}

void DailyShopOfferPurchaseDialogViewMediator::OnPurchase()
{
    if (_purchased || _asking) return;
    const auto bank = RowOf<BankEntity>(AccountModel);
    // Without a bank row the balance counts as 0. With 320 credits and a "soft" price of 500, the
    // question is given 180.
    const std::int32_t soft = bank != nullptr ? bank->soft : 0;
    if (_offerSlotEntity->price_type == "soft" && soft < _offerSlotEntity->price_amount)
    {
        if (!DialogManager) return;
        _asking = true;
        DialogManager->Show(
            {.SceneId = Scenes::InsufficientCreditsDialog,
             .ContextView = ContextView.Get(),
             .Data = std::int32_t{_offerSlotEntity->price_amount - soft},
             .OnClosed =
                 WhileAlive(this, [this](const ModalResult& result) { OnCompensateConfirmation(result); }),
             .RenderMode = vexa::platform::RenderMode::ScreenSpaceCamera});
        return;
    }
    Purchase(false);
}

void DailyShopOfferPurchaseDialogViewMediator::OnCompensateConfirmation(const ModalResult& result)
{
    _asking = false;
    // A result that holds no bool counts as a refusal, and the player may tap again.
    const auto* confirmed = std::any_cast<bool>(&result);
    if (confirmed != nullptr && *confirmed) Purchase(true);
}

void DailyShopOfferPurchaseDialogViewMediator::Purchase(bool compensate)
{
    // A pushed row may have marked the slot bought while the question was open.
    if (_purchased) return;
    // Set before the dispatch, so a tap arriving during it sends nothing more.
    _purchased = true;
    if (PurchaseDialyOfferSignal) PurchaseDialyOfferSignal->Dispatch(_offerSlotEntity->id, compensate);
    Close(ModalResult{}, false);
}

}  // namespace vexa::game::home::shop

VEXA_IOC_DECLARE("VEXA.Game.Home.View")
{
    using namespace vexa::game::home::shop;
    declare.Mediates<DailyShopOfferPurchaseDialogViewMediator, DailyShopOfferPurchaseDialogView>();
}
