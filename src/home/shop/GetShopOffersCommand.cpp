/*
 * Fetches the shop offers, stores them in ShopModel and delivers them by signal, with a wait for
 * the platform store in between when there is one. OnCompleted splits the server's answer into
 * member lists and then starts the wait; OnStoreAnswer or OnStoreTimeout ends it, whichever comes
 * first, and delivers from those lists. _waitingForStore decides between the two, so the later one
 * returns without delivering. Release ends the wait too.
 */
#include "home/shop/GetShopOffersCommand.h"

#include "data/api/ApiCalls.h"
#include "data/api/LogClientErrorVo.h"
#include "data/rows/AccountRows.h"
#include "data/rows/CardRows.h"
#include "framework/NLog.h"
#include "framework/localisation/Translator.h"
#include "framework/views/OwnerLife.h"
#include "framework/views/StoreRows.h"
#include "framework/views/ValueConstants.h"
#include "home/shop/InAppPurchaseController.h"
#include "platform/ioc/DeclarationRegistry.h"
#include "platform/ioc/Declarations.h"

#include <algorithm>
#include <set>
#include <string>

namespace vexa::game::home::shop
{
namespace
{
// Store products are found by the offer's name, since ProductDefinitions registers the name as the
// product id and package_id as the store's own.
std::optional<vexa::platform::StoreProduct> ProductOf(
    const std::vector<vexa::platform::StoreProduct>& products, const std::string& name)
{
    const auto found = std::find_if(products.begin(), products.end(),
                                    [&name](const auto& product) { return product.Id == name; });
    if (found == products.end()) return std::nullopt;
    return *found;
}
}  // namespace

void GetShopOffersCommand::Execute() { Call(ApiCalls::GetShopOffers); }

std::vector<vexa::platform::StoreProductDefinition> GetShopOffersCommand::ProductDefinitions(
    const std::vector<std::shared_ptr<ShopOfferEntity>>& offers,
    const std::shared_ptr<SpecialShopOfferEntity>& specialOffer)
{
    std::vector<vexa::platform::StoreProductDefinition> definitions;
    std::set<std::string, std::less<>> named;
    const auto add = [&](const ShopOfferEntity& offer) {
        // A product without a store id cannot be sold, and a second definition of one id would replace the
        // first in the store.
        if (offer.package_id.empty() || offer.name.empty() || !named.insert(offer.name).second) return;
        definitions.push_back({offer.name, offer.package_id, vexa::platform::StoreProductType::Consumable});
    };
    // Given offers A with a package_id, B without one and a special offer also named A, one
    // definition results, that of the first A.
    for (const auto& offer : offers) add(*offer);
    if (specialOffer) add(*specialOffer);
    return definitions;
}

void GetShopOffersCommand::OnCompleted(const EntityList& entities)
{
    // Emptied first, so rows of the previous fetch that the server no longer sends do not linger.
    if (ShopModel) ShopModel->Clear();
    _cardOffers = entities.OfType<CardOfferSlotEntity>();
    _shopOffers = entities.OfType<ShopOfferEntity>();
    _specialShopOffer = entities.GetElement<SpecialShopOfferEntity>();
    _dailyOffers = entities.OfType<OfferSlotEntity>();
    _boosterOffers = entities.OfType<BoostEntity>();
    if (ShopModel)
        for (const auto& offer : _shopOffers)
        {
            if (auto special = std::dynamic_pointer_cast<SpecialShopOfferEntity>(offer))
                ShopModel->AddOrUpdate(special);
            else
                ShopModel->AddOrUpdate(offer);
        }
    if (_specialShopOffer)
    {
        const auto progression = RowOf<ProgressionEntity>(AccountModel);
        _specialShopOffer->League = progression ? progression->reward_level : 0;
        // Stays null when card_id is 0 or the account has no row for that card.
        _specialShopOffer->CollectionCard = nullptr;
        if (_specialShopOffer->card_id != 0)
            for (const auto& card : RowsOf<CollectionCardEntity>(AccountModel))
                if (card->v_card->id == _specialShopOffer->card_id)
                {
                    _specialShopOffer->CollectionCard = card;
                    break;
                }
        if (ShopModel) ShopModel->AddOrUpdate(_specialShopOffer);
    }

    if (!StoreBilling)
    {
        // No platform store in this run: the shop shows what the server sent, without store products.
        if (_specialShopOffer && DeliverSpecialShopOfferSignal)
            DeliverSpecialShopOfferSignal->Dispatch(_specialShopOffer);
        if (DeliverShopOffersSignal)
            DeliverShopOffersSignal->Dispatch(_cardOffers, _shopOffers, _dailyOffers, _boosterOffers);
        RemoteCommand::OnCompleted(entities);
        return;
    }

    // The command stays alive, holding the indicator and its slot, until the store has answered.
    _waitingForStore = true;
    // The flag and the timer are in place before Initialize, so an answer given during that call
    // can already end the wait. At a server time of 12:00:00 the timer runs out at 12:00:10.
    if (TimerManager && ServerModel)
        _timerId = TimerManager->AddTimer(ServerModel->GetTime() + TimeSpan::FromSeconds(StoreTimeoutSeconds),
                                          nullptr, WhileAlive(this, [this] { OnStoreTimeout(); }));
    const std::weak_ptr<GetShopOffersCommand> weakSelf = SharedFromThis<GetShopOffersCommand>();
    StoreBilling->Initialize(ProductDefinitions(_shopOffers, _specialShopOffer),
                             [weakSelf](const vexa::platform::StoreInitResult& result) {
                                 if (auto self = weakSelf.lock()) self->OnStoreAnswer(result);
                             });
}

void GetShopOffersCommand::OnFailed(const EntityList* entities)
{
    // Held through the call: the announcement may end the Home context, and with it this command's signal.
    auto failed = GetShopOffersFailedSignal.Shared();
    RemoteCommand::OnFailed(entities);
    if (failed) failed->Dispatch();
}

void GetShopOffersCommand::OnStoreAnswer(const vexa::platform::StoreInitResult& result)
{
    // After a timeout or a release the flag is down, so the offers are not delivered a second
    // time.
    if (!_waitingForStore || !IsRetained())
    {
        NLog::Log("A late answer of the store is ignored: the shop was delivered without it");
        return;
    }
    StopWaiting();
    // An error is only reported; the delivery goes on with whatever products came along.
    if (!result.Error.empty()) ReportStoreError(result.Error);
    _billingProducts = result.Products;
    // ProductOf gives nullopt for an offer the store does not know, and InAppPurchaseController
    // then matches no transaction to it.
    for (const auto& offer : _shopOffers)
        if (!offer->package_id.empty()) offer->BillingProduct = ProductOf(_billingProducts, offer->name);
    if (_specialShopOffer)
    {
        _specialShopOffer->BillingProduct = _specialShopOffer->package_id.empty()
                                                ? std::nullopt
                                                : ProductOf(_billingProducts, _specialShopOffer->name);
        // Here the special offer is announced only with a store product, whereas a run without a
        // store announces it regardless.
        if (_specialShopOffer->BillingProduct && DeliverSpecialShopOfferSignal)
            DeliverSpecialShopOfferSignal->Dispatch(_specialShopOffer);
    }
    if (DeliverShopOffersSignal)
        DeliverShopOffersSignal->Dispatch(_cardOffers, _shopOffers, _dailyOffers, _boosterOffers);
    // Init follows the steps above because the controller matches transactions by BillingProduct,
    // which is set there. A later fetch finds the controller initialised and skips this.
    if (auto* controller = shop::InAppPurchaseController::Of(InAppPurchaseController.Get());
        controller != nullptr && !controller->Initialized())
        controller->Init();
    RemoteCommand::OnCompleted(EntityList{});
}

void GetShopOffersCommand::OnStoreTimeout()
{
    // The timer has run out by itself, so StopWaiting must not remove it again.
    _timerId = 0;
    if (!_waitingForStore || !IsRetained()) return;
    StopWaiting();
    NLog::LogWarningFormat("The store did not answer within {0} s: the shop goes without its store offers",
                           StoreTimeoutSeconds);
    // Offers with a package_id need the store and go; of three offers, one of them without a
    // package_id, that one remains.
    std::erase_if(_shopOffers, [](const auto& offer) { return !offer->package_id.empty(); });
    _specialShopOffer = nullptr;
    if (DeliverShopOffersSignal)
        DeliverShopOffersSignal->Dispatch(_cardOffers, _shopOffers, _dailyOffers, _boosterOffers);
    RemoteCommand::OnCompleted(EntityList{});
}

void GetShopOffersCommand::ReportStoreError(const std::string& error)
{
    if (!LogClientErrorSignal) return;
    auto vo = std::make_shared<LogClientErrorVo>();
    vo->Message = "Error in shop when requesting products";
    vo->Stacktrace = error;
    // Without Device the report still goes out, with the message and error alone.
    if (Device)
    {
        vo->AppVersion =
            Translator::Format("{0} (b{1})", Device->AppVersion, VersionNumber::GetBuildNumber());
        vo->EngineVersion = Device->EngineVersion;
        vo->Platform = Device->PlatformName;
        vo->DeviceLanguage = Device->SystemLanguage;
        vo->DeviceModel = Device->DeviceModel;
    }
    LogClientErrorSignal->Dispatch(vo);
}

void GetShopOffersCommand::StopWaiting()
{
    _waitingForStore = false;
    // May run more than once, as after an answer and then again in Release: the zeroed id removes
    // nothing the second time.
    if (_timerId != 0 && TimerManager) TimerManager->Remove(_timerId);
    _timerId = 0;
}

void GetShopOffersCommand::Release()
{
    StopWaiting();
    RemoteCommand::Release();
}

}  // namespace vexa::game::home::shop

VEXA_IOC_DECLARE("VEXA.Game.Home.Config")
{
    using namespace vexa::game::home;
    declare.Fires<shell::GetShopOffersSignal, shop::GetShopOffersCommand>();
}
