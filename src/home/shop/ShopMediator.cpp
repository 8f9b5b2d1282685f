/*
 * Drives the shop screen from lock to delivery. Register() either locks the shop and waits for a
 * progression row with a league, or unlocks it, reads the special offer slot and acts as if the
 * shop had just been shown. OnScreenChanged() hides the view and fetches unless
 * _requestedShopOffers says the offers were already asked for; the delivery, or a failure, shows
 * the view again. _isActiveScreen and _requestedShopOffers together decide whether a new slot or a
 * requested section acts now or waits for the next visit.
 */
#include "home/shop/ShopMediator.h"

#include "framework/views/OwnerLife.h"
#include "framework/views/StoreRows.h"
#include "home/shell/HomeEnums.h"
#include "home/shop/ShopScreenRules.h"
#include "home/shop/ShopSignals.h"
#include "platform/ioc/DeclarationRegistry.h"
#include "platform/ioc/Declarations.h"

namespace vexa::game::home::shop
{

// The end is exclusive: an unbought slot that expires at 12:00 is on sale at 11:59 and no longer
// at 12:00 sharp.
bool ShopMediator::IsOnSale(const SpecialShopOfferSlotEntity* slot, DateTime serverNow)
{
    // A bought offer stays in its slot until it ends; sold again, the store would charge for nothing.
    return slot != nullptr && slot->special_shop_offer_id > 0 && slot->purchased == 0 &&
           slot->ExpiresDateTime > serverNow;
}

void ShopMediator::OnRegister()
{
    ScreenMediator::OnRegister();
    Register();
}

void ShopMediator::Register()
{
    ShopScreen* view = View.Get();
    if (view == nullptr) return;
    const auto progression = RowOf<ProgressionEntity>(AccountModel);
    // Without a progression row the player has no league yet either.
    if (progression == nullptr || progression->reward_level == 0)
    {
        view->Lock();
        _requestedShopOffers = true;
        if (ProgressionNotificationSignal && !_onProgression)
            _onProgression =
                ProgressionNotificationSignal->AddListener(this, &ShopMediator::OnProgressionChanged);
        return;
    }
    view->Unlock();
    // Read before the shop counts as shown: on a first registration _isActiveScreen is still
    // false, so a slot on sale clears the request flag here and the fetch is left to
    // OnScreenChanged() below, instead of going out twice.
    OnSpecialShopOfferSlotChanged(RowOf<SpecialShopOfferSlotEntity>(AccountModel));
    // Register() can run again after the unlock, and the check on the connection prevents a second
    // listener.
    if (ScreenChangedSignal && !_onScreenChanged)
        _onScreenChanged = ScreenChangedSignal->AddListener(this, &ShopMediator::OnScreenChanged);
    // Set ahead of the screen change, whose fetch leads to a ScrollToContent() on delivery.
    if (ShopScreenVo) view->ShopContentType = ShopScreenVo->ShopContentType;
    OnScreenChanged(shell::HomeScreens::Shop);
}

void ShopMediator::OnRemove()
{
    // The timer belongs to the timer manager and would outlast this mediator if it were not
    // removed here.
    RemoveSpecialTimer();
    _onScreenChanged.Disconnect();
    _onProgression.Disconnect();
    ScreenMediator::OnRemove();
}

void ShopMediator::OnProgressionChanged(const std::shared_ptr<ProgressionEntity>& progression)
{
    // A row still at level 0 keeps the shop locked and the listener connected.
    if (progression == nullptr || progression->reward_level <= 0) return;
    _onProgression.Disconnect();
    // Locking raised this flag. Left up, it could make OnScreenChanged() in the coming Register()
    // scroll to content that was never fetched.
    _requestedShopOffers = false;
    Register();
}

void ShopMediator::OnScreenChanged(shell::HomeScreens screen)
{
    _isActiveScreen = screen == shell::HomeScreens::Shop;
    if (!_isActiveScreen) return;
    ShopScreen* view = View.Get();
    if (view == nullptr) return;
    // The offers are here or on their way, so a return to the shop does not fetch them again.
    if (_requestedShopOffers)
    {
        view->ScrollToContent();
        return;
    }
    // Shown again by the delivery.
    view->Hide();
    RequestOffers();
}

void ShopMediator::RequestOffers()
{
    // Raised before the dispatch, so that a failure reported during it can still lower the flag.
    _requestedShopOffers = true;
    if (GetShopOffersSignal) GetShopOffersSignal->Dispatch();
}

void ShopMediator::OnChangeScreenSignal(shell::HomeScreens, std::any value)
{
    ShopScreen* view = View.Get();
    // The pointer form of any_cast gives null for an empty value or another type, so a screen
    // change without a shop section is ignored here and does not throw.
    const auto* section = std::any_cast<ShopContentType>(&value);
    if (view == nullptr || section == nullptr) return;
    view->ShopContentType = *section;
    // Otherwise the scroll waits for the offers or for the shop to be shown.
    if (_isActiveScreen && _requestedShopOffers) view->ScrollToContent();
}

// Fills the sections first and scrolls and shows last, so the player does not see them change one
// by one. The card slots are not used. A delivery to a locked shop is dropped.
void ShopMediator::OnShopOffersReceived(std::vector<std::shared_ptr<CardOfferSlotEntity>>,
                                        std::vector<std::shared_ptr<ShopOfferEntity>> shopOffers,
                                        std::vector<std::shared_ptr<OfferSlotEntity>> dailyOffers,
                                        std::vector<std::shared_ptr<BoostEntity>> boosterOffers)
{
    ShopScreen* view = View.Get();
    if (view == nullptr || view->IsLocked()) return;
    view->SetDailyOffers(dailyOffers);
    view->SetBoosterOffers(boosterOffers);
    const ShopScreenRules::Sections sections = ShopScreenRules::Sort(shopOffers);
    const auto progression = RowOf<ProgressionEntity>(AccountModel);
    // Without toolboxes this section is not touched, and the same goes for credits below; the
    // premium section is set even when empty.
    if (!sections.Toolboxes.empty())
        view->SetToolboxOffers(sections.Toolboxes, progression ? progression->reward_level : 0,
                               AssetManager.Get());
    view->SetPremiumOffers(sections.Premium);
    if (!sections.Credits.empty()) view->SetCreditOffers(sections.Credits, AssetManager.Get());
    view->UpdateView();
    view->ScrollToContent();
    view->Show();
}

void ShopMediator::OnShopOffersFailed()
{
    // The next visit fetches again; until then the shop shows what it had.
    _requestedShopOffers = false;
    ShopScreen* view = View.Get();
    if (view != nullptr && !view->IsLocked()) view->Show();
}

void ShopMediator::OnSpecialShopOfferReceived(std::shared_ptr<SpecialShopOfferEntity> offer)
{
    ShopScreen* view = View.Get();
    if (view == nullptr || offer == nullptr) return;
    // The slot is read again because it may have been bought or have ended while the offer was
    // being fetched.
    if (!IsOnSale(RowOf<SpecialShopOfferSlotEntity>(AccountModel).get(),
                  ServerModel ? ServerModel->GetTime() : DateTime{}))
        return;
    view->SetSpecialOffer(std::move(offer), AssetManager.Get());
}

// Hides the banner for a slot that sells nothing; otherwise restarts the countdown and gets the
// offer for it, at once or at the next visit.
void ShopMediator::OnSpecialShopOfferSlotChanged(std::shared_ptr<SpecialShopOfferSlotEntity> slot)
{
    ShopScreen* view = View.Get();
    // A locked shop shows no offer; its unlocking reads the slot again.
    if (view == nullptr || view->IsLocked()) return;
    if (!ServerModel || !IsOnSale(slot.get(), ServerModel->GetTime()))
    {
        view->HideSpecialOffer();
        return;
    }
    // The old countdown goes before its id is overwritten; afterwards nothing could remove it, and
    // two would update the same banner.
    RemoveSpecialTimer();
    if (TimerManager)
        _specialTimerId = TimerManager->AddTimer(slot->ExpiresDateTime,
                                                 WhileAlive(this,
                                                            [this](TimeSpan remaining) {
                                                                if (ShopScreen* shown = View.Get())
                                                                    shown->UpdateSpecialOfferTimer(remaining);
                                                            }),
                                                 WhileAlive(this, [this] {
                                                     // The countdown is over, so the id is forgotten and
                                                     // RemoveSpecialTimer() will not ask for its removal.
                                                     _specialTimerId = 0;
                                                     if (ShopScreen* shown = View.Get())
                                                         shown->HideSpecialOffer();
                                                 }));
    // The new offer comes with the fetch.
    if (_isActiveScreen)
        RequestOffers();
    else
        _requestedShopOffers = false;
}

void ShopMediator::RemoveSpecialTimer()
{
    // An id of 0 means no countdown, which makes a repeated call harmless.
    if (_specialTimerId > 0 && TimerManager) TimerManager->Remove(_specialTimerId);
    _specialTimerId = 0;
}

}  // namespace vexa::game::home::shop

VEXA_IOC_DECLARE("VEXA.Game.Home.View")
{
    using namespace vexa::game;
    using namespace vexa::game::home::shop;
    declare.Mediates<ShopMediator, ShopScreen>();
    // These handlers are tied by declaration and not in Register(), so they do not wait for the
    // unlock; that is why the offers and slot handlers test IsLocked() themselves.
    declare.Listens<&ShopMediator::OnShopOffersReceived, home::shell::DeliverShopOffersSignal>();
    declare.Listens<&ShopMediator::OnShopOffersFailed, GetShopOffersFailedSignal>();
    declare.Listens<&ShopMediator::OnSpecialShopOfferReceived, home::shell::DeliverSpecialShopOfferSignal>();
    declare.Listens<&ShopMediator::OnSpecialShopOfferSlotChanged, SpecialShopOfferSlotNotificationSignal>();
    declare.Listens<&ShopMediator::OnChangeScreenSignal, home::shell::ChangeScreenSignal>();
}
