#pragma once

#include "data/MainSignals.h"
#include "platform/ioc/Command.h"
#include "platform/ioc/Inject.h"

namespace vexa::game::contexts
{

// Base of every context's enter command, run when the new context has started; its own step is empty.
class EnterContextCommand : public vexa::platform::Command
{
public:
    vexa::platform::Inject<::vexa::game::ShowLoadingOverlaySignal> ShowLoadingOverlaySignal{this};

    void Execute() override;
};

}  // namespace vexa::game::contexts
