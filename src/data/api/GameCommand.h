#pragma once

#include "data/MainSignals.h"
#include "platform/ioc/Command.h"
#include "platform/ioc/Inject.h"

namespace vexa::game
{

// Base of the commands that wait for something other than a reply (an event, an overlay): while retained,
// a restart cancels and ends them.
class GameCommand : public vexa::platform::Command
{
public:
    vexa::platform::Inject<vexa::game::RestartAppSignal> RestartAppSignal{this};

    void Retain() override;
    void Release() override;
    void Restore() override;

private:
    void OnAbort();
    void StopListening();

    vexa::platform::SignalConnection _onRestart;
};

}  // namespace vexa::game
