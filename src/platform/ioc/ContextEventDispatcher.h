#pragma once

#include "platform/ioc/Signal.h"

namespace vexa::platform
{

class Context;

enum class ContextEvent
{
    // Raised by a context's launch, on its own dispatcher and then on the cross-context one.
    Start,
};

// The events of contexts. Each context has its own dispatcher; the root context's second dispatcher is
// shared by every context (bound under ContextKeys::CrossContextDispatcher).
VEXA_NOTIFICATION(ContextEventDispatcher, ContextEvent, Context&);

}  // namespace vexa::platform
