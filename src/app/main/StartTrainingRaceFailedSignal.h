#pragma once

#include "platform/ioc/Signal.h"

namespace vexa::game::main
{

// The server refused or never answered a training race request: no race follows, so whoever locked a race
// control for it gives it back.
VEXA_NOTIFICATION(StartTrainingRaceFailedSignal);

}  // namespace vexa::game::main
