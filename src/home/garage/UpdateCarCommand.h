#pragma once

#include "data/api/RemoteCommand.h"
#include "home/garage/VehicleSaves.h"
#include "home/shell/HomeSignals.h"
#include "platform/ioc/Inject.h"
#include "platform/ioc/Payload.h"

#include <memory>

namespace vexa::game::home::garage
{

// "/garage/updateVehicle": the car's id and its seven customization ids. Saves go one at a time; one asked
// for while another waits is sent when that one answers (see VehicleSaves).
class UpdateCarCommand final : public RemoteCommand
{
public:
    vexa::platform::Payload<std::shared_ptr<VehicleEntity>> Vehicle{this};
    vexa::platform::Inject<VehicleSaves> Saves{this};
    vexa::platform::Inject<shell::UpdateCarSignal> UpdateCarSignal{this};

    // The request's parameters, in the order the server lists them.
    static CallParameters Parameters(const VehicleEntity& vehicle);

    void Execute() override;

protected:
    void OnCompleted(const EntityList& entities) override;
    void OnFailed(const EntityList* entities) override;

private:
    void SendNext(std::shared_ptr<VehicleEntity> next, const std::shared_ptr<shell::UpdateCarSignal>& signal);
};

}  // namespace vexa::game::home::garage
