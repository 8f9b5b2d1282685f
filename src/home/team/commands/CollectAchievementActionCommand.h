#pragma once

#include "data/api/RemoteCommand.h"
#include "platform/ioc/Payload.h"

#include <cstdint>

namespace vexa::game::home::team
{

// Collects the reward of an achievement slot's fulfilled level.
class CollectAchievementActionCommand : public RemoteCommand
{
public:
    vexa::platform::Payload<std::uint32_t> AchievementId{this};

    void Execute() override;
};

}  // namespace vexa::game::home::team
