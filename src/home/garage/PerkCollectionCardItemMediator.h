#pragma once

#include "data/rows/AccountRows.h"
#include "home/garage/CollectionCardItemMediator.h"
#include "home/garage/PerkCollectionCardItem.h"
#include "home/shell/HomeSignals.h"

#include <memory>

namespace vexa::game::home::garage
{

// The perk tile's mediator also sells the buyable slot: dialog 21 confirms the price, and only its true
// sends the purchase. A progression row that reaches a locked slot's level opens the slot on the spot.
class PerkCollectionCardItemMediator : public CollectionCardItemMediator<PerkCollectionCardItem>
{
public:
    vexa::platform::Inject<LoadModalVo> BuyWithAntimatterModalVo{this, "BuyWithAntimatterConfirmationDialog"};
    vexa::platform::Inject<shell::PurchasePerkDeckSlotSignal> PurchasePerkDeckSlotSignal{this};

    void OnRegister() override;
    void OnProgressionChanged(std::shared_ptr<ProgressionEntity> progression);

private:
    void OnBuy();
};

}  // namespace vexa::game::home::garage
