/*
 * Links an offer tile to its purchase dialog: registration subscribes to the click, and the
 * handler stores the offer in a descriptor and shows the dialog.
 */
#pragma once

#include "data/MainValueObjects.h"
#include "framework/views/ModalManagers.h"
#include "framework/views/ScreenMediator.h"
#include "home/shell/HomeConstants.h"
#include "home/shop/ToolboxOfferItem.h"
#include "platform/ioc/Inject.h"

namespace vexa::game::home::shop
{

// Opens the toolbox offer's purchase dialog with the tile's offer.
class ToolboxOfferMediator : public ScreenMediator<ToolboxOfferItem>
{
public:
    vexa::platform::Inject<IDialogManager> DialogManager{this};
    // Resolved by name, so writer and reader must use the same one.
    vexa::platform::Inject<LoadModalVo> ModalVo{this, shell::HomeConstants::OfferPopupVo};

    void OnRegister() override;

private:
    void OnClicked();
};

}  // namespace vexa::game::home::shop
