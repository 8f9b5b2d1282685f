#pragma once

#include "data/MainSignals.h"
#include "data/stores/IEntityModel.h"
#include "home/shell/HomeSignals.h"
#include "home/shell/IInAppPurchaseController.h"
#include "platform/core/GameObject.h"
#include "platform/device/IStoreBilling.h"
#include "platform/ioc/BindingName.h"
#include "platform/ioc/Inject.h"
#include "platform/ioc/Injectable.h"
#include "platform/ioc/Injector.h"
#include "platform/ioc/SignalBase.h"
#include "platform/tween/Tween.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace vexa::game::home::shop
{

// The store purchases of one Home context: a purchased store transaction becomes the verification of the
// offer it belongs to, and a verification that failed without a precondition refusal is sent again a minute
// later. Only the server's answer settles a transaction; the client grants nothing itself.
//
// Each transaction has at most one verification chain (in flight or waiting for its retry), so a store that
// reports the same transaction again starts no second one. A store purchase holds one share of the activity
// indicator's count until the store reports it failed, its first verification ends, or it matches no offer.
// It hears the store from its creation, so a purchase under way always ends with the store's next report;
// transactions are walked only once the first offer fetch has initialised it.
class InAppPurchaseController final : public vexa::platform::Injectable,
                                      public shell::IInAppPurchaseController
{
public:
    static constexpr float RetrySeconds = 60.0f;

    vexa::platform::Inject<vexa::platform::IStoreBilling> StoreBilling{this};
    vexa::platform::Inject<vexa::platform::GameObject> ContextView{this,
                                                                   vexa::platform::ContextKeys::ContextView};
    vexa::platform::Inject<shell::PurchaseFailedSignal> PurchaseFailedSignal{this};
    vexa::platform::Inject<shell::PurchaseShopOfferSignal> PurchaseShopOfferSignal{this};
    vexa::platform::Inject<shell::PurchaseSpecialShopOfferSignal> PurchaseSpecialShopOfferSignal{this};
    vexa::platform::Inject<IEntityModel> ShopModel{this, ModelTypes::Shop};
    vexa::platform::Inject<::vexa::game::ShowActivityIndicatorSignal> ShowActivityIndicatorSignal{this};

    // The shop's controller behind the shell's interface, or null.
    static InAppPurchaseController* Of(shell::IInAppPurchaseController* controller);

    void PostConstruct() override;
    bool Initialized() const override { return _initialized; }
    void Init();
    // Ends the purchases of this context: its retries and its indicator holds. A transaction left open is
    // reported by the store again once the next context has registered its offers.
    void Dispose() override;

    void OnTransactionStateChange(const std::vector<vexa::platform::StoreTransaction>& transactions);
    void OnPurchaseFailed(shell::ShopOfferType shopOfferType, std::shared_ptr<shell::PurchaseShopOfferVo> vo);
    void OnRestorePurchasesComplete(const std::vector<vexa::platform::StoreTransaction>& transactions,
                                    const std::string& error);

    // A store purchase starts: one share of the indicator until the store's answer has been dealt with.
    void HoldIndicatorForStorePurchase();
    // The verification commands tell how each attempt ended.
    // True only for the first refusal without a precondition of a transaction: the pending notice shows once.
    bool TakePendingNotice(std::string_view transactionId);
    // `settled`: accepted or refused with a precondition, so the transaction is handled and its chain ends.
    void OnVerificationEnded(std::string_view transactionId, bool settled);

    bool IsVerifying(std::string_view transactionId) const { return _chains.contains(transactionId); }
    bool HasPendingRetry(std::string_view transactionId) const { return _retries.contains(transactionId); }

private:
    struct Chain
    {
        bool HoldsIndicator = false;
        bool NoticeShown = false;
    };

    // Sends the verification for the transaction's offer; false when no offer of the shop has its product.
    bool Dispatch(const vexa::platform::StoreTransaction& transaction);
    void Retry(shell::ShopOfferType shopOfferType, const std::shared_ptr<shell::PurchaseShopOfferVo>& vo);
    void ShowIndicator();
    void HideIndicator();
    // Holds taken before an abort of the server calls were reset with the shared count.
    bool HoldsAreCurrent() const;
    void GiveBackStorePurchaseHold();

    bool _initialized = false;
    std::map<std::string, Chain, std::less<>> _chains;
    std::map<std::string, vexa::platform::TweenId, std::less<>> _retries;
    std::int32_t _storePurchaseHolds = 0;
    std::uint64_t _holdEpoch = 0;
    vexa::platform::SignalConnection _onPurchaseFailed;
};

}  // namespace vexa::game::home::shop
