#include "home/shop/SpecialOfferInfoDialogViewMediator.h"

#include "data/rows/AccountRows.h"
#include "data/rows/CardRows.h"
#include "data/rows/ShopRows.h"
#include "framework/NLog.h"
#include "framework/views/OwnerLife.h"
#include "framework/views/StoreRows.h"
#include "home/shell/HomeEnums.h"
#include "platform/ioc/DeclarationRegistry.h"
#include "platform/ioc/Declarations.h"

#include <memory>

namespace vexa::game::home::shop
{

void SpecialOfferInfoDialogViewMediator::OnRegister()
{
    DialogMediator::OnRegister();
    SpecialOfferInfoDialogView* view = View.Get();
    if (view == nullptr) return;
    const auto slot = RowOf<SpecialShopOfferSlotEntity>(AccountModel);
    const DateTime now = ServerModel ? ServerModel->GetTime() : DateTime{};
    if (slot == nullptr || slot->v_special_shop_offer == nullptr || slot->purchased != 0)
    {
        NLog::LogError("The special offer dialog was opened without an offer on sale; it closes");
        DialogMediator::Close(ModalResult{}, false);
        return;
    }
    // The dialog's own copy: the player's card and league are set on it, not on the stored row.
    auto offer = std::make_shared<SpecialShopOfferEntity>(*slot->v_special_shop_offer);
    offer->CollectionCard = nullptr;
    if (offer->card_id != 0)
        for (const auto& card : RowsOf<CollectionCardEntity>(AccountModel))
            if (card->v_card->id == offer->card_id)
            {
                offer->CollectionCard = card;
                break;
            }
    const auto progression = RowOf<ProgressionEntity>(AccountModel);
    offer->League = progression ? progression->reward_level : 0;
    view->SetData(offer, AssetManager.Get());
    Listen(view->OnPurchase, WhileAlive(this, [this] { OnPurchase(); }));
    if (slot->special_shop_offer_id >= 1 && slot->ExpiresDateTime > now && TimerManager)
        _specialTimerId = TimerManager->AddTimer(slot->ExpiresDateTime,
                                                 WhileAlive(this,
                                                            [this](TimeSpan remaining) {
                                                                if (auto* shown = View.Get())
                                                                    shown->UpdateSpecialOfferTimer(remaining);
                                                            }),
                                                 WhileAlive(this, [this] { _specialTimerId = 0; }));
}

void SpecialOfferInfoDialogViewMediator::OnRemove()
{
    if (_specialTimerId > 0 && TimerManager) TimerManager->Remove(_specialTimerId);
    _specialTimerId = 0;
    DialogMediator::OnRemove();
}

void SpecialOfferInfoDialogViewMediator::OnPurchase()
{
    // Locals first: closing ends this dialog, and with it this mediator's injections.
    auto slideTo = SlideShowSlideToSignal.Shared();
    auto shown = SpecialShopOfferPopupShownSignal.Shared();
    if (slideTo) slideTo->Dispatch(static_cast<std::int32_t>(shell::HomeScreens::Shop), true, true);
    if (shown) shown->Dispatch();
    DialogMediator::Close(ModalResult{}, false);
}

void SpecialOfferInfoDialogViewMediator::Close()
{
    auto shown = SpecialShopOfferPopupShownSignal.Shared();
    if (shown) shown->Dispatch();
    DialogMediator::Close();
}

}  // namespace vexa::game::home::shop

VEXA_IOC_DECLARE("VEXA.Game.Home.View")
{
    using namespace vexa::game::home::shop;
    declare.Mediates<SpecialOfferInfoDialogViewMediator, SpecialOfferInfoDialogView>();
}
