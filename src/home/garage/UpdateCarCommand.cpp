/*
 * Sends a car's customization to the server, one save at a time. Execute asks VehicleSaves whether
 * the car may go now; if not, the save is kept there and this command sends nothing. Each answer,
 * success or failure, takes the next kept car and dispatches it through UpdateCarSignal, which
 * runs this command again.
 */
#include "home/garage/UpdateCarCommand.h"

#include "data/api/ApiCalls.h"
#include "data/api/EntityParamKeys.h"
#include "platform/ioc/DeclarationRegistry.h"
#include "platform/ioc/Declarations.h"

#include <string>

namespace vexa::game::home::garage
{

CallParameters UpdateCarCommand::Parameters(const VehicleEntity& vehicle)
{
    CallParameters parameters = CallParameters::object();
    parameters[std::string(EntityParamKeys::VehicleId)] = vehicle.id;
    parameters[std::string(EntityParamKeys::ColorOneId)] = vehicle.customization_id_color_1;
    parameters[std::string(EntityParamKeys::ColorTwoId)] = vehicle.customization_id_color_2;
    parameters[std::string(EntityParamKeys::ColorThreeId)] = vehicle.customization_id_color_3;
    parameters[std::string(EntityParamKeys::PatternId)] = vehicle.customization_id_pattern;
    parameters[std::string(EntityParamKeys::TrailId)] = vehicle.customization_id_trail;
    parameters[std::string(EntityParamKeys::SignalHornId)] = vehicle.customization_id_signal_horn;
    return parameters;
}

void UpdateCarCommand::Execute()
{
    std::shared_ptr<VehicleEntity> vehicle = *Vehicle;
    if (vehicle == nullptr) return;
    // A kept save holds the row itself, not its parameters, so it goes out with the values the row
    // has when it is finally sent. Without a VehicleSaves the call is made at once.
    if (Saves && !Saves->Start(vehicle)) return;
    Call(ApiCalls::UpdateVehicle, Parameters(*vehicle));
}

void UpdateCarCommand::OnCompleted(const EntityList& entities)
{
    // Finish and the signal come before the base call, which ends this command. Finish also frees
    // the slot, so the save dispatched below can start instead of being kept again.
    auto next = Saves ? Saves->Finish() : nullptr;
    auto signal = UpdateCarSignal.Shared();
    RemoteCommand::OnCompleted(entities);
    SendNext(std::move(next), signal);
}

void UpdateCarCommand::OnFailed(const EntityList* entities)
{
    // A failure must free the slot too, or every later save would stay kept. The failed car is not
    // queued again here.
    auto next = Saves ? Saves->Finish() : nullptr;
    auto signal = UpdateCarSignal.Shared();
    RemoteCommand::OnFailed(entities);
    SendNext(std::move(next), signal);
}

// After the base has ended this call: the kept save takes the class's slot.
void UpdateCarCommand::SendNext(std::shared_ptr<VehicleEntity> next,
                                const std::shared_ptr<shell::UpdateCarSignal>& signal)
{
    if (next && signal) signal->Dispatch(std::move(next));
}

}  // namespace vexa::game::home::garage

VEXA_IOC_DECLARE("VEXA.Game.Home.Config")
{
    using namespace vexa::game::home;
    declare.Fires<shell::UpdateCarSignal, garage::UpdateCarCommand>();
}
