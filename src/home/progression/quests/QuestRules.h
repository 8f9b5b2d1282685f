#pragma once

#include "data/rows/EntityList.h"
#include "data/rows/ToolboxQuestRows.h"
#include "data/stores/IEntityModel.h"
#include "framework/localisation/DateTime.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace vexa::game
{
class UserConfigEntity;
}

namespace vexa::game::home::progression
{

// The display state of a quest slot, a quest item or a sub-quest.
enum class EnumQuestState : std::int32_t
{
    Collected = 0,
    Collectible = 1,
    Unlocked = 2,
    Locked = 3,
};

// What the action icon of an open quest slot shows.
enum class QuestSlotAction
{
    None,
    ReplaceInactive,
    ReplaceActive,
};

// The quest rules the quest views share. Every date test compares UTC instants: the stamps as parsed (an
// offset in the text already applied) against the device clock, never against the server clock.
class QuestRules
{
public:
    // A date is taken as reached this long before it.
    static constexpr TimeSpan Margin = TimeSpan::FromSeconds(1);
    // A server text becomes an analytics event name only when it is this plain.
    static constexpr std::size_t MaxEventNameLength = 40;
    // Server numbers that create objects are bounded.
    static constexpr std::size_t MaxSubQuestTiles = 10;
    static constexpr std::int32_t MaxFlyingPoints = 10;

    static EnumQuestState GetSubQuestState(const SubQuestEntity& subQuest, DateTime now);
    // Locked while the unlock stamp lies more than the margin ahead; an empty stamp is open.
    static EnumQuestState GetQuestSlotState(const QuestSlotEntity& slot, DateTime now);
    // A quest with one reward is collectible once fulfilled, whatever its counter says.
    static EnumQuestState GetQuestItemState(const QuestSlotEntity& slot);
    // A pinned slot has no action; an unpinned one may be replaced once the replace stamp is strictly past.
    static QuestSlotAction GetSlotAction(const QuestSlotEntity& slot, const UserConfigEntity* userConfig,
                                         DateTime now);
    // The first toolbox slot of type "quest" in stored order, or null.
    static std::shared_ptr<ToolboxSlotEntity> GetQuestToolboxSlotEntity(const IEntityModel* accountModel);
    // What the home quest button counts: fulfilled quests, collectible sub-quests and a full quest box.
    static int CollectibleCount(const IEntityModel* accountModel, DateTime now);
    // The filled part of a bar, in [0, 1]; a target of 0 or less draws an empty bar.
    static float FillRatio(std::int32_t counter, std::int32_t amount);
    // The left edges of `count` tiles of `tileWidth` spread in `width` with equal gaps at both ends and
    // between them.
    static std::vector<float> StripPositions(float width, float tileWidth, std::size_t count);
    // Letters, digits and "_" only, at most MaxEventNameLength of them, not empty.
    static bool IsPlainEventName(std::string_view name);
    // The first card won in a collect answer, wherever it stands among the answer's rows.
    static std::shared_ptr<ResultRewardCardEntity> FirstRewardCardRow(const EntityList& payload);
    // A countdown as two-digit hours, minutes and seconds, whole days left out; nothing below zero.
    static std::string Countdown(TimeSpan left);
};

}  // namespace vexa::game::home::progression
