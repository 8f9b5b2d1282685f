#pragma once

#include <map>

#include "platform/device/IStoreBilling.h"
#include "platform/device/StandInDelivery.h"

namespace vexa::platform
{

enum class PurchaseOutcome
{
    Succeeded,
    Cancelled,
    Failed,
};

// The platform store played by a test. Registration answers with the registered products that the catalog
// holds, and then reports the purchased transactions still open, in one report. A purchase stays open until
// `ResolvePendingPurchase`, unless an automatic outcome is set, and is then reported through the transaction
// handler: a success with a receipt, a cancellation or failure as a failed transaction.
class StoreBillingStandIn final : public IStoreBilling
{
public:
    explicit StoreBillingStandIn(IMainThreadDispatcher* dispatcher = nullptr)
        : _delivery(dispatcher)
    {
    }

    void Initialize(const std::vector<StoreProductDefinition>& definitions,
                    std::function<void(const StoreInitResult&)> onCompleted) override;
    std::optional<StoreProduct> FindProduct(std::string_view productId) const override;
    bool CanMakePayments() const override { return _canMakePayments; }
    void Purchase(std::string_view productId) override;
    void MarkReceiptVerified(std::string_view transactionId) override;
    void RestorePurchases() override;
    void SetTransactionHandler(std::function<void(const std::vector<StoreTransaction>&)> handler) override;
    void SetRestoreHandler(
        std::function<void(const std::vector<StoreTransaction>&, const std::string& error)> handler) override;

    // What the store sells, found by `PlatformId`; registration gives each found product the game's id.
    void SetCatalog(std::vector<StoreProduct> products);
    void SetInitError(std::string error) { _initError = std::move(error); }
    void SetCanMakePayments(bool can) { _canMakePayments = can; }

    void SetAutomaticOutcome(std::optional<PurchaseOutcome> outcome) { _automaticOutcome = outcome; }
    bool HasPendingPurchase() const { return _pendingProductId.has_value(); }
    bool ResolvePendingPurchase(PurchaseOutcome outcome);

    // Purchased transactions not yet marked verified.
    std::vector<StoreTransaction> OpenTransactions() const;
    const std::vector<std::string>& Calls() const { return _calls; }

private:
    void Report(StoreTransaction transaction);

    StandInDelivery _delivery;
    std::vector<std::string> _calls;
    std::map<std::string, StoreProduct, std::less<>> _catalog;
    std::map<std::string, StoreProduct, std::less<>> _registered;
    std::map<std::string, StoreTransaction, std::less<>> _open;
    std::function<void(const std::vector<StoreTransaction>&)> _transactionHandler;
    std::function<void(const std::vector<StoreTransaction>&, const std::string&)> _restoreHandler;
    std::string _initError;
    bool _canMakePayments = true;
    std::optional<PurchaseOutcome> _automaticOutcome;
    std::optional<std::string> _pendingProductId;
    int _nextTransaction = 1;
};

}  // namespace vexa::platform
