#pragma once

#include "app/login/InitVo.h"
#include "platform/ioc/Signal.h"

#include <memory>

namespace vexa::game::login
{

// The Login context's own signals. Their commands declare them in "VEXA.Game.Login.Config"; until a
// command does, the context binds them as plain singletons.
VEXA_SIGNAL(LoginSignal);
VEXA_SIGNAL(InitSignal, std::shared_ptr<InitVo>);

}  // namespace vexa::game::login
