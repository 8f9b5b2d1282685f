#pragma once

#include "data/services/ILatencyTrackingService.h"
#include "data/socket/SocketCommand.h"
#include "platform/ioc/Inject.h"
#include "platform/ioc/Payload.h"
#include "race/logic/IRaceModel.h"
#include "race/logic/track/IRaceSetupModel.h"
#include "race/logic/messages/RaceMessageEnums.h"

#include <cstdint>

namespace vexa::game::race::logic
{

// A tap on a power-up slot of the HUD: records the click for the latency report, then asks the server to
// fire the power-up in that slot. A slot that holds no power-up sends and records nothing.
class TriggerPowerUpCommand : public SocketCommand
{
public:
    vexa::platform::Inject<IRaceSetupModel> RaceSetupModel{this};
    vexa::platform::Inject<IRaceModel> RaceModel{this};
    vexa::platform::Inject<ILatencyTrackingService> LatencyTrackingService{this};
    vexa::platform::Payload<std::int32_t> SlotIndex{this};
    vexa::platform::Payload<Area> AreaV{this};

    void Execute() override;
};

}  // namespace vexa::game::race::logic
