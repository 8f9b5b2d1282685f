/*
 * Turns a tap on a credit pack tile into the purchase dialog for that pack, handing the offer over
 * through the shared descriptor.
 */
#include "home/shop/CreditOfferMediator.h"

#include "framework/Scenes.h"
#include "platform/ioc/DeclarationRegistry.h"
#include "platform/ioc/Declarations.h"

namespace vexa::game::home::shop
{

void CreditOfferMediator::OnRegister()
{
    ScreenMediator::OnRegister();
    if (CreditOfferItem* view = View.Get()) Listen(view->OnClick, &CreditOfferMediator::OnClicked);
}

void CreditOfferMediator::OnClicked()
{
    CreditOfferItem* view = View.Get();
    // Without a descriptor the dialog would have no offer to show, so it is not opened at all.
    if (view == nullptr || view->Offer() == nullptr || !DialogManager || !ModalVo) return;
    ModalVo->SceneId = Scenes::CreditOfferPurchaseDialog;
    // Written before Show, so the payload is in place when the dialog starts.
    ModalVo->Data = view->Offer();
    DialogManager->Show({.SceneId = Scenes::CreditOfferPurchaseDialog,
                         .ContextView = ModalVo->ContextView.Get(),
                         .RenderMode = vexa::platform::RenderMode::ScreenSpaceCamera});
}

}  // namespace vexa::game::home::shop

VEXA_IOC_DECLARE("VEXA.Game.Home.View")
{
    using namespace vexa::game::home::shop;
    declare.Mediates<CreditOfferMediator, CreditOfferItem>();
}
