/*
 * Ties a booster tile to the account's active boosts. When the tile gets its item, the matching
 * active row and the server's time decide between price and countdown; an activation notification
 * makes the same switch later. The countdown writes the time left into the view and, at its end,
 * asks for the shop offers again. A tap checks the state afresh and opens the info or the purchase
 * dialog, with the data placed in that dialog's value object first.
 */
#include "home/shop/BoosterOfferItemViewMediator.h"

#include "framework/Scenes.h"
#include "framework/views/OwnerLife.h"
#include "framework/views/StoreRows.h"
#include "home/shell/HomeValueObjects.h"
#include "home/shop/ShopOfferRules.h"
#include "platform/ioc/DeclarationRegistry.h"
#include "platform/ioc/Declarations.h"

namespace vexa::game::home::shop
{

void BoosterOfferItemViewMediator::OnRegister()
{
    ItemMediator::OnRegister();
    BoosterOfferItemView* view = View.Get();
    if (view == nullptr) return;
    Listen(view->OnClick, &BoosterOfferItemViewMediator::OnClicked);
    if (ActiveBoosterNotification)
        Listen(*ActiveBoosterNotification, &BoosterOfferItemViewMediator::OnActivated);
}

void BoosterOfferItemViewMediator::OnRemove()
{
    // The timer goes before the base removal, as its callbacks use this mediator's view.
    RemoveTimer();
    ItemMediator::OnRemove();
}

// Matches by booster id and returns the first row found, expired or not; IsActive judges the time.
std::shared_ptr<ActiveBoostEntity> BoosterOfferItemViewMediator::FindActive() const
{
    const BoosterOfferItemView* view = View.Get();
    if (view == nullptr || view->Item == nullptr) return nullptr;
    for (const auto& active : RowsOf<ActiveBoostEntity>(AccountModel))
        if (active->v_boost->id == view->Item->id) return active;
    return nullptr;
}

// Without a server model no booster counts as running.
bool BoosterOfferItemViewMediator::IsActive(const ActiveBoostEntity* active) const
{
    return ServerModel && ShopOfferRules::IsActive(active, ServerModel->GetTime());
}

void BoosterOfferItemViewMediator::OnViewInitialized()
{
    BoosterOfferItemView* view = View.Get();
    if (view == nullptr || view->Item == nullptr) return;
    const auto active = FindActive();
    // A null row must come out as not running, since the row is dereferenced below when this is
    // true.
    const bool running = IsActive(active.get());
    view->SetData(running, AssetManager ? AssetManager->GetBoosterIcon(view->Item->type) : std::nullopt,
                  AssetManager ? AssetManager->GetShopOfferPricePrefab("hard") : nullptr);
    if (running) StartCountdown(*active);
}

void BoosterOfferItemViewMediator::UpdateLocalization()
{
    if (BoosterOfferItemView* view = View.Get()) view->UpdateLocalization();
}

void BoosterOfferItemViewMediator::StartCountdown(const ActiveBoostEntity& active)
{
    // Ends the previous countdown first, so a tile never has two writing its time.
    RemoveTimer();
    if (!TimerManager) return;
    _timerId = TimerManager->AddTimer(active.ExpiresDateTime,
                                      WhileAlive(this,
                                                 [this](TimeSpan remaining) {
                                                     if (BoosterOfferItemView* view = View.Get())
                                                         view->UpdateOfferTimer(remaining);
                                                 }),
                                      WhileAlive(this, [this] {
                                          // Forgets the ended timer before the dispatch, so a
                                          // later RemoveTimer leaves the manager alone.
                                          _timerId = 0;
                                          if (GetShopOffersSignal) GetShopOffersSignal->Dispatch();
                                      }));
}

void BoosterOfferItemViewMediator::RemoveTimer()
{
    // An id of 0 means no timer, so a second call removes nothing.
    if (_timerId > 0 && TimerManager) TimerManager->Remove(_timerId);
    _timerId = 0;
}

void BoosterOfferItemViewMediator::OnActivated(std::shared_ptr<ActiveBoostEntity> active)
{
    BoosterOfferItemView* view = View.Get();
    // The signal is not specific to this tile, so a notification for another booster is dropped
    // here.
    if (view == nullptr || view->Item == nullptr || active == nullptr ||
        active->v_boost->id != view->Item->id)
        return;
    // A row that has already run out leaves the tile as it is.
    if (!IsActive(active.get())) return;
    view->UpdateView();
    StartCountdown(*active);
}

void BoosterOfferItemViewMediator::OnClicked()
{
    BoosterOfferItemView* view = View.Get();
    if (view == nullptr || view->Item == nullptr || !DialogManager) return;
    const auto active = FindActive();
    if (IsActive(active.get()))
    {
        auto info = std::make_shared<shell::BoosterInfoVo>();
        info->Boost = view->Item;
        // Despite its name, this field carries the moment the booster ends; the info dialog gives
        // it to its timer.
        info->TimeRemaining = active->ExpiresDateTime;
        // Filled before Show because the info dialog's mediator reads this value object when it
        // registers.
        if (InfoModalVo)
        {
            InfoModalVo->SceneId = Scenes::BoosterShopOfferInfoDialog;
            InfoModalVo->Data = info;
        }
        DialogManager->Show({.SceneId = Scenes::BoosterShopOfferInfoDialog,
                             .ContextView = InfoModalVo ? InfoModalVo->ContextView.Get() : nullptr,
                             .Data = info,
                             .RenderMode = vexa::platform::RenderMode::ScreenSpaceCamera});
        return;
    }
    if (PurchaseModalVo)
    {
        PurchaseModalVo->SceneId = Scenes::BoosterShopOfferPurchaseDialog;
        PurchaseModalVo->Data = view->Item;
    }
    DialogManager->Show({.SceneId = Scenes::BoosterShopOfferPurchaseDialog,
                         .ContextView = PurchaseModalVo ? PurchaseModalVo->ContextView.Get() : nullptr,
                         .Data = view->Item,
                         .RenderMode = vexa::platform::RenderMode::ScreenSpaceCamera});
}

}  // namespace vexa::game::home::shop

VEXA_IOC_DECLARE("VEXA.Game.Home.View")
{
    using namespace vexa::game::home::shop;
    declare.Mediates<BoosterOfferItemViewMediator, BoosterOfferItemView>();
}
