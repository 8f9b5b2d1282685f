/*
 * Turns the entered team details and the team config row into call parameters, adds the
 * compensation choice and asks the server to create the team. When no parameters can be built, it
 * logs a warning and makes no call.
 */
#include "home/team/commands/CreateTeamCommand.h"

#include "data/api/ApiCalls.h"
#include "data/api/EntityParamKeys.h"
#include "data/rows/TeamRows.h"
#include "framework/NLog.h"
#include "framework/views/StoreRows.h"
#include "home/shell/HomeSignals.h"
#include "home/team/commands/TeamCreationParameters.h"
#include "platform/ioc/DeclarationRegistry.h"
#include "platform/ioc/Declarations.h"

namespace vexa::game::home::team
{

void CreateTeamCommand::Execute()
{
    const auto config = RowOf<TeamConfigEntity>(GameDataModel);
    std::optional<CallParameters> parameters = TeamCreationParameters::Build(*Vo, config.get());
    if (!parameters)
    {
        NLog::LogWarning("A team whose trophy requirement is not a whole number is not created.");
        // Build gave no value, so there is nothing to dereference below.
        return;
    }
    (*parameters)[std::string(EntityParamKeys::Compensate)] = *Compensate;
    Call(ApiCalls::CreateTeam, *parameters);
}

}  // namespace vexa::game::home::team

VEXA_IOC_DECLARE("VEXA.Game.Home.Team.Config")
{
    using namespace vexa::game::home;
    declare.Fires<shell::CreateTeamSignal, team::CreateTeamCommand>();
}
