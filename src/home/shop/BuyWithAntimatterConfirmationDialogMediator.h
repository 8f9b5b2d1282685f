#pragma once

#include "app/modals/DialogMediator.h"
#include "data/MainValueObjects.h"
#include "data/stores/IEntityModel.h"
#include "home/shop/AntimatterSpending.h"
#include "home/shop/BuyWithAntimatterConfirmationDialog.h"
#include "platform/ioc/Inject.h"

#include <cstdint>

namespace vexa::game::home::shop
{

// Shows the price its opener wrote into the descriptor "BuyWithAntimatterConfirmationDialog". Confirming
// with too little antimatter opens the shortfall dialog over it; otherwise the dialog closes with true.
// Cancel closes it with false. Without a price to confirm it closes at once with no value.
class BuyWithAntimatterConfirmationDialogMediator
    : public modals::DialogMediator<BuyWithAntimatterConfirmationDialog>
{
public:
    static constexpr const char* DescriptorName = "BuyWithAntimatterConfirmationDialog";

    vexa::platform::Inject<IEntityModel> AccountModel{this, ModelTypes::Account};
    vexa::platform::Inject<LoadModalVo> ModalVo{this, DescriptorName};

    void OnRegister() override;

private:
    void OnConfirm();
    void OnCancel();

    std::int32_t _hardCost = 0;
    AntimatterSpending _spending;
};

}  // namespace vexa::game::home::shop
