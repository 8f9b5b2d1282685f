#include "home/shop/InAppPurchaseController.h"

namespace vexa::game::home::shop
{

void InAppPurchaseController::Dispose() { _initialized = false; }

}  // namespace vexa::game::home::shop
