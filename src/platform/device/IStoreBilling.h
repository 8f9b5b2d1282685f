#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vexa::platform
{

enum class StoreProductType
{
    Consumable,
    NonConsumable,
};

struct StoreProductDefinition
{
    std::string Id;          // the game's name of the product
    std::string PlatformId;  // the store's identifier
    StoreProductType Type = StoreProductType::Consumable;
};

struct StoreProduct
{
    std::string Id;
    std::string PlatformId;
    std::string LocalizedPriceText;  // for display, "€1,99"
    std::string PriceText;           // a number in the device's format, "1,99"
    std::string PriceCurrencyCode;   // "EUR"
    std::optional<double> Price;     // the store's own number, 1.99; none when the store gave none
};

enum class StoreTransactionState
{
    Purchasing,
    Purchased,
    Failed,
    Restored,
    Deferred,
    Refunded,
};

// The platform's receipt of a purchase, checked by the game server.
struct StoreReceipt
{
    std::string Signature;
    std::string PurchaseData;
};

struct StoreTransaction
{
    std::string TransactionId;
    std::string ProductId;  // the game's product id of the payment
    StoreTransactionState State = StoreTransactionState::Purchasing;
    std::string Error;
    StoreReceipt Receipt;
};

struct StoreInitResult
{
    std::vector<StoreProduct> Products;  // the registered products the store knows
    std::string Error;                   // empty on success
};

// Platform store billing. Purchases are answered through the transaction handler; a transaction stays open
// (the store offers it again) until `MarkReceiptVerified` says the game has handled it.
class IStoreBilling
{
public:
    virtual ~IStoreBilling() = default;

    virtual void Initialize(const std::vector<StoreProductDefinition>& definitions,
                            std::function<void(const StoreInitResult&)> onCompleted) = 0;
    virtual std::optional<StoreProduct> FindProduct(std::string_view productId) const = 0;
    virtual bool CanMakePayments() const = 0;
    virtual void Purchase(std::string_view productId) = 0;
    virtual void MarkReceiptVerified(std::string_view transactionId) = 0;
    virtual void RestorePurchases() = 0;

    // Empty handlers detach.
    virtual void SetTransactionHandler(std::function<void(const std::vector<StoreTransaction>&)> handler) = 0;
    virtual void SetRestoreHandler(
        std::function<void(const std::vector<StoreTransaction>&, const std::string& error)> handler) = 0;
};

}  // namespace vexa::platform
