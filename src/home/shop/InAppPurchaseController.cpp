/*
 * Leads platform store transactions to the shop's purchase signals and repeats a verification that
 * failed. A purchase takes its indicator hold in HoldIndicatorForStorePurchase; the store's report
 * then reaches OnTransactionStateChange, and Dispatch finds the offer and opens a chain for the
 * transaction. The chain lasts over retries until OnVerificationEnded reports it settled, and its
 * presence keeps a repeated report from starting the transaction twice. An indicator hold belongs
 * either to _storePurchaseHolds or to a chain, and is current only while the abort epoch is the
 * one it was taken in.
 */
#include "home/shop/InAppPurchaseController.h"

#include "data/ApplicationState.h"
#include "data/api/RemoteCommand.h"
#include "data/rows/ShopRows.h"
#include "framework/NLog.h"
#include "framework/views/StoreRows.h"
#include "home/shell/HomeEnums.h"
#include "home/shell/HomeValueObjects.h"
#include "platform/tween/Tweens.h"

namespace vexa::game::home::shop
{
namespace
{
using vexa::platform::StoreTransaction;
using vexa::platform::StoreTransactionState;

// An offer without a BillingProduct matches nothing, so the store must have answered before a sale
// can be assigned.
bool Sells(const ShopOfferEntity& offer, std::string_view productId)
{
    return offer.BillingProduct && offer.BillingProduct->Id == productId;
}
}  // namespace

InAppPurchaseController* InAppPurchaseController::Of(shell::IInAppPurchaseController* controller)
{
    return dynamic_cast<InAppPurchaseController*>(controller);
}

// Only the transaction handler is set this early; Init adds the rest once the offers are known.
void InAppPurchaseController::PostConstruct()
{
    if (!StoreBilling) return;
    // The store keeps one handler: a later Home context's controller takes it over, and one that is gone
    // hears nothing.
    const std::weak_ptr<InAppPurchaseController> weakSelf = SharedFromThis<InAppPurchaseController>();
    StoreBilling->SetTransactionHandler([weakSelf](const std::vector<StoreTransaction>& transactions) {
        if (auto self = weakSelf.lock()) self->OnTransactionStateChange(transactions);
    });
}

void InAppPurchaseController::Init()
{
    if (_initialized) return;
    _initialized = true;
    if (StoreBilling)
    {
        const std::weak_ptr<InAppPurchaseController> weakSelf = SharedFromThis<InAppPurchaseController>();
        StoreBilling->SetRestoreHandler(
            [weakSelf](const std::vector<StoreTransaction>& transactions, const std::string& error) {
                if (auto self = weakSelf.lock()) self->OnRestorePurchasesComplete(transactions, error);
            });
    }
    // The listener captures this directly, so Dispose has to disconnect it.
    if (PurchaseFailedSignal)
        _onPurchaseFailed = PurchaseFailedSignal->AddListener(
            [this](shell::ShopOfferType type, std::shared_ptr<shell::PurchaseShopOfferVo> vo) {
                OnPurchaseFailed(type, std::move(vo));
            });
}

void InAppPurchaseController::Dispose()
{
    _initialized = false;
    if (StoreBilling)
    {
        StoreBilling->SetTransactionHandler({});
        StoreBilling->SetRestoreHandler({});
    }
    _onPurchaseFailed.Disconnect();
    for (const auto& [id, tween] : _retries) vexa::platform::Tweens::Cancel(tween);
    _retries.clear();
    for (auto& [id, chain] : _chains)
        if (chain.HoldsIndicator)
        {
            chain.HoldsIndicator = false;
            HideIndicator();
        }
    _chains.clear();
    while (_storePurchaseHolds > 0) GiveBackStorePurchaseHold();
}

void InAppPurchaseController::OnTransactionStateChange(const std::vector<StoreTransaction>& transactions)
{
    // Any report from the store, failed ones included, ends the purchasing state.
    ApplicationState::IsPurchasing = false;
    for (const StoreTransaction& transaction : transactions)
    {
        if (transaction.State == StoreTransactionState::Failed)
        {
            NLog::LogFormat("Buy product with id:{0} failed with error. Error: {1}", transaction.ProductId,
                            transaction.Error);
            // A failed purchase has no receipt to check, so it is marked at once and one waiting
            // hold is returned.
            if (StoreBilling) StoreBilling->MarkReceiptVerified(transaction.TransactionId);
            GiveBackStorePurchaseHold();
            continue;
        }
        if (transaction.State != StoreTransactionState::Purchased) continue;
        NLog::LogFormat("Buy product with id:{0} finished successfully. Transaction: {1}",
                        transaction.ProductId, transaction.TransactionId);
        // A chain also exists while a retry is pending, so a repeated report does not start a
        // second verification beside it.
        if (_chains.contains(transaction.TransactionId))
        {
            NLog::LogFormat("Transaction {0} is being verified already", transaction.TransactionId);
            continue;
        }
        if (!_initialized)
        {
            // No offers yet: the store reports it again once the offers are registered.
            GiveBackStorePurchaseHold();
            continue;
        }
        if (!Dispatch(transaction))
        {
            NLog::LogWarningFormat(
                "Transaction {0} of product {1} matches no offer of the shop; it stays open",
                transaction.TransactionId, transaction.ProductId);
            GiveBackStorePurchaseHold();
        }
    }
}

// Returns false without opening a chain when no offer sells the product, and the caller then gives
// the hold back.
bool InAppPurchaseController::Dispatch(const StoreTransaction& transaction)
{
    auto vo = std::make_shared<shell::PurchaseShopOfferVo>();
    vo->Transaction = transaction;
    shell::ShopOfferType type = shell::ShopOfferType::Premium;
    // The special offer goes first: its product may also be a regular offer's.
    for (const auto& special : RowsOf<SpecialShopOfferEntity>(ShopModel))
        if (Sells(*special, transaction.ProductId))
        {
            vo->ShopOffer = special;
            type = shell::ShopOfferType::Special;
            break;
        }
    if (vo->ShopOffer == nullptr)
        for (const auto& offer : RowsOf<ShopOfferEntity>(ShopModel))
            if (Sells(*offer, transaction.ProductId))
            {
                vo->ShopOffer = offer;
                break;
            }
    if (vo->ShopOffer == nullptr) return false;
    vo->Product = vo->ShopOffer->BillingProduct;

    // Entered before the signal goes out, so an OnVerificationEnded call made during the dispatch
    // finds the chain.
    Chain& chain = _chains[transaction.TransactionId];
    // The hold changes owner and the shared count stays as it is: _storePurchaseHolds goes from 1
    // to 0 and the chain's flag keeps the indicator on. A transaction that comes without a
    // purchase begun here finds 0 holds and takes none.
    if (_storePurchaseHolds > 0 && HoldsAreCurrent())
    {
        --_storePurchaseHolds;
        chain.HoldsIndicator = true;
    }
    if (type == shell::ShopOfferType::Special)
    {
        if (PurchaseSpecialShopOfferSignal) PurchaseSpecialShopOfferSignal->Dispatch(vo);
    }
    else if (PurchaseShopOfferSignal)
        PurchaseShopOfferSignal->Dispatch(vo);
    return true;
}

void InAppPurchaseController::OnPurchaseFailed(shell::ShopOfferType shopOfferType,
                                               std::shared_ptr<shell::PurchaseShopOfferVo> vo)
{
    if (shopOfferType != shell::ShopOfferType::Premium && shopOfferType != shell::ShopOfferType::Special)
        return;
    if (vo == nullptr || !vo->Transaction) return;
    const std::string id = vo->Transaction->TransactionId;
    // One retry at a time per transaction; a second failure report while one is pending is
    // dropped.
    if (_retries.contains(id)) return;
    const std::weak_ptr<InAppPurchaseController> weakSelf = SharedFromThis<InAppPurchaseController>();
    vexa::platform::Tween retry =
        vexa::platform::Tweens::DelayedCall(ContextView.Get(), RetrySeconds, [weakSelf, shopOfferType, vo] {
            if (auto self = weakSelf.lock()) self->Retry(shopOfferType, vo);
        });
    // The toolbox opening slows the game's clock down; a minute stays a minute.
    retry.SetIgnoreTimeScale(true);
    _retries.emplace(id, retry.Id());
    // An existing chain keeps its flags, and a missing one is created, so that
    // OnTransactionStateChange sees the transaction as taken.
    _chains.try_emplace(id);
}

void InAppPurchaseController::Retry(shell::ShopOfferType shopOfferType,
                                    const std::shared_ptr<shell::PurchaseShopOfferVo>& vo)
{
    // Erased before the dispatch, because a verification failing again must find the id free to
    // plan the next retry.
    _retries.erase(vo->Transaction->TransactionId);
    NLog::LogFormat("Verifying transaction {0} of product {1} again", vo->Transaction->TransactionId,
                    vo->Transaction->ProductId);
    if (shopOfferType == shell::ShopOfferType::Special)
    {
        if (PurchaseSpecialShopOfferSignal) PurchaseSpecialShopOfferSignal->Dispatch(vo);
    }
    else if (PurchaseShopOfferSignal)
        PurchaseShopOfferSignal->Dispatch(vo);
}

void InAppPurchaseController::OnRestorePurchasesComplete(const std::vector<StoreTransaction>& transactions,
                                                         const std::string& error)
{
    if (!error.empty())
    {
        NLog::Log("Request to restore purchases failed with error. Error: " + error);
        return;
    }
    NLog::Log("Request to restore purchases finished successfully.");
    NLog::Log("Total restored products: " + std::to_string(transactions.size()));
    for (std::size_t index = 0; index < transactions.size(); ++index)
        NLog::LogFormat("[{0}]: {1}", index, transactions[index].ProductId);
}

void InAppPurchaseController::HoldIndicatorForStorePurchase()
{
    if (!HoldsAreCurrent())
    {
        // An abort reset the shared count, and with it every earlier hold.
        _storePurchaseHolds = 0;
        for (auto& [id, chain] : _chains) chain.HoldsIndicator = false;
        _holdEpoch = RemoteCommand::CurrentAbortEpoch();
    }
    ShowIndicator();
    ++_storePurchaseHolds;
}

// Gives true once per chain, so the notice is not repeated on each retry. An unknown id gets a
// chain of its own, which remembers the answer until the transaction is settled.
bool InAppPurchaseController::TakePendingNotice(std::string_view transactionId)
{
    auto found = _chains.find(transactionId);
    if (found == _chains.end()) found = _chains.emplace(std::string(transactionId), Chain{}).first;
    if (found->second.NoticeShown) return false;
    found->second.NoticeShown = true;
    return true;
}

// Unsettled, the chain stays but loses its hold, so the wait for a retry does not keep the
// indicator on.
void InAppPurchaseController::OnVerificationEnded(std::string_view transactionId, bool settled)
{
    const auto found = _chains.find(transactionId);
    if (found == _chains.end()) return;
    if (found->second.HoldsIndicator)
    {
        found->second.HoldsIndicator = false;
        // After an abort the shared count no longer includes this hold, and lowering it would take
        // away another call's share.
        if (HoldsAreCurrent()) HideIndicator();
    }
    if (settled) _chains.erase(found);
}

bool InAppPurchaseController::HoldsAreCurrent() const
{
    return _holdEpoch == RemoteCommand::CurrentAbortEpoch();
}

void InAppPurchaseController::GiveBackStorePurchaseHold()
{
    // Reports without a purchase waiting, such as one the store repeats by itself, give nothing
    // back.
    if (_storePurchaseHolds <= 0) return;
    --_storePurchaseHolds;
    if (HoldsAreCurrent()) HideIndicator();
}

// The indicator's count is the one the server calls share, so a purchase and a waiting call each keep it on.
void InAppPurchaseController::ShowIndicator()
{
    // The signal goes out only for the first holder: with one server call running, a purchase
    // raises the count from 1 to 2 silently.
    if (RemoteCommand::NumOfCalls <= 0 && ShowActivityIndicatorSignal)
        ShowActivityIndicatorSignal->Dispatch(true);
    RemoteCommand::NumOfCalls += 1;
}

void InAppPurchaseController::HideIndicator()
{
    RemoteCommand::NumOfCalls -= 1;
    // From 2 to 1 the indicator stays on; from 1 to 0 it is switched off.
    if (RemoteCommand::NumOfCalls <= 0 && ShowActivityIndicatorSignal)
        ShowActivityIndicatorSignal->Dispatch(false);
}

}  // namespace vexa::game::home::shop
