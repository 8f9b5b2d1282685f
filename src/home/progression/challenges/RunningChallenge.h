#pragma once

#include "data/rows/ToolboxQuestRows.h"

#include <memory>

namespace vexa::game::home::progression
{

// The newest row of the player's run that the challenges dialog heard: the stored one when it asked, then
// each announced row of that run. The stored row changes only on get and start; a race's wins arrive
// announced.
class RunningChallenge
{
public:
    std::shared_ptr<ChallengeSlotEntity> Row;

    // The newest row of that run, or none.
    std::shared_ptr<ChallengeSlotEntity> Of(std::uint32_t challengeSlotId) const
    {
        return Row != nullptr && Row->id == challengeSlotId ? Row : nullptr;
    }
};

}  // namespace vexa::game::home::progression
