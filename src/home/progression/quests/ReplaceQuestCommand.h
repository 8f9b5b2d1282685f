#pragma once

#include "data/api/RemoteCommand.h"
#include "platform/ioc/Payload.h"

#include <cstdint>

namespace vexa::game::home::progression
{

// Asks for another quest in a slot; the new quest and the next replace stamp come back as notification rows.
class ReplaceQuestCommand : public RemoteCommand
{
public:
    vexa::platform::Payload<std::uint32_t> QuestSlotId{this};

    void Execute() override;
};

}  // namespace vexa::game::home::progression
