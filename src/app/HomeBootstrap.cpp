/*
 * Starts the HomeContext from the bootstrap component's Start.
 */
#include "app/HomeBootstrap.h"

#include "app/HomeContext.h"

namespace vexa::game
{

void HomeBootstrap::Start() { StartContext<HomeContext>(); }

}  // namespace vexa::game
