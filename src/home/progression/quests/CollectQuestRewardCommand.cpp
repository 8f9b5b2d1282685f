/*
 * Asks for a quest's reward by its slot id and, once the call completes, reports onboarding quests
 * to analytics before the shared reward handling runs. CollectQuestRewardSignal starts it with the
 * slot id and quest name.
 */
#include "home/progression/quests/CollectQuestRewardCommand.h"

#include "data/api/ApiCalls.h"
#include "data/api/EntityParamKeys.h"
#include "framework/NLog.h"
#include "home/progression/quests/QuestRules.h"
#include "home/shell/HomeSignals.h"
#include "platform/ioc/DeclarationRegistry.h"
#include "platform/ioc/Declarations.h"

#include <nlohmann/json.hpp>

namespace vexa::game::home::progression
{

void CollectQuestRewardCommand::Call()
{
    CallParameters parameters = CallParameters::object();
    parameters[std::string(EntityParamKeys::QuestSlotId)] = *QuestSlotId;
    // The qualifier is needed: the Call() declared in this class hides the base overload that
    // takes parameters.
    RemoteCommand::Call(ApiCalls::CollectQuestReward, parameters);
}

void CollectQuestRewardCommand::OnCompleted(const EntityList& entities)
{
    const std::string& name = *QuestName;
    // Matches anywhere in the name, and by exact case: "first_onboarding_race" counts,
    // "Onboarding" does not.
    if (name.find("onboarding") != std::string::npos)
    {
        // The event is named by the server's text: only a plain name becomes one.
        if (!QuestRules::IsPlainEventName(name))
            NLog::LogWarningFormat("The collected quest's name is no event name: {0} characters not sent",
                                   name.size());
        else if (Analytics)
            Analytics->CustomEvent(name, nlohmann::json::object());
    }
    // Reached on each path above, so a name that is not sent does not hold back the reward
    // handling.
    QuestRewardCommand::OnCompleted(entities);
}

}  // namespace vexa::game::home::progression

VEXA_IOC_DECLARE("VEXA.Game.Home.Config")
{
    using namespace vexa::game::home;
    declare.Fires<shell::CollectQuestRewardSignal, progression::CollectQuestRewardCommand>();
}
