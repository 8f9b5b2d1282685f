/*
 * Binds the enter and exit signals to the commands that run for the Maintenance scene, and marks
 * Maintenance as the active context at launch.
 */
#include "app/maintenance/MaintenanceContext.h"

#include "app/contexts/ExitContextCommand.h"
#include "app/maintenance/EnterMaintenanceContextCommand.h"
#include "data/ApplicationState.h"
#include "data/MainSignals.h"

namespace vexa::game::maintenance
{

void MaintenanceContext::MapBindings()
{
    Scan("VEXA.Game.Maintenance");
    Commands().Bind<EnterContextSignal, EnterMaintenanceContextCommand>();
    Commands().Bind<ExitContextSignal, contexts::ExitContextCommand>();
}

void MaintenanceContext::Launch()
{
    // The base launch goes first, so ActiveContext is set here only once it has returned.
    Context::Launch();
    ApplicationState::ActiveContext = ContextType::Maintenance;
}

}  // namespace vexa::game::maintenance
