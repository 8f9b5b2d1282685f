/*
 * Unpacks the booster from the dialog's descriptor, fills the view with it and turns a purchase
 * tap into a spend followed by the activation signal. Listening starts only after the booster is
 * stored, so OnPurchase can use _boost without a null check.
 */
#include "home/shop/BoosterShopOfferPurchaseDialogViewMediator.h"

#include "data/rows/ServerConfigRows.h"
#include "framework/NLog.h"
#include "framework/views/StoreRows.h"
#include "platform/ioc/DeclarationRegistry.h"
#include "platform/ioc/Declarations.h"

#include <any>

namespace vexa::game::home::shop
{

void BoosterShopOfferPurchaseDialogViewMediator::OnRegister()
{
    DialogMediator::OnRegister();
    BoosterShopOfferPurchaseDialogView* view = View.Get();
    if (view == nullptr) return;
    // The pointer form of any_cast yields null on a different payload type instead of throwing.
    // The second test below catches a payload of the right type that holds an empty pointer.
    const auto* boost = ModalVo ? std::any_cast<std::shared_ptr<BoostEntity>>(&ModalVo->Data) : nullptr;
    if (boost == nullptr || *boost == nullptr)
    {
        NLog::LogError("The booster dialog was opened without its booster; it closes");
        _spending.Answer();
        Close(ModalResult{}, false);
        return;
    }
    _boost = *boost;
    const auto config = RowOf<GeneralConfigEntity>(GameDataModel);
    view->SetData(*_boost, AssetManager ? AssetManager->GetBoosterIcon(_boost->type) : std::nullopt,
                  AssetManager ? AssetManager->GetShopOfferPricePrefab("hard") : nullptr, config.get());
    Listen(view->OnPurchase, WhileAlive(this, [this] { OnPurchase(); }));
}

void BoosterShopOfferPurchaseDialogViewMediator::OnPurchase()
{
    // When Spend returns false the dialog stays open and nothing is activated; the signal and the
    // close belong to a successful spend only.
    if (!_spending.Spend(AccountModel.Get(), DialogManager.Get(),
                         ModalVo ? ModalVo->ContextView.Get() : nullptr, _boost->hard))
        return;
    if (ActivateBoosterSignal) ActivateBoosterSignal->Dispatch(_boost->id);
    Close(ModalResult{}, false);
}

}  // namespace vexa::game::home::shop

VEXA_IOC_DECLARE("VEXA.Game.Home.View")
{
    using namespace vexa::game::home::shop;
    declare.Mediates<BoosterShopOfferPurchaseDialogViewMediator, BoosterShopOfferPurchaseDialogView>();
}
