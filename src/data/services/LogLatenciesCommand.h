#pragma once

#include "data/services/LatencyMeasurmentsVo.h"
#include "data/api/RemoteCommand.h"
#include "platform/ioc/Payload.h"

#include <memory>

namespace vexa::game
{

// Posts one race's latency report. It must not disturb the player: no activity indicator, and a failed
// report is not repeated.
class LogLatenciesCommand : public RemoteCommand
{
public:
    vexa::platform::Payload<std::shared_ptr<LatencyMeasurmentsVo>> Measurements{this};

    void Execute() override;
};

}  // namespace vexa::game
