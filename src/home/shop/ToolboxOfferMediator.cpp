/*
 * Turns a tap on an offer tile into the purchase dialog, handing the tile's offer over in the
 * injected descriptor.
 */
#include "home/shop/ToolboxOfferMediator.h"

#include "framework/Scenes.h"
#include "platform/ioc/DeclarationRegistry.h"
#include "platform/ioc/Declarations.h"

namespace vexa::game::home::shop
{

void ToolboxOfferMediator::OnRegister()
{
    ScreenMediator::OnRegister();
    if (ToolboxOfferItem* view = View.Get()) Listen(view->OnClick, &ToolboxOfferMediator::OnClicked);
}

void ToolboxOfferMediator::OnClicked()
{
    ToolboxOfferItem* view = View.Get();
    // A tile that has not been given an offer yet ignores the tap.
    if (view == nullptr || view->Offer() == nullptr || !DialogManager || !ModalVo) return;
    ModalVo->SceneId = Scenes::ToolboxOfferPurchaseDialog;
    // Show is given no data of its own, so the offer must be in the descriptor before the call.
    ModalVo->Data = view->Offer();
    DialogManager->Show({.SceneId = Scenes::ToolboxOfferPurchaseDialog,
                         .ContextView = ModalVo->ContextView.Get(),
                         .RenderMode = vexa::platform::RenderMode::ScreenSpaceCamera});
}

}  // namespace vexa::game::home::shop

VEXA_IOC_DECLARE("VEXA.Game.Home.View")
{
    using namespace vexa::game::home::shop;
    declare.Mediates<ToolboxOfferMediator, ToolboxOfferItem>();
}
