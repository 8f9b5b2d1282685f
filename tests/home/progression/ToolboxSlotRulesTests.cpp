// The rules of the four toolbox slots and their popups, on rows made in the test.

#include "home/progression/ToolboxSlotRules.h"

#include "data/stores/IEntityModel.h"
#include "home/progression/ToolboxPopupContent.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace vexa::game::home::progression
{
namespace
{
// The rules under test take the present moment as an argument, and this fixed one is passed each
// time, so no result depends on the machine's clock.
const DateTime SlotNow = DateTime::FromUnixMilliseconds(1714564800000);

// Makes a fresh row per call, so changing one case's row cannot reach another. Left out, the
// unlocking time is a default-made DateTime and the type is "normal", the one type that
// NormalSlotAt counts.
std::shared_ptr<ToolboxSlotEntity> Row(std::uint32_t id, std::string state, DateTime unlocked = {},
                                       std::string type = "normal")
{
    auto slot = std::make_shared<ToolboxSlotEntity>();
    slot->id = id;
    slot->type = std::move(type);
    slot->state = std::move(state);
    slot->UnlockedDateTime = unlocked;
    return slot;
}

// Turns seconds relative to SlotNow into ticks; a fraction finer than a tick is cut off by the
// cast. A negative value lies in the past: SlotAt(-60) is one minute before SlotNow.
DateTime SlotAt(double seconds)
{
    return SlotNow + TimeSpan{static_cast<std::int64_t>(seconds * TimeSpan::TicksPerSecond)};
}

// The index counts through the normal rows sorted by id. Rows arrive as 7, 3, 12, 5 and are read
// as 3, 5, 7, 12. The "free" and "token" rows have the lowest ids, 1 and 2, on purpose: without
// the filter on type, index 0 would give 1 instead of 3.
TEST(ToolboxSlotRulesTest, WidgetsTakeTheNormalSlotsByIdWhateverTheirOrderOfArrival)
{
    EntityModel account;
    for (std::uint32_t id : {7u, 3u, 12u, 5u}) account.AddOrUpdate(Row(id, "empty"));
    account.AddOrUpdate(Row(1, "unlocked", {}, "free"));
    account.AddOrUpdate(Row(2, "locked", {}, "token"));
    // Four normal rows make 0 to 3 the valid indexes; one past the end and a negative index must
    // both give null.
    const std::vector<std::pair<int, std::optional<std::uint32_t>>> cases{
        {0, 3u}, {1, 5u}, {2, 7u}, {3, 12u}, {4, std::nullopt}, {-1, std::nullopt}};
    for (const auto& [index, id] : cases)
    {
        SCOPED_TRACE(index);
        auto slot = ToolboxSlotRules::NormalSlotAt(&account, index);
        // This has to stop the test on a mismatch: a slot found where none is expected would lead
        // to reading an empty optional below.
        ASSERT_EQ(slot != nullptr, id.has_value());
        if (slot)
        {
            EXPECT_EQ(slot->id, *id);
        }
    }
    EXPECT_EQ(ToolboxSlotRules::NormalSlotAt(nullptr, 0), nullptr) << "no store reads as no slots";
}

// The order of the steps matters: the booster acts on the base time first, then the used
// reductions are taken off. With 10800 s, an active booster and two reductions used, that is 5400
// - 3600 = 1800 s. Subtracting first and halving afterwards would give 3600 s.
TEST(ToolboxSlotRulesTest, TheLockedDurationIsTheBaseTimeBoostedLessTheReductionsUsedAndNeverNegative)
{
    struct Case
    {
        const char* name;
        bool hasToolbox;
        std::int32_t unlockingTime;
        // Seconds from SlotNow to the booster's end. Without a value the rule gets a null booster;
        // with a negative one it gets a booster that has run out. Both must leave the base time
        // whole.
        std::optional<double> boosterExpiresIn;
        // The number of reductions left, not used. The rule has to subtract it from the three per
        // slot: 1 left means two used, so 2 * 30 minutes come off.
        std::int32_t timeReductions;
        // No value means that no duration can be told, as without a toolbox row. That differs from
        // zero, which is the floor when the reductions exceed the base: 3000 - 5400 s gives 0.
        std::optional<TimeSpan> shown;
    };
    const auto seconds = [](std::int64_t value) {
        return std::optional<TimeSpan>(TimeSpan::FromSeconds(value));
    };
    // 30 minutes per reduction, three per slot; the booster halves the time.
    const std::vector<Case> cases{
        {"booster on, one reduction left", true, 10800, 3600.0, 1, seconds(1800)},
        {"booster expired", true, 10800, -1.0, 1, seconds(10800 - 3600)},
        {"no booster, no reduction used", true, 10800, std::nullopt, 3, seconds(10800)},
        {"one used", true, 10800, std::nullopt, 2, seconds(10800 - 1800)},
        {"two used", true, 10800, std::nullopt, 1, seconds(10800 - 3600)},
        {"all three used", true, 10800, std::nullopt, 0, seconds(10800 - 5400)},
        {"more used than the base time", true, 3000, std::nullopt, 0, seconds(0)},
        {"no toolbox row", false, 10800, std::nullopt, 3, std::nullopt},
    };
    AdSaleRewardConfigEntity adSale;
    adSale.unlocking_time_reduction = 30;
    adSale.num_unlocking_time_reduction_per_slot = 3;
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // Copies the row out of the shared pointer, which is gone at the end of this statement, so
        // each case changes its own slot.
        ToolboxSlotEntity slot = *Row(3, "locked");
        slot.time_reductions = c.timeReductions;
        ToolboxEntity toolbox;
        toolbox.unlocking_time = c.unlockingTime;
        ActiveBoostEntity booster;
        booster.v_boost->type = "toolbox_unlocking";
        booster.v_boost->value = 0.5f;
        if (c.boosterExpiresIn) booster.ExpiresDateTime = SlotAt(*c.boosterExpiresIn);
        const auto shown =
            ToolboxSlotRules::LockedDuration(slot, c.hasToolbox ? &toolbox : nullptr,
                                             c.boosterExpiresIn ? &booster : nullptr, &adSale, SlotNow);
        // Compares the optionals themselves, so a missing duration and a duration of zero do not
        // pass for each other.
        EXPECT_EQ(shown, c.shown);
    }
}

// The state decides first, and the time counts only for "unlocking". A locked row with a past time
// still asks to unlock, and an unlocked row with a time ten minutes ahead still opens. The end
// itself belongs to the due side: at SlotNow exactly the box opens, one second earlier it offers
// to open now.
TEST(ToolboxSlotRulesTest, ATapOnALockedBoxAsksToUnlockOnADueOneOpensAndOnACountingOneOffersOpenNow)
{
    const std::vector<std::pair<std::shared_ptr<ToolboxSlotEntity>, ToolboxSlotRules::Click>> cases{
        {Row(1, "locked"), ToolboxSlotRules::Click::UnlockPopup},
        {Row(1, "locked", SlotAt(-60)), ToolboxSlotRules::Click::UnlockPopup},
        {Row(1, "unlocked", SlotAt(600)), ToolboxSlotRules::Click::Open},
        {Row(1, "unlocking", SlotAt(-1)), ToolboxSlotRules::Click::Open},
        {Row(1, "unlocking", SlotNow), ToolboxSlotRules::Click::Open},
        {Row(1, "unlocking", SlotAt(1)), ToolboxSlotRules::Click::OpenNowPopup},
    };
    for (const auto& [row, click] : cases)
    {
        SCOPED_TRACE(row->state + " " + row->UnlockedDateTime.ToIso8601());
        EXPECT_EQ(ToolboxSlotRules::ClickFor(*row, SlotNow), click);
    }
}

// ShowsHint gets the whole list besides its own slot, because one box that is counting down
// silences the arrows of all the others. Once that box is due it no longer silences them, yet it
// gets no arrow itself while its state still reads "unlocking".
TEST(ToolboxSlotRulesTest, NoArrowBouncesWhileABoxCountsDownElseEveryLockedAndOpenableOneDoes)
{
    const auto locked = Row(1, "locked");
    const auto openable = Row(2, "unlocked");
    const auto empty = Row(3, "empty");
    const auto counting = Row(4, "unlocking", SlotAt(60));
    // Shares id 4 with the counting row, as the same slot at a later moment; no case lists both.
    const auto due = Row(4, "unlocking", SlotAt(-60));
    struct Case
    {
        const char* name;
        std::vector<std::shared_ptr<ToolboxSlotEntity>> slots;
        // Must be as long as slots, since the loop below reads both with one index.
        std::vector<bool> hints;
    };
    const std::vector<Case> cases{
        {"one counting", {locked, openable, empty, counting}, {false, false, false, false}},
        {"the counting one is due", {locked, openable, empty, due}, {true, true, false, false}},
        {"nothing unlocking", {locked, openable, empty}, {true, true, false}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        for (std::size_t index = 0; index < c.slots.size(); ++index)
            EXPECT_EQ(ToolboxSlotRules::ShowsHint(*c.slots[index], c.slots, SlotNow), c.hints[index])
                << index;
    }

    // The tutorial's arrow depends on the progress value and on the slot alone. It takes no list
    // of slots, so a counting neighbour cannot suppress it. Some values pick the locked box,
    // others the openable one, 1 picks neither, and the empty slot is not pointed at for any of
    // them.
    struct TutorialCase
    {
        std::int32_t progress;
        bool lockedPointed;
        bool openablePointed;
    };
    for (const TutorialCase& c : std::vector<TutorialCase>{
             {2, true, false}, {16, true, false}, {4, false, true}, {32, false, true}, {1, false, false}})
    {
        SCOPED_TRACE(c.progress);
        EXPECT_EQ(ToolboxSlotRules::TutorialPointsAt(*locked, c.progress, SlotNow), c.lockedPointed);
        EXPECT_EQ(ToolboxSlotRules::TutorialPointsAt(*openable, c.progress, SlotNow), c.openablePointed);
        EXPECT_FALSE(ToolboxSlotRules::TutorialPointsAt(*empty, c.progress, SlotNow));
    }
}

// The price is proportional to the time left, and the rounding up is done on the price, not on the
// number of intervals. One second gives 1 / 600 * 6 = 0.01, so 1; rounding up to a whole interval
// first would give 6. In the same way 3599 s gives 35.99, so 36.
TEST(ToolboxSlotRulesTest, TheSkipPriceIsRoundedUpPerIntervalFreeWhenDueAndUnknownWithoutAnInterval)
{
    struct Case
    {
        const char* name;
        float seconds;
        std::int32_t interval;
        // Zero and no value are different answers: zero is a free skip once the box is due, no
        // value means that no price can be worked out, as with an interval of zero or less.
        std::optional<std::int32_t> price;
    };
    const std::vector<Case> cases{
        {"3599 s", 3599.0f, 600, 36},
        {"28800 s", 28800.0f, 600, 288},
        {"one second", 1.0f, 600, 1},
        {"exactly one interval", 600.0f, 600, 6},
        {"interval 0", 3599.0f, 0, std::nullopt},
        {"negative interval", 3599.0f, -600, std::nullopt},
        {"already due", 0.0f, 600, 0},
        {"past", -120.0f, 600, 0},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        ToolboxConfigEntity config;
        config.skip_unlock_interval = c.interval;
        config.skip_unlock_cost_per_interval = 6;
        EXPECT_EQ(ToolboxSlotRules::SkipCost(c.seconds, &config), c.price);
    }
    EXPECT_EQ(ToolboxSlotRules::SkipCost(3599.0f, nullptr), std::nullopt) << "no configuration, no price";
}

// Equal ends collapse into one number. The bonus is added to the text only when it is above zero,
// so both 0 and -1 leave the plain count.
TEST(ToolboxPopupContentTest, CreditsShowARangeOnlyWhenItsEndsDifferAndCardsTheSlotsBonus)
{
    EXPECT_EQ(ToolboxPopupContent::CreditsText(80, 120), "80-120");
    EXPECT_EQ(ToolboxPopupContent::CreditsText(100, 100), "100");
    EXPECT_EQ(ToolboxPopupContent::CardsText(10, 2), "10 + 2");
    EXPECT_EQ(ToolboxPopupContent::CardsText(10, 0), "10");
    EXPECT_EQ(ToolboxPopupContent::CardsText(10, -1), "10");
}

}  // namespace
}  // namespace vexa::game::home::progression
