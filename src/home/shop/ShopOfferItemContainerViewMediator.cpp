/*
 * Connects a daily offer tile to the slot signal, the asset manager and the dialog manager. A
 * pushed slot with the tile's id goes back into the tile, and a tap opens the purchase dialog with
 * the slot the tile currently holds.
 */
#include "home/shop/ShopOfferItemContainerViewMediator.h"

#include "framework/Scenes.h"
#include "platform/ioc/DeclarationRegistry.h"
#include "platform/ioc/Declarations.h"

namespace vexa::game::home::shop
{

void ShopOfferItemContainerViewMediator::OnRegister()
{
    ItemMediator::OnRegister();
    DailyShopOfferItemContainerView* view = View.Get();
    if (view == nullptr) return;
    Listen(view->OnClick, &ShopOfferItemContainerViewMediator::OnClicked);
    if (OfferSlotNotification)
        Listen(*OfferSlotNotification, [this](std::shared_ptr<OfferSlotEntity> slot) {
            // The view is fetched on every signal because it may be gone by then. The signal
            // carries slots of other tiles too, so the ids are compared: a tile with slot 3
            // ignores a push for slot 4.
            DailyShopOfferItemContainerView* tile = View.Get();
            if (tile != nullptr && tile->Item != nullptr && slot != nullptr && slot->id == tile->Item->id)
                tile->Init(slot);
        });
}

void ShopOfferItemContainerViewMediator::OnViewInitialized()
{
    DailyShopOfferItemContainerView* view = View.Get();
    if (view == nullptr || view->Item == nullptr) return;
    // The server's names pick templates of the shop bundle by name, never a file.
    view->SetData(AssetManager ? AssetManager->GetShopOfferPrefab(view->Item->type) : nullptr,
                  AssetManager ? AssetManager->GetShopOfferPricePrefab(view->Item->price_type) : nullptr);
}

void ShopOfferItemContainerViewMediator::UpdateLocalization()
{
    if (DailyShopOfferItemContainerView* view = View.Get()) view->UpdateLocalization();
}

void ShopOfferItemContainerViewMediator::OnClicked()
{
    DailyShopOfferItemContainerView* view = View.Get();
    if (view == nullptr || view->Item == nullptr || !DialogManager) return;
    // Filled before Show, so that code run by Show already finds this scene and slot here. The
    // object is optional; without it the dialog still opens with the same data.
    if (ModalVo)
    {
        ModalVo->SceneId = Scenes::DailyShopOfferPurchaseDialog;
        ModalVo->Data = view->Item;
    }
    DialogManager->Show({.SceneId = Scenes::DailyShopOfferPurchaseDialog,
                         .ContextView = ContextView.Get(),
                         .Data = view->Item,
                         .RenderMode = vexa::platform::RenderMode::ScreenSpaceCamera});
}

}  // namespace vexa::game::home::shop

VEXA_IOC_DECLARE("VEXA.Game.Home.View")
{
    using namespace vexa::game::home::shop;
    declare.Mediates<ShopOfferItemContainerViewMediator, DailyShopOfferItemContainerView>();
}
