/*
 * Passes the delivered boosters to the view once it is initialized. Without a view or a delivered
 * list nothing is built, while an empty list still reaches SetData(), which hides the block.
 */
#include "home/shop/ShopBoosterViewMediator.h"

#include "platform/ioc/DeclarationRegistry.h"
#include "platform/ioc/Declarations.h"

namespace vexa::game::home::shop
{

void ShopBoosterViewMediator::OnViewInitialized()
{
    ShopBoosterView* view = View.Get();
    if (view != nullptr && view->Item != nullptr) view->SetData(*view->Item);
}

}  // namespace vexa::game::home::shop

VEXA_IOC_DECLARE("VEXA.Game.Home.View")
{
    using namespace vexa::game::home::shop;
    declare.Mediates<ShopBoosterViewMediator, ShopBoosterView>();
}
