/*
 * Names the members that are read for the toolbox, quest, challenge and ad sale rows, and finishes
 * the rows that need more than plain values. AfterRead turns stamp texts into date-times and, for
 * a quest slot, also drops an empty reward. IsUnlocked compares against the date-time that
 * AfterRead sets, so its answer has meaning only once the slot has been read. Two reward results
 * without members of their own build their field list in a written-out function instead of the
 * macro.
 */
#include "data/rows/ToolboxQuestRows.h"

namespace vexa::game
{

VEXA_ROW_FIELDS(ToolboxEntity,
                VEXA_FIELD(level) VEXA_FIELD(cards) VEXA_FIELD(guaranteed_epic) VEXA_FIELD(guaranteed_rare)
                    VEXA_FIELD(guaranteed_legendary) VEXA_FIELD(hard_max) VEXA_FIELD(hard_min)
                        VEXA_FIELD(soft_max) VEXA_FIELD(soft_min) VEXA_FIELD(unlocking_time) VEXA_FIELD(type))

VEXA_ROW_FIELDS(ToolboxSlotEntity,
                VEXA_FIELD(amount) VEXA_FIELD(counter) VEXA_FIELD(level) VEXA_FIELD(card_bonus)
                    VEXA_FIELD(state) VEXA_FIELD(toolbox_type) VEXA_FIELD(type) VEXA_FIELD(unlocked_stamp)
                        VEXA_FIELD(time_reductions) VEXA_FIELD(content_boosts))

bool ToolboxSlotEntity::IsUnlocked(DateTime serverTime) const
{
    // The comparison is inclusive: a box due at 12:00:00 counts as due when the server time is
    // exactly 12:00:00.
    const bool due = UnlockedDateTime <= serverTime;
    // Either condition is enough, so a box whose time has passed is open even while its state
    // still reads "unlocking". A normal slot without a stamp therefore gives true whatever its
    // state.
    if (type == NormalSlotType) return state == UnlockedState || due;
    // The state plays no part for a free slot.
    if (type == FreeSlotType) return due;
    // Time plays no part for a token slot, so a missing stamp does not open it.
    if (type == TokenSlotType) return state == UnlockedState;
    // The remaining slot types give false even when their state is "unlocked".
    return false;
}

void ToolboxSlotEntity::AfterRead()
{
    if (!unlocked_stamp.empty()) UnlockedDateTime = ParseStamp(unlocked_stamp);
}

VEXA_ROW_FIELDS(ToolboxConfigEntity,
                VEXA_FIELD(skip_unlock_cost_per_interval) VEXA_FIELD(skip_unlock_interval)
                    VEXA_FIELD(team_tokens_box_max_level) VEXA_FIELD(tokens_per_box)
                        VEXA_FIELD(tokens_per_team_tokens_box_level))

VEXA_ROW_FIELDS(QuestEntity, VEXA_FIELD(name) VEXA_FIELD(amount) VEXA_FIELD(value))
VEXA_ROW_FIELDS(QuestRewardEntity,
                VEXA_FIELD(points) VEXA_FIELD(amount) VEXA_FIELD(type) VEXA_FIELD(sub_type))

VEXA_ROW_FIELDS(SubQuestEntity, VEXA_FIELD(collected) VEXA_FIELD(fulfilled) VEXA_FIELD(fulfilled_stamp)
                                    VEXA_FIELD(v_quest_reward))

void SubQuestEntity::AfterRead()
{
    // Unlike the quest slot below, a sub-quest keeps a reward whose id is 0, so readers test the
    // id and not the pointer.
    if (!fulfilled_stamp.empty()) FulfilledStamp = ParseStamp(fulfilled_stamp);
}

VEXA_ROW_FIELDS(QuestSlotEntity,
                VEXA_FIELD(counter) VEXA_FIELD(pinned) VEXA_FIELD(fulfilled) VEXA_FIELD(unlocked_stamp)
                    VEXA_FIELD(v_quest) VEXA_FIELD(v_quest_reward) VEXA_FIELD(v_sub_quests))

void QuestSlotEntity::AfterRead()
{
    // The pointer is tested first because reading the id of a null reward would be undefined. From
    // here on, a null pointer is the one sign that the quest has no reward.
    if (v_quest_reward && v_quest_reward->id == 0) v_quest_reward = nullptr;
    if (!unlocked_stamp.empty()) UnlockStamp = ParseStamp(unlocked_stamp);
}

VEXA_ROW_FIELDS(ChallengeEntity,
                VEXA_FIELD(name) VEXA_FIELD(max_wins) VEXA_FIELD(max_losses) VEXA_FIELD(hard_costs)
                    VEXA_FIELD(min_visible_before_start) VEXA_FIELD(start_stamp) VEXA_FIELD(end_stamp)
                        VEXA_FIELD(v_finish_toolbox))

void ChallengeEntity::AfterRead()
{
    // Each end of the challenge is parsed by itself; an empty text leaves that date-time
    // unchanged.
    if (!start_stamp.empty()) StartStamp = ParseStamp(start_stamp);
    if (!end_stamp.empty()) EndStamp = ParseStamp(end_stamp);
}

VEXA_ROW_FIELDS(ChallengeRewardEntity,
                VEXA_FIELD(amount) VEXA_FIELD(type) VEXA_FIELD(sub_type) VEXA_FIELD(f_id))
VEXA_ROW_FIELDS(ChallengeRewardSlotEntity,
                VEXA_FIELD(wins) VEXA_FIELD(challenge_slot_id) VEXA_FIELD(isCollected) VEXA_FIELD(v_reward))
VEXA_ROW_FIELDS(ChallengeSlotEntity,
                VEXA_FIELD(tries) VEXA_FIELD(state) VEXA_FIELD(wins) VEXA_FIELD(losses)
                    VEXA_FIELD(v_challenge) VEXA_FIELD(v_reward_slots) VEXA_FIELD(v_finish_toolbox_actual)
                        VEXA_FIELD(v_finish_toolbox_next) VEXA_FIELD(v_finish_toolboxSlot_id))

VEXA_ROW_FIELDS(AdSaleRewardEntity, VEXA_FIELD(active) VEXA_FIELD(reward_level) VEXA_FIELD(type)
                                        VEXA_FIELD(sub_type) VEXA_FIELD(value) VEXA_FIELD(amount))
VEXA_ROW_FIELDS(AdSaleEntity, VEXA_FIELD(active) VEXA_FIELD(stamp_next_video)
                                  VEXA_FIELD(v_daily_limit_reached) VEXA_FIELD(guaranteed_rarity)
                                      VEXA_FIELD(amount) VEXA_FIELD(counter) VEXA_FIELD(v_ad_sale_reward))

void AdSaleEntity::AfterRead()
{
    if (!stamp_next_video.empty()) NextVideoDate = ParseStamp(stamp_next_video);
}

VEXA_ROW_FIELDS(ResultOpenToolboxEntity, VEXA_FIELD(cards) VEXA_FIELD(hard) VEXA_FIELD(soft)
                                             VEXA_FIELD(reward_level) VEXA_FIELD(toolbox_type))

// The plain reward results carry the keys only.
const RowFields<ResultQuestRewardEntity>& ResultQuestRewardEntity::Fields()
{
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid for callers.
    static const auto fields = RowFieldsWithKeys<ResultQuestRewardEntity>();
    return fields;
}

const RowFields<ResultChallengeRewardEntity>& ResultChallengeRewardEntity::Fields()
{
    static const auto fields = RowFieldsWithKeys<ResultChallengeRewardEntity>();
    return fields;
}

// The card member is inherited, yet each concrete class has to list it for itself.
VEXA_ROW_FIELDS(ResultQuestRewardCardEntity, VEXA_FIELD(card))
VEXA_ROW_FIELDS(ResultChallengeRewardCardEntity, VEXA_FIELD(card))

}  // namespace vexa::game
