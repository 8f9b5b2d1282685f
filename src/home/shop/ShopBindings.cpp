/*
 * Binds the purchase controller to the shell's interface as a singleton, so users of the interface
 * within a context share one controller, and registers the failed-fetch signal ShopMediator
 * listens to.
 */
#include "home/shop/ShopBindings.h"

#include "home/shell/IInAppPurchaseController.h"
#include "home/shop/InAppPurchaseController.h"
#include "home/shop/ShopSignals.h"
#include "platform/ioc/Injector.h"
#include "platform/ioc/SignalBindings.h"

namespace vexa::game::home::shop
{

void ShopBindings::Bind(vexa::platform::Injector& injector)
{
    injector.Bind<shell::IInAppPurchaseController>().To<InAppPurchaseController>().ToSingleton();
    vexa::platform::BindUnbound<GetShopOffersFailedSignal>(injector);
}

}  // namespace vexa::game::home::shop
