#pragma once

#include "app/main/StartTrainingRaceFailedSignal.h"
#include "data/MainSignals.h"
#include "data/api/RemoteCommand.h"
#include "platform/ioc/Inject.h"
#include "platform/ioc/Payload.h"

#include <cstdint>

namespace vexa::game::main
{

// Asks the server for a race against the computer on a track (0 is the tutorial track). The race itself is
// announced later like any other, by a race notification. A failed request says so, so that Home's race
// controls come back; asked for anywhere else (the login, a finished tutorial race), it takes the player
// Home.
class StartTrainingRaceCommand final : public RemoteCommand
{
public:
    vexa::platform::Payload<std::int32_t> TrackId{this};
    vexa::platform::Inject<vexa::game::main::StartTrainingRaceFailedSignal> StartTrainingRaceFailedSignal{
        this};
    vexa::platform::Inject<vexa::game::ShowFloatingInfoSignal> ShowFloatingInfoSignal{this};
    vexa::platform::Inject<vexa::game::SwitchContextSignal> SwitchContextSignal{this};

    void Execute() override;

protected:
    void OnFailed(const EntityList* entities) override;
};

}  // namespace vexa::game::main
