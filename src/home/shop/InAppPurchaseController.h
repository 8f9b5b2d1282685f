#pragma once

#include "home/shell/IInAppPurchaseController.h"
#include "platform/device/IStoreBilling.h"
#include "platform/ioc/Inject.h"
#include "platform/ioc/Injectable.h"
#include "platform/ioc/Injector.h"

#include <vector>

namespace vexa::game::home::shop
{

// The store purchases of Home: one instance per Home context. It is initialised only once the platform
// store has answered; the Home exit disposes it only then. From its creation it hears the store's
// transaction reports: any change of a transaction's state ends the purchase under way.
class InAppPurchaseController final : public vexa::platform::Injectable,
                                      public shell::IInAppPurchaseController
{
public:
    // Looked up when needed: a run may have no store.
    vexa::platform::Inject<vexa::platform::Injector> Injector{this};

    void PostConstruct() override;
    bool Initialized() const override { return _initialized; }
    void Dispose() override;

    void OnTransactionsUpdated(const std::vector<vexa::platform::StoreTransaction>& transactions);

private:
    bool _initialized = false;
};

}  // namespace vexa::game::home::shop
