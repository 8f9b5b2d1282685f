/*
 * Turns a race's latency report into the parameters of one remote call, and ties
 * LogLatenciesSignal to the command that posts it.
 */
#include "data/services/LogLatenciesCommand.h"

#include "data/api/ApiCalls.h"
#include "data/api/EntityParamKeys.h"
#include "platform/ioc/CommandOptions.h"
#include "platform/ioc/DeclarationRegistry.h"

#include <string>

namespace vexa::game
{

void LogLatenciesCommand::Execute()
{
    // Set before Call, so the request already starts with it.
    BlockInput = false;
    const std::shared_ptr<LatencyMeasurmentsVo>& measurements = *Measurements;
    // A null payload gives a default-constructed report, so the call still goes out with all six
    // parameters, holding that type's defaults.
    const LatencyMeasurmentsVo report = measurements ? *measurements : LatencyMeasurmentsVo{};
    CallParameters parameters = CallParameters::object();
    parameters[std::string(EntityParamKeys::LatenciesCallback)] = report.LatenciesCallback;
    parameters[std::string(EntityParamKeys::LatenciesActivation)] = report.LatenciesActivation;
    parameters[std::string(EntityParamKeys::ConnectionSlow)] = report.ConnectionSlow;
    parameters[std::string(EntityParamKeys::ConnectionBad)] = report.ConnectionBad;
    parameters[std::string(EntityParamKeys::Clicks)] = report.Clicks;
    parameters[std::string(EntityParamKeys::Callbacks)] = report.Callbacks;
    Call(ApiCalls::LogLatencies, parameters);
}

VEXA_IOC_DECLARE("VEXA.Game.Main.Config")
{
    // This binding is what makes firing the signal run Execute.
    declare.Fires<LogLatenciesSignal, LogLatenciesCommand>(vexa::platform::CommandOptions::CrossContext);
}

}  // namespace vexa::game
