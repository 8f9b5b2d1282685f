/*
 * Asks for one sub-quest's reward by its id when CollectSubQuestRewardSignal fires; completion is
 * left to QuestRewardCommand.
 */
#include "home/progression/quests/CollectSubQuestRewardCommand.h"

#include "data/api/ApiCalls.h"
#include "data/api/EntityParamKeys.h"
#include "home/shell/HomeSignals.h"
#include "platform/ioc/DeclarationRegistry.h"
#include "platform/ioc/Declarations.h"

#include <string>

namespace vexa::game::home::progression
{

void CollectSubQuestRewardCommand::Call()
{
    CallParameters parameters = CallParameters::object();
    parameters[std::string(EntityParamKeys::SubQuestId)] = *SubQuestId;
    // Named through RemoteCommand because this class's own Call() hides the overload with
    // parameters.
    RemoteCommand::Call(ApiCalls::CollectSubQuestReward, parameters);
}

}  // namespace vexa::game::home::progression

VEXA_IOC_DECLARE("VEXA.Game.Home.Config")
{
    using namespace vexa::game::home;
    declare.Fires<shell::CollectSubQuestRewardSignal, progression::CollectSubQuestRewardCommand>();
}
