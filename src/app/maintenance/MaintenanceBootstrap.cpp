/*
 * Start, overridden from ContextView, brings up the scene's context through StartContext.
 */
#include "app/maintenance/MaintenanceBootstrap.h"

#include "app/maintenance/MaintenanceContext.h"

namespace vexa::game::maintenance
{

void MaintenanceBootstrap::Start() { StartContext<MaintenanceContext>(); }

}  // namespace vexa::game::maintenance
