#pragma once

#include "home/progression/quests/QuestRewardCommand.h"
#include "platform/device/IAnalytics.h"
#include "platform/ioc/Inject.h"
#include "platform/ioc/Payload.h"

#include <cstdint>
#include <string>

namespace vexa::game::home::progression
{

// Collects a fulfilled quest's reward. An onboarding quest is reported to analytics under its own name.
class CollectQuestRewardCommand : public QuestRewardCommand
{
public:
    vexa::platform::Payload<std::uint32_t> QuestSlotId{this};
    vexa::platform::Payload<std::string> QuestName{this};

    vexa::platform::Inject<vexa::platform::IAnalytics> Analytics{this};

protected:
    void Call() override;
    void OnCompleted(const EntityList& entities) override;
};

}  // namespace vexa::game::home::progression
