#pragma once

#include "data/rows/EntityList.h"
#include "data/rows/ToolboxQuestRows.h"
#include "data/stores/IEntityModel.h"

#include <cstdint>
#include <string>

namespace vexa::game
{
class BankEntity;
}

namespace vexa::game::home::progression
{

// The challenge rules the challenge views share.
class ChallengeRules
{
public:
    // Server numbers that create objects are bounded.
    static constexpr std::int32_t MaxSteps = 50;

    // A run in any state but "none" is shown instead of the list.
    static bool IsRunning(const ChallengeSlotEntity& slot);
    static bool IsFinished(const ChallengeSlotEntity& slot);
    // Loss markers and win steps made for a challenge: 0 to MaxSteps.
    static std::int32_t StepCount(std::int32_t serverCount);
    // The loss markers marked as lost: never more than were made.
    static std::int32_t SelectedMarkers(std::int32_t losses, std::int32_t markers);
    // A win step is reached (shown green) once the run has that many wins.
    static bool IsStepReached(std::int32_t wins, std::int32_t step);
    // A step reward is asked for once the run has reached its step; `run` null asks for nothing.
    static bool CanCollectStep(const ChallengeRewardSlotEntity& entry, const ChallengeSlotEntity* run);
    // Whether the player lacks antimatter to start a challenge of this cost; no bank row holds none.
    static bool LacksAntimatter(const BankEntity* bank, std::int32_t hardCosts);
    // The confirmation's title: the challenge's name in angle brackets, shown as typed.
    static std::string ConfirmationTitle(const std::string& name);
    // Stores every run row of a get or start answer; other rows are not stored.
    static void StoreRunRows(const EntityList& answer, IEntityModel* accountModel);
};

}  // namespace vexa::game::home::progression
