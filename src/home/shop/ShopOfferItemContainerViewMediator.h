#pragma once

#include "data/MainSignals.h"
#include "data/MainValueObjects.h"
#include "data/rows/ShopRows.h"
#include "framework/assets/IAssetManager.h"
#include "framework/views/ItemMediator.h"
#include "framework/views/ModalManagers.h"
#include "home/shell/HomeConstants.h"
#include "home/shop/DailyShopOfferItemContainerView.h"
#include "platform/ioc/BindingName.h"
#include "platform/ioc/Inject.h"

#include <memory>

namespace vexa::game::home::shop
{

// Fills a daily offer tile from the shop bundle's templates, again when the server pushes its slot, and
// opens the daily offer's purchase dialog on a tap.
class ShopOfferItemContainerViewMediator
    : public ItemMediator<DailyShopOfferItemContainerView, std::shared_ptr<OfferSlotEntity>>
{
public:
    vexa::platform::Inject<IAssetManager> AssetManager{this};
    vexa::platform::Inject<IDialogManager> DialogManager{this};
    vexa::platform::Inject<LoadModalVo> ModalVo{this, shell::HomeConstants::OfferPopupVo};
    vexa::platform::Inject<vexa::platform::GameObject> ContextView{this,
                                                                   vexa::platform::ContextKeys::ContextView};
    vexa::platform::Inject<vexa::game::OfferSlotNotificationSignal> OfferSlotNotification{this};

    void OnRegister() override;
    void OnViewInitialized() override;
    void UpdateLocalization() override;

private:
    void OnClicked();
};

}  // namespace vexa::game::home::shop
