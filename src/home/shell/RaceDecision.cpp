/*
 * Works out the race button's outcome from the rows passed in and keeps no state: checks run in
 * order of precedence, and the limitation flags are gathered before it matters whether the player
 * wants to see them.
 */
#include "home/shell/RaceDecision.h"

namespace vexa::game::home::shell
{

RaceDecision RaceDecision::Decide(const ZentravoxEntity* status, const ProgressionEntity* progression,
                                  const GeneralConfigEntity* config,
                                  const std::vector<std::shared_ptr<ToolboxSlotEntity>>& slots,
                                  bool showRaceRewardLimitations)
{
    RaceDecision decision;
    if (status == nullptr || !status->races_active)
    {
        decision.Choice = Road::RacesDeactivated;
        return decision;
    }
    const std::int32_t victories = progression != nullptr ? progression->daily_victories : 0;
    if (config != nullptr && victories >= config->max_victory_money_rewards_per_day)
        decision.Limitations |= static_cast<std::int32_t>(RaceRewardLimitations::CreditsLimitReached);
    bool emptySlot = false;
    for (const auto& slot : slots)
        if (slot->type == ToolboxSlotEntity::NormalSlotType && slot->state == "empty")
        {
            emptySlot = true;
            break;
        }
    // An empty slot list ends up here too, since no free slot was found in it.
    if (!emptySlot)
        decision.Limitations |= static_cast<std::int32_t>(RaceRewardLimitations::ToolboxSlotsFull);
    // Without the notice the flags still travel in the result. With 5 victories against a maximum
    // of 5 and no free slot, Limitations is 2 | 1 = 3.
    if (decision.Limitations != 0 && showRaceRewardLimitations)
    {
        decision.Choice = Road::RewardLimitation;
        return decision;
    }
    decision.Choice =
        progression != nullptr && progression->reward_level != 0 ? Road::Matchmaking : Road::TrainingRace;
    return decision;
}

}  // namespace vexa::game::home::shell
