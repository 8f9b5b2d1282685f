/*
 * Turns the training race signal into one remote call that carries the track id, and a failure of
 * that call into a way back for the player.
 */
#include "app/main/StartTrainingRaceCommand.h"

#include "app/main/FailedRaceStart.h"
#include "data/api/ApiCalls.h"
#include "data/api/EntityParamKeys.h"
#include "data/MainSignals.h"
#include "platform/ioc/DeclarationRegistry.h"
#include "platform/ioc/Declarations.h"

#include <string>

namespace vexa::game::main
{

void StartTrainingRaceCommand::Execute()
{
    CallParameters parameters = CallParameters::object();
    parameters[std::string(EntityParamKeys::RacetrackId)] = *TrackId;
    Call(ApiCalls::StartTrainingRace, parameters);
}

void StartTrainingRaceCommand::OnFailed(const EntityList* entities)
{
    // The failure signal goes out after ReturnHome has had its turn, so its listeners run behind
    // any context switch dispatched there. RemoteCommand's own failure handling comes last.
    FailedRaceStart::ReturnHome(ShowFloatingInfoSignal.Get(), SwitchContextSignal.Get(), entities);
    if (StartTrainingRaceFailedSignal) StartTrainingRaceFailedSignal->Dispatch();
    RemoteCommand::OnFailed(entities);
}

}  // namespace vexa::game::main

VEXA_IOC_DECLARE("VEXA.Game.Main.Config")
{
    using namespace vexa::game;
    declare.Fires<StartTrainingRaceSignal, main::StartTrainingRaceCommand>(
        vexa::platform::CommandOptions::CrossContext);
}
