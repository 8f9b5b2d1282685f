#include "app/login/LoginBootstrap.h"

#include "app/login/LoginContext.h"

namespace vexa::game::login
{

void LoginBootstrap::Start() { StartContext<LoginContext>(); }

}  // namespace vexa::game::login
