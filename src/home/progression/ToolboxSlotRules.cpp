/*
 * Answers what the slot widgets and popups ask about a toolbox slot: which row it is, how long it
 * takes, what a tap does, whether an arrow shows and what skipping costs. The lookups search the
 * rows of a given model, and the other rules work on rows and times passed in. Nothing here keeps
 * state or reads a clock, so the caller must pass the time each parameter names.
 */
#include "home/progression/ToolboxSlotRules.h"

#include "data/rows/AccountRows.h"
#include "framework/views/StoreRows.h"
#include "home/shell/HomeEnums.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace vexa::game::home::progression
{

std::vector<std::shared_ptr<ToolboxSlotEntity>> ToolboxSlotRules::NormalSlots(const IEntityModel* account)
{
    std::vector<std::shared_ptr<ToolboxSlotEntity>> slots;
    // Moving the pointers out requires RowsOf to hand over a list of its own, not one the store
    // keeps using.
    for (auto& slot : RowsOf<ToolboxSlotEntity>(account))
        if (slot->type == ToolboxSlotEntity::NormalSlotType) slots.push_back(std::move(slot));
    std::stable_sort(slots.begin(), slots.end(), [](const auto& a, const auto& b) { return a->id < b->id; });
    return slots;
}

std::shared_ptr<ToolboxSlotEntity> ToolboxSlotRules::NormalSlotAt(const IEntityModel* account, int index)
{
    if (index < 0) return nullptr;
    auto slots = NormalSlots(account);
    // With normal slots of ids 7, 3 and 5, index 0 gives id 3, index 2 gives id 7 and index 3
    // gives null.
    return static_cast<std::size_t>(index) < slots.size() ? slots[static_cast<std::size_t>(index)] : nullptr;
}

std::shared_ptr<ToolboxEntity> ToolboxSlotRules::ToolboxFor(const IEntityModel* gameData,
                                                            const ToolboxSlotEntity& slot)
{
    for (auto& toolbox : RowsOf<ToolboxEntity>(gameData))
        if (toolbox->type == slot.toolbox_type && toolbox->level == slot.level) return toolbox;
    return nullptr;
}

std::shared_ptr<ActiveBoostEntity> ToolboxSlotRules::UnlockingBooster(const IEntityModel* account)
{
    // The expiry is not looked at here; callers test the booster with BoostActive before using its
    // factor.
    for (auto& booster : RowsOf<ActiveBoostEntity>(account))
        if (booster->v_boost != nullptr &&
            booster->v_boost->type == BoostEntity::BOOST_TYPE_TOOLBOX_UNLOCKING)
            return booster;
    return nullptr;
}

std::shared_ptr<AdSaleRewardConfigEntity> ToolboxSlotRules::AdSaleConfig(const IEntityModel* gameData)
{
    auto config = RowOf<GeneralConfigEntity>(gameData);
    return config != nullptr ? config->ad_sale_reward_config : nullptr;
}

bool ToolboxSlotRules::BoostActive(const ActiveBoostEntity* booster, DateTime deviceNow)
{
    // A booster that expires exactly now no longer counts as active.
    return booster != nullptr && booster->ExpiresDateTime > deviceNow;
}

bool ToolboxSlotRules::IsCounting(const ToolboxSlotEntity& slot, DateTime serverTime)
{
    return slot.state == ToolboxSlotEntity::UnlockingState && !slot.IsUnlocked(serverTime);
}

std::optional<TimeSpan> ToolboxSlotRules::LockedDuration(const ToolboxSlotEntity& slot,
                                                         const ToolboxEntity* toolbox,
                                                         const ActiveBoostEntity* booster,
                                                         const AdSaleRewardConfigEntity* adSale,
                                                         DateTime deviceNow)
{
    if (toolbox == nullptr) return std::nullopt;
    float seconds = static_cast<float>(toolbox->unlocking_time);
    if (BoostActive(booster, deviceNow) && booster->v_boost != nullptr)
        seconds = booster->v_boost->value * seconds;
    // time_reductions counts the reductions still left, so the used ones are the difference. With
    // a base of 3600 seconds, a factor of 0.5, 3 reductions per slot, 1 left and 10 minutes each,
    // the result is 1800 - 2 * 10 * 60 = 600 seconds. The factor comes first, so it does not
    // shrink the reductions.
    const std::int32_t used = adSale != nullptr
                                  ? (adSale->num_unlocking_time_reduction_per_slot - slot.time_reductions) *
                                        adSale->unlocking_time_reduction * 60
                                  : 0;
    seconds -= static_cast<float>(used);
    // More reductions than the base time leave nothing to wait for.
    const double whole = std::max(0.0, static_cast<double>(seconds));
    return TimeSpan{static_cast<std::int64_t>(whole * TimeSpan::TicksPerSecond)};
}

ToolboxSlotRules::Click ToolboxSlotRules::ClickFor(const ToolboxSlotEntity& slot, DateTime serverTime)
{
    // A locked slot is settled before its time is asked; whatever is neither locked nor unlocked
    // falls through to the open-now popup.
    if (slot.state == ToolboxSlotEntity::LockedState) return Click::UnlockPopup;
    if (slot.IsUnlocked(serverTime)) return Click::Open;
    return Click::OpenNowPopup;
}

bool ToolboxSlotRules::ShowsHint(const ToolboxSlotEntity& slot,
                                 const std::vector<std::shared_ptr<ToolboxSlotEntity>>& slots,
                                 DateTime serverTime)
{
    // The slot itself is normally in the list too, so its own countdown also hides its arrow.
    if (std::any_of(slots.begin(), slots.end(), [serverTime](const auto& other) {
            return other != nullptr && IsCounting(*other, serverTime);
        }))
        return false;
    return slot.state != ToolboxSlotEntity::EmptyState && slot.state != ToolboxSlotEntity::UnlockingState;
}

bool ToolboxSlotRules::TutorialPointsAt(const ToolboxSlotEntity& slot, std::int32_t tutorialProgress,
                                        DateTime serverTime)
{
    using shell::HasStep;
    if (slot.state == ToolboxSlotEntity::LockedState)
        return HasStep(tutorialProgress, TutorialSteps::Home1) ||
               HasStep(tutorialProgress, TutorialSteps::Home3);
    // An empty slot is ruled out before its unlock time is considered, so the tutorial never
    // points at a slot without a box.
    if (slot.state != ToolboxSlotEntity::EmptyState && slot.IsUnlocked(serverTime))
        return HasStep(tutorialProgress, TutorialSteps::Home2) ||
               HasStep(tutorialProgress, TutorialSteps::Home4);
    return false;
}

std::optional<std::int32_t> ToolboxSlotRules::SkipCost(float seconds, const ToolboxConfigEntity* config)
{
    if (config == nullptr || config->skip_unlock_interval <= 0) return std::nullopt;
    // Written as a negation so that a NaN also ends here with a price of 0.
    if (!(seconds > 0.0f)) return 0;
    // The price is rounded up, not the number of intervals: 90 seconds at 3 per 60 seconds cost
    // 1.5 * 3 = 4.5, so 5, where whole intervals would give 6.
    const float cost = std::ceil(seconds / static_cast<float>(config->skip_unlock_interval) *
                                 static_cast<float>(config->skip_unlock_cost_per_interval));
    // Converting a float that does not fit to an integer is undefined, so a huge or NaN price is
    // caught first and becomes the largest value.
    if (!(cost < static_cast<float>(std::numeric_limits<std::int32_t>::max())))
        return std::numeric_limits<std::int32_t>::max();
    return std::max(0, static_cast<std::int32_t>(cost));
}

}  // namespace vexa::game::home::progression
