/*
 * Declares a reward command that supplies just its own request and inherits the handling of the
 * result from QuestRewardCommand.
 */
#pragma once

#include "home/progression/quests/QuestRewardCommand.h"
#include "platform/ioc/Payload.h"

#include <cstdint>

namespace vexa::game::home::progression
{

// Collects one sub-quest's reward.
class CollectSubQuestRewardCommand : public QuestRewardCommand
{
public:
    vexa::platform::Payload<std::uint32_t> SubQuestId{this};

protected:
    void Call() override;
};

}  // namespace vexa::game::home::progression
