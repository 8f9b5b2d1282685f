/*
 * Works out quest states, replace actions, counts and small layout figures from the rows and the
 * time handed in. The functions keep no state of their own, so the same input gives the same
 * answer, and callers pass `now` so that one instant can serve several tests. CollectibleCount
 * builds on GetSubQuestState and GetQuestToolboxSlotEntity.
 */
#include "home/progression/quests/QuestRules.h"

#include "data/rows/AccountRows.h"
#include "framework/localisation/Translator.h"

#include <algorithm>
#include <cctype>

namespace vexa::game::home::progression
{

EnumQuestState QuestRules::GetSubQuestState(const SubQuestEntity& subQuest, DateTime now)
{
    if (subQuest.collected) return EnumQuestState::Collected;
    if (subQuest.fulfilled) return EnumQuestState::Collectible;
    const DateTime due = now + Margin;
    // The text is tested because a missing date parses to the earliest date-time, which would
    // otherwise count as reached. With now at 12:00:00 the limit is 12:00:01: a stamp of 12:00:00
    // is Collectible, 12:00:05 is Unlocked.
    if (!subQuest.fulfilled_stamp.empty() && subQuest.FulfilledStamp < due)
        return EnumQuestState::Collectible;
    if (subQuest.FulfilledStamp > due) return EnumQuestState::Unlocked;
    // No date (the earliest date-time), or one exactly at the margin.
    return EnumQuestState::Locked;
}

EnumQuestState QuestRules::GetQuestSlotState(const QuestSlotEntity& slot, DateTime now)
{
    // A stamp exactly one margin ahead is already open, unlike in GetSubQuestState, where that
    // case is Locked.
    if (!slot.unlocked_stamp.empty() && slot.UnlockStamp > now + Margin) return EnumQuestState::Locked;
    return EnumQuestState::Unlocked;
}

EnumQuestState QuestRules::GetQuestItemState(const QuestSlotEntity& slot)
{
    return slot.fulfilled ? EnumQuestState::Collectible : EnumQuestState::Unlocked;
}

QuestSlotAction QuestRules::GetSlotAction(const QuestSlotEntity& slot, const UserConfigEntity* userConfig,
                                          DateTime now)
{
    if (slot.pinned) return QuestSlotAction::None;
    // No user-config row holds no stamp: the earliest date-time, already past.
    const DateTime stamp = userConfig != nullptr ? userConfig->NextQuestReplaceStamp : DateTime::MinValue();
    // No margin applies here: a stamp equal to now is still inactive.
    return stamp < now ? QuestSlotAction::ReplaceActive : QuestSlotAction::ReplaceInactive;
}

std::shared_ptr<ToolboxSlotEntity> QuestRules::GetQuestToolboxSlotEntity(const IEntityModel* accountModel)
{
    if (accountModel == nullptr) return nullptr;
    for (const auto& slot : accountModel->Entities().OfType<ToolboxSlotEntity>())
        if (slot->type == ToolboxSlotEntity::QuestSlotType) return slot;
    return nullptr;
}

int QuestRules::CollectibleCount(const IEntityModel* accountModel, DateTime now)
{
    if (accountModel == nullptr) return 0;
    int count = 0;
    for (const auto& slot : accountModel->Entities().OfType<QuestSlotEntity>())
    {
        // A slot and its sub-quests count separately, so a fulfilled slot with two collectible
        // sub-quests adds 3.
        if (slot->fulfilled) ++count;
        for (const auto& subQuest : slot->v_sub_quests)
            if (subQuest != nullptr && GetSubQuestState(*subQuest, now) == EnumQuestState::Collectible)
                ++count;
    }
    if (const auto box = GetQuestToolboxSlotEntity(accountModel);
        box != nullptr && box->counter >= box->amount)
        ++count;
    return count;
}

float QuestRules::FillRatio(std::int32_t counter, std::int32_t amount)
{
    if (amount <= 0) return 0.0f;
    // Converted before dividing, as whole numbers would turn 3 of 4 into 0 instead of 0.75. A
    // counter beyond its target is held at 1.
    return std::clamp(static_cast<float>(counter) / static_cast<float>(amount), 0.0f, 1.0f);
}

std::vector<float> QuestRules::StripPositions(float width, float tileWidth, std::size_t count)
{
    std::vector<float> positions;
    if (count == 0) return positions;
    // There is one gap more than there are tiles: width 100 with three tiles of 20 gives gaps of
    // 10 and edges at 10, 40 and 70. Tiles too wide for the strip make the gap negative, so they
    // overlap and stick out evenly at both ends.
    const float gap = (width - tileWidth * static_cast<float>(count)) / static_cast<float>(count + 1);
    float x = gap;
    for (std::size_t index = 0; index < count; ++index)
    {
        positions.push_back(x);
        x += gap + tileWidth;
    }
    return positions;
}

bool QuestRules::IsPlainEventName(std::string_view name)
{
    if (name.empty() || name.size() > MaxEventNameLength) return false;
    // std::isalnum is undefined for negative char values, which bytes of non-ASCII text can have,
    // hence the cast.
    return std::all_of(name.begin(), name.end(),
                       [](char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '_'; });
}

std::shared_ptr<ResultRewardCardEntity> QuestRules::FirstRewardCardRow(const EntityList& payload)
{
    for (const auto& row : payload)
    {
        // Both card types are tested on each row before moving on, so the order of the rows
        // decides and not the type.
        if (auto quest = EntityList::As<ResultQuestRewardCardEntity>(row)) return quest;
        if (auto challenge = EntityList::As<ResultChallengeRewardCardEntity>(row)) return challenge;
    }
    return nullptr;
}

std::string QuestRules::Countdown(TimeSpan left)
{
    // Past dates show 00:00:00. The hours are those within a day, so 26 hours left reads 02:00:00.
    if (left.Ticks < 0) left = {};
    return Translator::Format("{0:hh\\:mm\\:ss}", left);
}

}  // namespace vexa::game::home::progression
