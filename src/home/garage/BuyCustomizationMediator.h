#pragma once

#include "data/MainValueObjects.h"
#include "data/stores/IEntityModel.h"
#include "framework/views/ModalManagers.h"
#include "framework/views/ScreenMediator.h"
#include "home/garage/BuyCustomisationImage.h"
#include "home/shell/HomeSignals.h"
#include "platform/core/GameObject.h"
#include "platform/ioc/Inject.h"

#include <memory>

namespace vexa::game::home::garage
{

// A slot's buy button: with antimatter enough, the purchase confirmation and then the purchase; without,
// the antimatter shortfall dialog. Any purchase of the slot's item, from here or elsewhere, hides its frame.
class BuyCustomizationMediator : public ScreenMediator<BuyCustomisationImage>
{
public:
    vexa::platform::Inject<IEntityModel> AccountModel{this, ModelTypes::Account};
    vexa::platform::Inject<IDialogManager> DialogManager{this};
    vexa::platform::Inject<shell::BuyCustomizationSignal> BuyCustomizationSignal{this};
    vexa::platform::Inject<LoadModalVo> BuyWithAntimatterModalVo{this, "BuyWithAntimatterConfirmationDialog"};
    vexa::platform::Inject<vexa::platform::GameObject> ContextView{this,
                                                                   vexa::platform::ContextKeys::ContextView};

    void OnRegister() override;
    void ListenOnBuy(std::shared_ptr<CustomizationEntity> custom);

private:
    void OnBuy();
    void OnBought(const ModalResult& result);
};

}  // namespace vexa::game::home::garage
