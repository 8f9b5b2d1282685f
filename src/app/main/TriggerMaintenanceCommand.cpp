/*
 * Ends the open remote calls and then asks for the Maintenance scene, unless that scene is already
 * the active one.
 */
#include "app/main/TriggerMaintenanceCommand.h"

#include "framework/NLog.h"
#include "framework/Scenes.h"
#include "platform/core/Engine.h"
#include "platform/core/Scene.h"
#include "platform/ioc/CommandOptions.h"
#include "platform/ioc/DeclarationRegistry.h"
#include "platform/ioc/Declarations.h"

namespace vexa::game::main
{

void TriggerMaintenanceCommand::Execute()
{
    auto* engine = vexa::platform::Engine::TryCurrent();
    // With no engine or no active scene the check cannot match, so the switch goes ahead.
    const vexa::platform::Scene* active = engine != nullptr ? engine->Scenes().GetActiveScene() : nullptr;
    if (active != nullptr && active->BuildIndex() == Scenes::Maintenance) return;
    NLog::Log("the server is in maintenance: switching to the Maintenance scene");
    // The calls are aborted before the switch is dispatched, so they fail while the old context
    // has not yet been told to leave.
    if (RemoteService) RemoteService->AbortAll();
    if (SwitchContextSignal) SwitchContextSignal->Dispatch(Scenes::Maintenance);
}

}  // namespace vexa::game::main

VEXA_IOC_DECLARE("VEXA.Game.Main.Config")
{
    using namespace vexa::game;
    declare.Fires<TriggerMaintenanceSignal, main::TriggerMaintenanceCommand>(
        vexa::platform::CommandOptions::CrossContext);
}
