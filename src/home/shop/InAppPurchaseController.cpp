#include "home/shop/InAppPurchaseController.h"

#include "data/ApplicationState.h"

#include <memory>

namespace vexa::game::home::shop
{

void InAppPurchaseController::PostConstruct()
{
    const auto store = Injector ? Injector->TryGet<vexa::platform::IStoreBilling>() : nullptr;
    if (store == nullptr) return;
    // The store keeps one handler; a later Home context's controller takes it over, and a controller that
    // is gone hears nothing.
    const std::weak_ptr<InAppPurchaseController> weakSelf = SharedFromThis<InAppPurchaseController>();
    store->SetTransactionHandler([weakSelf](const std::vector<vexa::platform::StoreTransaction>& updated) {
        if (auto self = weakSelf.lock()) self->OnTransactionsUpdated(updated);
    });
}

void InAppPurchaseController::Dispose() { _initialized = false; }

void InAppPurchaseController::OnTransactionsUpdated(const std::vector<vexa::platform::StoreTransaction>&)
{
    ApplicationState::IsPurchasing = false;
}

}  // namespace vexa::game::home::shop
