#pragma once

#include "data/api/RemoteCommand.h"
#include "home/shell/HomeSignals.h"
#include "platform/ioc/Inject.h"
#include "platform/ioc/Payload.h"

#include <memory>

namespace vexa::game::home::garage
{

// "/garage/purchaseCustomization" for one item. Purchases are not exclusive: buy-all sends one per item and
// they wait side by side. Each success is announced, after the reply's rows are stored.
class BuyCustomizationCommand final : public RemoteCommand
{
public:
    vexa::platform::Payload<std::shared_ptr<CustomizationEntity>> Customization{this};
    vexa::platform::Inject<shell::BoughtCustomizationSignal> BoughtCustomizationSignal{this};

    void Execute() override;

protected:
    void OnCompleted(const EntityList& entities) override;
};

}  // namespace vexa::game::home::garage
