/*
 * Sends the ReplaceQuest call for the slot id carried by the signal's payload, and leaves the
 * current quest untouched here.
 */
#include "home/progression/quests/ReplaceQuestCommand.h"

#include "data/api/ApiCalls.h"
#include "data/api/EntityParamKeys.h"
#include "home/shell/HomeSignals.h"
#include "platform/ioc/DeclarationRegistry.h"
#include "platform/ioc/Declarations.h"

#include <string>

namespace vexa::game::home::progression
{

void ReplaceQuestCommand::Execute()
{
    CallParameters parameters = CallParameters::object();
    parameters[std::string(EntityParamKeys::QuestSlotId)] = *QuestSlotId;
    Call(ApiCalls::ReplaceQuest, parameters);
}

}  // namespace vexa::game::home::progression

VEXA_IOC_DECLARE("VEXA.Game.Home.Config")
{
    using namespace vexa::game::home;
    // This binding runs the command on each ReplaceQuestSignal, whose payload supplies
    // QuestSlotId.
    declare.Fires<shell::ReplaceQuestSignal, progression::ReplaceQuestCommand>();
}
