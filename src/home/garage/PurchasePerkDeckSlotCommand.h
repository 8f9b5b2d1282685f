#pragma once

#include "data/api/RemoteCommand.h"
#include "home/shell/HomeSignals.h"
#include "platform/ioc/Inject.h"

namespace vexa::game::home::garage
{

// "/cardDeck/purchasePerkDeckSlot", without parameters: the server decides which slot it opens and what it
// costs. Success is announced once the activity indicator is released, and the perk page redraws.
class PurchasePerkDeckSlotCommand final : public RemoteCommand
{
public:
    vexa::platform::Inject<shell::PerkDeckSlotPurchasedSignal> PerkDeckSlotPurchasedSignal{this};

    void Execute() override;

protected:
    void OnCompleted(const EntityList& entities) override;
};

}  // namespace vexa::game::home::garage
