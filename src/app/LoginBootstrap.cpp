/*
 * Starts the LoginContext from the bootstrap component's Start.
 */
#include "app/LoginBootstrap.h"

#include "app/LoginContext.h"

namespace vexa::game
{

void LoginBootstrap::Start() { StartContext<LoginContext>(); }

}  // namespace vexa::game
