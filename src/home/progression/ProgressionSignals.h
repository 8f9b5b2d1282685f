#pragma once

#include "platform/ioc/Signal.h"

namespace vexa::game::home::progression
{

// The progression area's signals that fire nothing; the Home context binds them as one shared instance
// each.

// A toolbox opening (or the free power-up's reward) ended without contents for the opening overlay: the
// server refused it, the request was never sent, or the reply held no result.
class OpenToolboxRequestFailedSignal : public vexa::platform::Signal<>
{
};

}  // namespace vexa::game::home::progression
