#pragma once

#include "app/modals/DialogMediator.h"
#include "data/MainValueObjects.h"
#include "data/rows/ShopRows.h"
#include "data/stores/IEntityModel.h"
#include "framework/NLog.h"
#include "framework/assets/IAssetManager.h"
#include "home/shell/HomeConstants.h"
#include "home/shell/HomeSignals.h"
#include "home/shell/HomeValueObjects.h"
#include "home/shop/AntimatterSpending.h"
#include "platform/ioc/Inject.h"

#include <any>
#include <cstdint>
#include <memory>
#include <string_view>

namespace vexa::game::home::shop
{

// Base of the dialogs that buy the shop offer written into "OfferPopupVo" for antimatter; too little
// antimatter opens the shortfall dialog over them.
template <typename TView>
class OfferPurchaseMediator : public modals::DialogMediator<TView>
{
public:
    vexa::platform::Inject<IEntityModel> AccountModel{this, ModelTypes::Account};
    vexa::platform::Inject<IAssetManager> AssetManager{this};
    vexa::platform::Inject<LoadModalVo> ModalVo{this, shell::HomeConstants::OfferPopupVo};
    vexa::platform::Inject<shell::PurchaseShopOfferSignal> PurchaseShopOfferSignal{this};

protected:
    // Takes the offer from the payload; a payload that is not an offer logs the message and closes the
    // dialog at once.
    bool TakeOffer(std::string_view missingOfferError)
    {
        const auto* offer =
            ModalVo ? std::any_cast<std::shared_ptr<ShopOfferEntity>>(&ModalVo->Data) : nullptr;
        if (offer == nullptr || *offer == nullptr)
        {
            NLog::LogError(missingOfferError);
            _spending.Answer();
            this->Close(ModalResult{}, false);
            return false;
        }
        _shopOffer = *offer;
        return true;
    }

    // Buys the offer when the balance covers the price, and closes.
    void Purchase(std::int32_t price)
    {
        if (!_spending.Spend(AccountModel.Get(), this->DialogManager.Get(),
                             ModalVo ? ModalVo->ContextView.Get() : nullptr, price))
            return;
        auto purchase = std::make_shared<shell::PurchaseShopOfferVo>();
        purchase->ShopOffer = _shopOffer;
        if (PurchaseShopOfferSignal) PurchaseShopOfferSignal->Dispatch(purchase);
        this->Close(ModalResult{}, false);
    }

    std::shared_ptr<ShopOfferEntity> _shopOffer;
    AntimatterSpending _spending;
};

}  // namespace vexa::game::home::shop
