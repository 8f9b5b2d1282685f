#pragma once

#include "home/shell/IInAppPurchaseController.h"
#include "platform/ioc/Injectable.h"

namespace vexa::game::home::shop
{

// The store purchases of Home: one instance per Home context. It is initialised only once the platform
// store has answered; the Home exit disposes it only then.
class InAppPurchaseController final : public vexa::platform::Injectable,
                                      public shell::IInAppPurchaseController
{
public:
    bool Initialized() const override { return _initialized; }
    void Dispose() override;

private:
    bool _initialized = false;
};

}  // namespace vexa::game::home::shop
