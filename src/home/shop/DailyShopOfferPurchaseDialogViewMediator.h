#pragma once

#include "app/modals/DialogMediator.h"
#include "data/MainSignals.h"
#include "data/rows/ShopRows.h"
#include "data/stores/IEntityModel.h"
#include "framework/assets/IAssetManager.h"
#include "home/shell/HomeSignals.h"
#include "home/shop/DailyShopOfferPurchaseDialogView.h"
#include "platform/ioc/BindingName.h"
#include "platform/ioc/Inject.h"

#include <memory>

namespace vexa::game::home::shop
{

// Buys the daily offer it was shown with: a credit price the bank does not cover asks to pay the missing
// credits in antimatter; any other price is left to the server. Without its slot it closes at once; a
// pushed row that marks the slot bought turns the purchase off.
class DailyShopOfferPurchaseDialogViewMediator
    : public modals::DialogMediator<DailyShopOfferPurchaseDialogView>
{
public:
    vexa::platform::Inject<IEntityModel> AccountModel{this, ModelTypes::Account};
    vexa::platform::Inject<IAssetManager> AssetManager{this};
    vexa::platform::Inject<shell::PurchaseDailyOfferSignal> PurchaseDialyOfferSignal{this};
    vexa::platform::Inject<vexa::game::OfferSlotNotificationSignal> OfferSlotNotification{this};
    vexa::platform::Inject<vexa::platform::GameObject> ContextView{this,
                                                                   vexa::platform::ContextKeys::ContextView};

    void OnRegister() override;

private:
    void OnPurchase();
    void OnCompensateConfirmation(const ModalResult& result);
    void Purchase(bool compensate);

    std::shared_ptr<OfferSlotEntity> _offerSlotEntity;
    bool _purchased = false;
    bool _asking = false;
};

}  // namespace vexa::game::home::shop
