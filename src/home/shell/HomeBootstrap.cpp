#include "home/shell/HomeBootstrap.h"

#include "home/shell/HomeContext.h"

namespace vexa::game::home::shell
{

void HomeBootstrap::Start() { StartContext<HomeContext>(); }

}  // namespace vexa::game::home::shell
