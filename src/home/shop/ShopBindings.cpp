#include "home/shop/ShopBindings.h"

#include "home/shell/IInAppPurchaseController.h"
#include "home/shop/InAppPurchaseController.h"
#include "platform/ioc/Injector.h"

namespace vexa::game::home::shop
{

void ShopBindings::Bind(vexa::platform::Injector& injector)
{
    injector.Bind<shell::IInAppPurchaseController>().To<InAppPurchaseController>().ToSingleton();
}

}  // namespace vexa::game::home::shop
