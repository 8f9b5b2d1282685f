/*
 * Holds the challenge rules that views and mediators share: state checks, limits on counts, the
 * collect and cost conditions, and the storing of run rows. The functions keep no state of their
 * own.
 */
#include "home/progression/challenges/ChallengeRules.h"

#include "data/rows/AccountRows.h"

#include <algorithm>

namespace vexa::game::home::progression
{

bool ChallengeRules::IsRunning(const ChallengeSlotEntity& slot)
{
    // A finished run still counts as running: only the NONE state does not.
    return slot.state != ChallengeSlotEntity::CHALLENGESLOTSTATE_NONE;
}

bool ChallengeRules::IsFinished(const ChallengeSlotEntity& slot)
{
    return slot.state == ChallengeSlotEntity::CHALLENGESLOTSTATE_FINISHED;
}

std::int32_t ChallengeRules::StepCount(std::int32_t serverCount)
{
    return std::clamp(serverCount, 0, MaxSteps);
}

std::int32_t ChallengeRules::SelectedMarkers(std::int32_t losses, std::int32_t markers)
{
    // The inner max keeps the upper bound at 0 or more, as std::clamp needs low <= high. Five
    // losses with 3 markers give 3; a marker count of -1 gives 0.
    return std::clamp(losses, 0, std::max(markers, 0));
}

bool ChallengeRules::IsStepReached(std::int32_t wins, std::int32_t step) { return wins >= step; }

bool ChallengeRules::CanCollectStep(const ChallengeRewardSlotEntity& entry, const ChallengeSlotEntity* run)
{
    return run != nullptr && entry.wins <= run->wins;
}

bool ChallengeRules::LacksAntimatter(const BankEntity* bank, std::int32_t hardCosts)
{
    // An exact balance is enough: 100 against a cost of 100 lacks nothing.
    return (bank != nullptr ? bank->hard : 0) < hardCosts;
}

std::string ChallengeRules::ConfirmationTitle(const std::string& name) { return "<" + name + ">"; }

void ChallengeRules::StoreRunRows(const EntityList& answer, IEntityModel* accountModel)
{
    if (accountModel == nullptr) return;
    // Only the slot rows of the answer are stored; its other rows are passed over here.
    for (const auto& slot : answer.OfType<ChallengeSlotEntity>()) accountModel->AddOrUpdate(slot);
}

}  // namespace vexa::game::home::progression
