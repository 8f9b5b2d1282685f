#pragma once

#include "platform/ioc/Signal.h"

namespace vexa::game::home::shop
{

// The offer fetch failed: the shop shows what it has and fetches again at its next visit.
VEXA_NOTIFICATION(GetShopOffersFailedSignal);

}  // namespace vexa::game::home::shop
