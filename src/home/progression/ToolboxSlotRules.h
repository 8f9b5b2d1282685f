#pragma once

#include "data/rows/ServerConfigRows.h"
#include "data/rows/ShopRows.h"
#include "data/rows/ToolboxQuestRows.h"
#include "data/stores/IEntityModel.h"
#include "framework/localisation/DateTime.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace vexa::game::home::progression
{

// The rules of the four toolbox slots of the main screen and of their popups, on the client's copy of the
// server rows. Slot times and skip prices read the server clock; whether a bought booster still runs reads
// the device's.
class ToolboxSlotRules
{
public:
    static constexpr int SlotCount = 4;

    // What a tap on a filled slot leads to.
    enum class Click
    {
        UnlockPopup,
        Open,
        OpenNowPopup,
    };

    // The "normal" slots by id, ascending: a widget's index picks its slot from this order.
    static std::vector<std::shared_ptr<ToolboxSlotEntity>> NormalSlots(const IEntityModel* account);
    // Null for an index outside the slots the account holds.
    static std::shared_ptr<ToolboxSlotEntity> NormalSlotAt(const IEntityModel* account, int index);
    // The first toolbox row of the slot's kind and level, or null.
    static std::shared_ptr<ToolboxEntity> ToolboxFor(const IEntityModel* gameData,
                                                     const ToolboxSlotEntity& slot);
    // The first running booster of that kind, or null.
    static std::shared_ptr<ActiveBoostEntity> UnlockingBooster(const IEntityModel* account);
    static std::shared_ptr<AdSaleRewardConfigEntity> AdSaleConfig(const IEntityModel* gameData);

    // A booster that expires later than the device's time.
    static bool BoostActive(const ActiveBoostEntity* booster, DateTime deviceNow);
    // Unlocking and not due yet: the one kind of slot that counts down.
    static bool IsCounting(const ToolboxSlotEntity& slot, DateTime serverTime);
    // The time a locked box will take to unlock: its kind's base time, times an active booster's factor,
    // less the video reductions already used; never below zero. None without a toolbox row for the slot.
    static std::optional<TimeSpan> LockedDuration(const ToolboxSlotEntity& slot, const ToolboxEntity* toolbox,
                                                  const ActiveBoostEntity* booster,
                                                  const AdSaleRewardConfigEntity* adSale, DateTime deviceNow);
    static Click ClickFor(const ToolboxSlotEntity& slot, DateTime serverTime);
    // The regular hint: no arrow anywhere while a box counts down, else one on every locked and every
    // openable slot.
    static bool ShowsHint(const ToolboxSlotEntity& slot,
                          const std::vector<std::shared_ptr<ToolboxSlotEntity>>& slots, DateTime serverTime);
    // Whether the tutorial points at this slot: a locked one in the first and third home steps, an openable
    // one in the second and fourth.
    static bool TutorialPointsAt(const ToolboxSlotEntity& slot, std::int32_t tutorialProgress,
                                 DateTime serverTime);
    // The antimatter price of opening at once a box with `seconds` still to go, rounded up per interval;
    // 0 for a time already past, none without a usable interval.
    static std::optional<std::int32_t> SkipCost(float seconds, const ToolboxConfigEntity* config);
};

}  // namespace vexa::game::home::progression
