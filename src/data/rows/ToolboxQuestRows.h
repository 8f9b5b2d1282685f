/*
 * Declares the rows for toolboxes, quests, challenges and the ad sale, together with the results
 * of opening or collecting them. Stamps are read as text, and AfterRead fills the date-time that
 * belongs to each, so the date-times are valid only after reading. Single nested rows sit behind
 * shared pointers that start out as default objects rather than null; the quest slot's reward is
 * the one that AfterRead may reset to null. Slot rows hold the player's progress and point to the
 * rows that describe the quest, challenge or reward.
 */
#pragma once

#include "data/rows/Entity.h"
#include "data/MainValueObjects.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace vexa::game
{

// A toolbox kind at one level.
class ToolboxEntity final : public Entity
{
    VEXA_ENTITY(ToolboxEntity, "Toolbox")

public:
    // Holds the name of the member `type` as text, so the two must be renamed together.
    static constexpr std::string_view TypePropKey = "type";

    std::int32_t level = 0;
    std::int32_t cards = 0;
    std::int32_t guaranteed_epic = 0;
    std::int32_t guaranteed_rare = 0;
    std::int32_t guaranteed_legendary = 0;
    // The bounds come as separate numbers, and nothing here checks that a minimum is not above its
    // maximum.
    std::int32_t hard_max = 0;
    std::int32_t hard_min = 0;
    std::int32_t soft_max = 0;
    std::int32_t soft_min = 0;
    // A plain number that describes the kind of box; the moment at which a particular box opens is
    // in its slot's UnlockedDateTime.
    std::int32_t unlocking_time = 0;
    std::string type;
};

// One of the player's toolbox slots.
class ToolboxSlotEntity final : public Entity
{
    VEXA_ENTITY(ToolboxSlotEntity, "ToolboxSlot")

public:
    static constexpr std::string_view TypePropKey = "type";
    // Values of `type`.
    static constexpr std::string_view FreeSlotType = "free";
    // Opens by state or by time, whichever comes first.
    static constexpr std::string_view NormalSlotType = "normal";
    // IsUnlocked has no case for this type and answers false whatever the state; the same holds
    // for the team_tokens, season, quest and challenge types below.
    static constexpr std::string_view PurchasedSlotType = "purchased";
    // Opens by state alone.
    static constexpr std::string_view TokenSlotType = "token";
    static constexpr std::string_view TeamTokensSlotType = "team_tokens";
    static constexpr std::string_view SeasonSlotType = "season";
    static constexpr std::string_view QuestSlotType = "quest";
    static constexpr std::string_view Challenge = "challenge";
    // Values of `toolbox_type`.
    static constexpr std::string_view NoneToolboxType = "none";
    static constexpr std::string_view TutorialToolboxType = "tutorial";
    static constexpr std::string_view SilverToolboxType = "silver";
    static constexpr std::string_view GoldToolboxType = "gold";
    static constexpr std::string_view CrystalToolboxType = "crystal";
    static constexpr std::string_view MegaToolboxType = "mega";
    // Values of `state`.
    static constexpr std::string_view EmptyState = "empty";
    static constexpr std::string_view LockedState = "locked";
    static constexpr std::string_view UnlockingState = "unlocking";
    // The only state that IsUnlocked looks for; it treats the other three alike.
    static constexpr std::string_view UnlockedState = "unlocked";

    std::int32_t amount = 0;
    std::int32_t counter = 0;
    std::int32_t level = 0;
    std::int32_t card_bonus = 0;
    // Empty text until the row is read, which is not the same as EmptyState, whose text is
    // "empty".
    std::string state;
    // Tells which box lies in the slot, while `type` tells which kind of slot it is. IsUnlocked
    // decides by `type` and ignores this one.
    std::string toolbox_type;
    std::string type;
    std::string unlocked_stamp;  // when the toolbox is or will be unlocked
    std::int32_t time_reductions = 0;
    std::int32_t content_boosts = 0;

    // Follows unlocked_stamp only when AfterRead runs; changing the text later does not move it.
    DateTime UnlockedDateTime;

    // Whether the box may be opened at this server time. A slot without a stamp holds the earliest
    // date-time and so counts as due by time.
    bool IsUnlocked(DateTime serverTime) const;
    // Has to run before IsUnlocked is asked, or a slot with a stamp in the future would still
    // count as due.
    void AfterRead() override;
};

class ToolboxConfigEntity final : public Entity
{
    VEXA_ENTITY(ToolboxConfigEntity, "ToolboxConfig")

public:
    // Arithmetic on this 16-bit value is done in int, but a total stored back into 16 bits fits
    // only up to 32767.
    std::int16_t skip_unlock_cost_per_interval = 0;
    std::int32_t skip_unlock_interval = 0;
    std::int16_t team_tokens_box_max_level = 0;
    std::int16_t tokens_per_box = 0;
    // Starts empty, so a level has to be checked against the size before it is used as an index.
    std::vector<std::int32_t> tokens_per_team_tokens_box_level;
};

// Describes a quest only; the player's counter and flags for it are in QuestSlotEntity.
class QuestEntity final : public Entity
{
    VEXA_ENTITY(QuestEntity, "Quest")

public:
    std::string name;
    std::int32_t amount = 0;
    std::int32_t value = 0;
};

// Used by quest slots and sub-quests alike. An id of 0 stands for no reward, which a quest slot
// turns into null and a sub-quest keeps.
class QuestRewardEntity final : public Entity
{
    VEXA_ENTITY(QuestRewardEntity, "QuestReward")

public:
    std::int32_t points = 0;
    std::int32_t amount = 0;
    std::string type;
    std::string sub_type;
};

class SubQuestEntity final : public Entity
{
    VEXA_ENTITY(SubQuestEntity, "SubQuest")

public:
    // Kept apart from `fulfilled`, so a sub-quest can be fulfilled and not yet collected.
    bool collected = false;
    bool fulfilled = false;
    std::string fulfilled_stamp;
    // Never dropped: id 0 when the sub-quest has no reward.
    std::shared_ptr<QuestRewardEntity> v_quest_reward = std::make_shared<QuestRewardEntity>();

    // Stays at its default while the text is empty, so `fulfilled` is the member to test, not this
    // date.
    DateTime FulfilledStamp;

    void AfterRead() override;
};

// Joins a quest with its reward, its sub-quests and the player's progress.
class QuestSlotEntity final : public Entity
{
    VEXA_ENTITY(QuestSlotEntity, "QuestSlot")

public:
    std::int32_t counter = 0;
    bool pinned = false;
    bool fulfilled = false;
    std::string unlocked_stamp;
    std::shared_ptr<QuestEntity> v_quest = std::make_shared<QuestEntity>();
    // None after reading when the quest has no reward.
    std::shared_ptr<QuestRewardEntity> v_quest_reward = std::make_shared<QuestRewardEntity>();
    // Empty when there are no sub-quests, so a loop over it needs no special case.
    std::vector<std::shared_ptr<SubQuestEntity>> v_sub_quests;

    // A date-time in spite of its name; the text it comes from is unlocked_stamp.
    DateTime UnlockStamp;

    // Besides parsing the stamp, this may reset v_quest_reward to null, so pointers to the reward
    // should be taken only afterwards.
    void AfterRead() override;
};

// Holds the terms of a challenge, such as its limits on wins and losses; the wins and losses
// reached are counted in ChallengeSlotEntity.
class ChallengeEntity final : public Entity
{
    VEXA_ENTITY(ChallengeEntity, "Challenge")

public:
    std::string name;
    std::int32_t max_wins = 0;
    std::int32_t max_losses = 0;
    std::int32_t hard_costs = 0;
    std::int32_t min_visible_before_start = 0;
    std::string start_stamp;
    std::string end_stamp;
    std::shared_ptr<ToolboxEntity> v_finish_toolbox = std::make_shared<ToolboxEntity>();

    // Either date may stay at its default when its text is empty, independently of the other.
    DateTime StartStamp;
    DateTime EndStamp;

    void AfterRead() override;
};

class ChallengeRewardEntity final : public Entity
{
    VEXA_ENTITY(ChallengeRewardEntity, "ChallengeReward")

public:
    // The TYPE_ texts are values of `type`, and the SUBTYPE_ texts are values of `sub_type`.
    static constexpr std::string_view TYPE_CARD = "card";
    static constexpr std::string_view TYPE_CURRENCY = "currency";
    static constexpr std::string_view TYPE_TOOLBOX = "toolbox";
    static constexpr std::string_view TYPE_XP = "xp";
    static constexpr std::string_view SUBTYPE_SMALL_CHALLENGE = "small_challenge";
    // From here on, go by the text and not by the constant's name: SUBTYPE_SMALL_CHALLENGERARE,
    // for example, is just "rare".
    static constexpr std::string_view SUBTYPE_SMALL_CHALLENGEGRAND_CHALLENGE = "grand_challenge";
    static constexpr std::string_view SUBTYPE_SMALL_CHALLENGECOMMON = "common";
    static constexpr std::string_view SUBTYPE_SMALL_CHALLENGERARE = "rare";
    static constexpr std::string_view SUBTYPE_SMALL_CHALLENGEEPIC = "epic";
    static constexpr std::string_view SUBTYPE_SMALL_CHALLENGELEGENDARY = "legendary";
    static constexpr std::string_view SUBTYPE_SMALL_CHALLENGESOFT = "soft";
    static constexpr std::string_view SUBTYPE_SMALL_CHALLENGEHARD = "hard";

    std::int32_t amount = 0;
    std::string type;
    std::string sub_type;
    std::uint32_t f_id = 0;
};

class ChallengeRewardSlotEntity final : public Entity
{
    VEXA_ENTITY(ChallengeRewardSlotEntity, "ChallengeRewardSlot")

public:
    std::int32_t wins = 0;
    // The run is named by id and not by pointer. The run already owns its reward slots through
    // shared pointers, and a shared pointer back would keep both alive for good.
    std::uint32_t challenge_slot_id = 0;
    bool isCollected = false;
    std::shared_ptr<ChallengeRewardEntity> v_reward = std::make_shared<ChallengeRewardEntity>();
};

// The player's run of a challenge.
class ChallengeSlotEntity final : public Entity
{
    VEXA_ENTITY(ChallengeSlotEntity, "ChallengeSlot")

public:
    // Values of `state`. A slot that has not been read holds empty text, which does not equal
    // "none".
    static constexpr std::string_view CHALLENGESLOTSTATE_NONE = "none";
    static constexpr std::string_view CHALLENGESLOTSTATE_STARTED = "started";
    static constexpr std::string_view CHALLENGESLOTSTATE_FINISHED = "finished";

    std::int32_t tries = 0;
    std::string state;
    std::int32_t wins = 0;
    std::int32_t losses = 0;
    std::shared_ptr<ChallengeEntity> v_challenge = std::make_shared<ChallengeEntity>();
    std::vector<std::shared_ptr<ChallengeRewardSlotEntity>> v_reward_slots;
    // This toolbox and the next one start as two separate default rows, so changing one leaves the
    // other alone.
    std::shared_ptr<ToolboxEntity> v_finish_toolbox_actual = std::make_shared<ToolboxEntity>();
    std::shared_ptr<ToolboxEntity> v_finish_toolbox_next = std::make_shared<ToolboxEntity>();
    std::uint32_t v_finish_toolboxSlot_id = 0;
};

class AdSaleRewardEntity final : public Entity
{
    VEXA_ENTITY(AdSaleRewardEntity, "AdSaleReward")

public:
    // A flag of the reward itself, separate from the `active` of the sale that holds it.
    bool active = false;
    std::int32_t reward_level = 0;
    std::string type;
    std::string sub_type;
    std::int32_t value = 0;
    std::int32_t amount = 0;
};

// The rewarded-video sale.
class AdSaleEntity final : public Entity
{
    VEXA_ENTITY(AdSaleEntity, "AdSale")

public:
    bool active = false;
    std::string stamp_next_video;
    bool v_daily_limit_reached = false;
    std::string guaranteed_rarity;
    std::int32_t amount = 0;
    std::int32_t counter = 0;
    std::shared_ptr<AdSaleRewardEntity> v_ad_sale_reward = std::make_shared<AdSaleRewardEntity>();

    // Without a stamp this keeps the earliest date-time, so a comparison with the current time
    // finds no wait left.
    DateTime NextVideoDate;

    void AfterRead() override;
};

// The contents of an opened toolbox.
class ResultOpenToolboxEntity final : public Entity
{
    VEXA_ENTITY(ResultOpenToolboxEntity, "ResultOpenToolbox")

public:
    std::vector<CardRewardVo> cards;
    // Sixteen bits wide, as is `soft`: at most 32767, although the toolbox row keeps its bounds in
    // 32 bits.
    std::int16_t hard = 0;
    std::int16_t soft = 0;
    std::int32_t reward_level = 0;
    std::string toolbox_type;
};

// Base of the quest and challenge reward results; not a table of its own.
class ResultRewardEntity : public Entity
{
};

// Adds no members, so the class itself is what tells a quest result from a challenge result.
class ResultQuestRewardEntity final : public ResultRewardEntity
{
    VEXA_ENTITY(ResultQuestRewardEntity, "ResultQuestReward")
};

class ResultChallengeRewardEntity final : public ResultRewardEntity
{
    VEXA_ENTITY(ResultChallengeRewardEntity, "ResultChallengeReward")
};

// Base of the reward results that carry one card; not a table of its own.
class ResultRewardCardEntity : public ResultRewardEntity
{
public:
    // Held by value, so it exists with its defaults even before anything is read.
    CardRewardVo card;
};

class ResultQuestRewardCardEntity final : public ResultRewardCardEntity
{
    VEXA_ENTITY(ResultQuestRewardCardEntity, "ResultQuestRewardCard")
};

class ResultChallengeRewardCardEntity final : public ResultRewardCardEntity
{
    VEXA_ENTITY(ResultChallengeRewardCardEntity, "ResultChallengeRewardCard")
};

}  // namespace vexa::game
