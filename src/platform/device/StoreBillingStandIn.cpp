#include "platform/device/StoreBillingStandIn.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <nlohmann/json.hpp>

namespace vexa::platform
{

void StoreBillingStandIn::Initialize(const std::vector<StoreProductDefinition>& definitions,
                                     std::function<void(const StoreInitResult&)> onCompleted)
{
    std::vector<std::string> ids;
    ids.reserve(definitions.size());
    for (const auto& definition : definitions) ids.push_back(definition.Id);
    _calls.push_back(fmt::format("Initialize({})", fmt::join(ids, ",")));

    StoreInitResult result;
    result.Error = _initError;
    if (_initError.empty())
    {
        for (const auto& definition : definitions)
        {
            const auto found = _catalog.find(definition.PlatformId);
            if (found == _catalog.end()) continue;
            StoreProduct product = found->second;
            product.Id = definition.Id;
            _registered.insert_or_assign(definition.Id, product);
            result.Products.push_back(std::move(product));
        }
    }
    if (onCompleted)
        _delivery.Deliver([onCompleted = std::move(onCompleted), result] { onCompleted(result); });
    // As a store does once it is set up: the purchases paid but not yet handled are offered again.
    if (!_open.empty())
        _delivery.Deliver([this] {
            if (_transactionHandler && !_open.empty()) _transactionHandler(OpenTransactions());
        });
}

std::optional<StoreProduct> StoreBillingStandIn::FindProduct(std::string_view productId) const
{
    const auto found = _registered.find(productId);
    if (found == _registered.end()) return std::nullopt;
    return found->second;
}

void StoreBillingStandIn::Purchase(std::string_view productId)
{
    _calls.push_back(fmt::format("Purchase({})", productId));
    std::string refusal;
    if (!_registered.contains(productId))
        refusal = "ProductUnavailable";
    else if (_pendingProductId)
        refusal = "ExistingPurchasePending";
    if (!refusal.empty())
    {
        StoreTransaction refused;
        refused.TransactionId = fmt::format("transaction-{}", _nextTransaction++);
        refused.ProductId = std::string(productId);
        refused.State = StoreTransactionState::Failed;
        refused.Error = std::move(refusal);
        Report(std::move(refused));
        return;
    }
    _pendingProductId = std::string(productId);
    if (_automaticOutcome) ResolvePendingPurchase(*_automaticOutcome);
}

bool StoreBillingStandIn::ResolvePendingPurchase(PurchaseOutcome outcome)
{
    if (!_pendingProductId) return false;
    StoreTransaction transaction;
    transaction.TransactionId = fmt::format("transaction-{}", _nextTransaction++);
    transaction.ProductId = std::move(*_pendingProductId);
    _pendingProductId.reset();

    switch (outcome)
    {
        case PurchaseOutcome::Succeeded:
        {
            transaction.State = StoreTransactionState::Purchased;
            const StoreProduct& product = _registered.at(transaction.ProductId);
            transaction.Receipt.Signature = "signature-" + transaction.TransactionId;
            transaction.Receipt.PurchaseData = nlohmann::json{
                {"orderId", transaction.TransactionId},
                {"productId", product.PlatformId},
                {"purchaseState", 0},
                {"purchaseToken",
                 "token-" +
                     transaction.TransactionId}}.dump();
            _open.insert_or_assign(transaction.TransactionId, transaction);
            break;
        }
        case PurchaseOutcome::Cancelled:
            transaction.State = StoreTransactionState::Failed;
            transaction.Error = "UserCancelled";
            break;
        case PurchaseOutcome::Failed:
            transaction.State = StoreTransactionState::Failed;
            transaction.Error = "PaymentDeclined";
            break;
    }
    Report(std::move(transaction));
    return true;
}

void StoreBillingStandIn::MarkReceiptVerified(std::string_view transactionId)
{
    _calls.push_back(fmt::format("MarkReceiptVerified({})", transactionId));
    if (auto found = _open.find(transactionId); found != _open.end()) _open.erase(found);
}

void StoreBillingStandIn::RestorePurchases()
{
    _calls.emplace_back("RestorePurchases()");
    // Consumables are all the game sells, and the store restores none of them.
    _delivery.Deliver([this] {
        if (_restoreHandler) _restoreHandler({}, std::string());
    });
}

void StoreBillingStandIn::SetTransactionHandler(
    std::function<void(const std::vector<StoreTransaction>&)> handler)
{
    _transactionHandler = std::move(handler);
}

void StoreBillingStandIn::SetRestoreHandler(
    std::function<void(const std::vector<StoreTransaction>&, const std::string& error)> handler)
{
    _restoreHandler = std::move(handler);
}

void StoreBillingStandIn::SetCatalog(std::vector<StoreProduct> products)
{
    _catalog.clear();
    for (auto& product : products)
    {
        std::string key = product.PlatformId;
        _catalog.insert_or_assign(std::move(key), std::move(product));
    }
}

std::vector<StoreTransaction> StoreBillingStandIn::OpenTransactions() const
{
    std::vector<StoreTransaction> open;
    for (const auto& [id, transaction] : _open) open.push_back(transaction);
    return open;
}

void StoreBillingStandIn::Report(StoreTransaction transaction)
{
    _delivery.Deliver([this, transaction = std::move(transaction)] {
        if (_transactionHandler) _transactionHandler({transaction});
    });
}

}  // namespace vexa::platform
