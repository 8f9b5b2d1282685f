/*
 * Starts HomeContext with the area bindings kept since construction.
 */
#include "home/shell/HomeBootstrap.h"

namespace vexa::game::home::shell
{

void HomeBootstrap::Start() { StartContext<HomeContext>(_areaBindings); }

}  // namespace vexa::game::home::shell
