#pragma once

#include "app/modals/DialogMediator.h"
#include "data/stores/IEntityModel.h"
#include "home/shop/AntimatterSpending.h"
#include "home/shop/InsufficientCreditsDialog.h"
#include "platform/ioc/Inject.h"

#include <cstdint>

namespace vexa::game::home::shop
{

// Prices the missing credits its opener passed (a boxed 32-bit integer) in antimatter. Paying with too
// little antimatter opens the shortfall dialog over it; otherwise the dialog closes with true. A ratio of 0
// or below, or no configuration, prices nothing: the dialog then offers no payment. Opened without the
// missing credits it closes at once with no value.
class InsufficientCreditsMediator : public modals::DialogMediator<InsufficientCreditsDialog>
{
public:
    vexa::platform::Inject<IEntityModel> AccountModel{this, ModelTypes::Account};
    vexa::platform::Inject<IEntityModel> GameDataModel{this, ModelTypes::GameData};
    vexa::platform::Inject<vexa::platform::GameObject> ContextView{this,
                                                                   vexa::platform::ContextKeys::ContextView};

    void OnRegister() override;

private:
    void OnCompensate();

    std::int32_t _compensateCost = 0;
    AntimatterSpending _spending;
};

}  // namespace vexa::game::home::shop
