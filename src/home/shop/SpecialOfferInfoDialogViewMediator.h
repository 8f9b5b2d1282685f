#pragma once

#include "app/modals/DialogMediator.h"
#include "data/stores/IEntityModel.h"
#include "data/stores/ServerModel.h"
#include "framework/assets/IAssetManager.h"
#include "home/shell/HomeSignals.h"
#include "home/shell/ITimerManager.h"
#include "home/shop/SpecialOfferInfoDialogView.h"
#include "platform/ioc/Inject.h"

#include <cstdint>

namespace vexa::game::home::shop
{

// Advertises the special offer of the player's slot and leads to the shop. Its button and its close button
// report to the server that the offer was shown; the back key does not. A slot without an offer on sale
// closes the dialog at once.
class SpecialOfferInfoDialogViewMediator : public modals::DialogMediator<SpecialOfferInfoDialogView>
{
public:
    vexa::platform::Inject<IEntityModel> AccountModel{this, ModelTypes::Account};
    vexa::platform::Inject<IAssetManager> AssetManager{this};
    vexa::platform::Inject<shell::ITimerManager> TimerManager{this};
    vexa::platform::Inject<IServerModel> ServerModel{this};
    vexa::platform::Inject<shell::SlideShowSlideToSignal> SlideShowSlideToSignal{this};
    vexa::platform::Inject<shell::SpecialShopOfferPopupShownSignal> SpecialShopOfferPopupShownSignal{this};

    void OnRegister() override;
    void OnRemove() override;
    // The close button and the background: the offer counts as shown.
    void Close() override;

private:
    void OnPurchase();

    std::int32_t _specialTimerId = 0;
};

}  // namespace vexa::game::home::shop
