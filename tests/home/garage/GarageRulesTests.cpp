// The garage's rules over car rows, the customization catalogue and what the player owns: prices, what
// buy-all buys, the saved copy, stepping between cars, the paint colours, the chooser's items and height,
// and the coalesced saves.

#include "home/garage/CarCustomizationChooserMediator.h"
#include "home/garage/CarCustomizationChooserPopup.h"
#include "home/garage/GarageRules.h"
#include "home/garage/VehicleSaves.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace vexa::game::home::garage
{
namespace
{
using SlotIds = std::array<std::uint32_t, GarageRules::SlotCount>;

// Builds a catalogue row. A `carId` of 0 is left on items that belong to no particular car model;
// only the patterns below set it.
std::shared_ptr<CustomizationEntity> Item(std::uint32_t id, std::string type, std::int32_t price,
                                          std::vector<std::string> data = {}, std::int32_t carId = 0)
{
    auto item = std::make_shared<CustomizationEntity>();
    item->id = id;
    item->type = std::move(type);
    item->price_hard = price;
    item->data = std::move(data);
    item->car_id = carId;
    item->name = "item" + std::to_string(id);
    return item;
}

// Fills the slots by index: three colours, then pattern, trail and horn. A shorter list leaves the
// remaining slots at 0, so `{11}` is a car with only its first colour set.
std::shared_ptr<VehicleEntity> Car(std::uint32_t id, SlotIds ids, bool active = false)
{
    auto car = std::make_shared<VehicleEntity>();
    car->id = id;
    car->active = active;
    for (int slot = 0; slot < GarageRules::SlotCount; ++slot)
        GarageRules::SetId(*car, slot, ids[static_cast<std::size_t>(slot)]);
    return car;
}

// The row's own id is kept apart from the customization's, 911 for item 11, so a rule that
// compared the wrong one would find nothing owned.
OwnedCustomizations Owned(const std::vector<std::uint32_t>& ids)
{
    OwnedCustomizations owned;
    for (std::uint32_t id : ids)
    {
        auto row = std::make_shared<OwnedCustomizationEntity>();
        row->id = 900 + id;
        row->customization_id = id;
        owned.push_back(row);
    }
    return owned;
}

// Tests pick items by position as well as by id: [2] is the colour without data and [5] the
// pattern without data. The chooser's expected lists follow this order too, so an inserted item
// shifts both.
const Customizations& Catalogue()
{
    // Built once on first use, so references into the items stay good across calls.
    static const Customizations items{
        Item(11, "color", 10, {"#FF0000", "#00FF00", "#0000FF", "#FFFF00", "#FF00FF"}),
        Item(12, "color", 20, {"#112233", "#445566", "#778899", "#AABBCC", "#DDEEFF"}),
        Item(13, "color", 30),
        Item(21, "pattern", 50, {"stripes"}, 1),
        Item(22, "pattern", 60, {"flames"}, 2),
        Item(23, "pattern", 70, {}, 1),
        Item(31, "trail", 40, {"smoke"}),
        Item(41, "signal_horn", 15)};
    return items;
}

TEST(GarageRulesTest, TheTotalCountsEachUnownedAppliedItemOnceAndBuyAllBuysThem)
{
    struct Case
    {
        const char* Name;
        SlotIds Applied;
        std::vector<std::uint32_t> Owned;
        std::int32_t Total;
        std::vector<std::uint32_t> Bought;
    };
    // A colour is paid for once however many of the three colour slots wear it: {11, 11, 12} costs
    // 10 + 20 = 30, not 40. Pattern, trail and horn add 50 + 40 + 15 = 105. In the last case 21 is
    // a pattern in a colour slot, 99 is in no catalogue, 11 is a colour in the pattern slot and 31
    // a trail in the horn slot.
    const std::vector<Case> cases{
        {"everything owned", {11, 12, 13, 21, 31, 41}, {11, 12, 13, 21, 31, 41}, 0, {}},
        {"one colour on all three slots", {11, 11, 11, 0, 0, 0}, {}, 10, {11}},
        {"colour 1 twice and another", {11, 11, 12, 0, 0, 0}, {}, 30, {11, 12}},
        {"colour 3 as colour 2, colour 1 owned", {13, 11, 11, 0, 0, 0}, {13}, 10, {11}},
        {"colour 3 as colour 1", {11, 12, 11, 0, 0, 0}, {12}, 10, {11}},
        {"pattern, trail and horn", {0, 0, 0, 21, 31, 41}, {}, 105, {21, 31, 41}},
        // Ids of 0, or naming no item of the slot's type, apply nothing.
        {"nothing applied", {0, 21, 99, 11, 0, 31}, {}, 0, {}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.Name);
        const auto car = Car(1, c.Applied);
        const OwnedCustomizations owned = Owned(c.Owned);
        EXPECT_EQ(GarageRules::TotalPrice(*car, Catalogue(), owned), c.Total);
        std::vector<std::uint32_t> bought;
        for (const auto& item : GarageRules::ToBuy(*car, Catalogue(), owned)) bought.push_back(item->id);
        // Compares the order too: items are bought in slot order, each at its first slot.
        EXPECT_EQ(bought, c.Bought);
    }
}

TEST(GarageRulesTest, TheSavedCopyHoldsTheCarsIdAndOnlyOwnedItems)
{
    struct Case
    {
        const char* Name;
        SlotIds Applied;
        std::vector<std::uint32_t> Owned;
        SlotIds Saved;
    };
    // An unowned item becomes 0 in its own slot and leaves the others alone, so a preview never
    // reaches the saved copy.
    const std::vector<Case> cases{
        {"all owned", {11, 12, 13, 21, 31, 41}, {11, 12, 13, 21, 31, 41}, {11, 12, 13, 21, 31, 41}},
        {"an unowned pattern", {11, 12, 13, 21, 31, 41}, {11, 12, 13, 31, 41}, {11, 12, 13, 0, 31, 41}},
        {"nothing owned", {11, 11, 11, 21, 31, 41}, {}, {0, 0, 0, 0, 0, 0}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.Name);
        auto car = Car(7, c.Applied, true);
        // Set only to show that the copy is built from the id and the slots and is not a clone of
        // the whole row.
        car->car_collection_card_id = 70;
        const auto copy = GarageRules::SavedCopy(*car, Owned(c.Owned));
        EXPECT_EQ(copy->id, 7u);
        EXPECT_EQ(copy->car_collection_card_id, 0u) << "the copy holds only the id and the customizations";
        SlotIds saved{};
        for (int slot = 0; slot < GarageRules::SlotCount; ++slot)
            saved[static_cast<std::size_t>(slot)] = GarageRules::IdOf(*copy, slot);
        EXPECT_EQ(saved, c.Saved);
        // The copy must be a separate object; zeroing the slots on the car itself would wipe the
        // preview on screen.
        EXPECT_EQ(GarageRules::IdOf(*car, 3), c.Applied[3]) << "the car itself keeps its preview";
    }
}

TEST(GarageRulesTest, ArrowsStepFromTheActiveCarAndWrapAtBothEnds)
{
    struct Case
    {
        const char* Name;
        std::size_t Count;
        std::optional<std::size_t> Active;
        int Direction;
        std::optional<std::size_t> Expected;
    };
    // Steps are positions in the list, not car ids. With three cars, next from 2 gives 3, which
    // wraps to 0, and previous from 0 gives -1, which must wrap to 2 although positions are
    // unsigned. Without an active car there is no position to start from, so the result is empty
    // in both directions.
    const std::vector<Case> cases{
        {"next from the first", 3, 0, 1, 1},
        {"next on the last wraps to the first", 3, 2, 1, 0},
        {"previous on the first wraps to the last", 3, 0, -1, 2},
        {"previous from the middle", 3, 1, -1, 0},
        {"one car steps to itself", 1, 0, 1, 0},
        {"no active car", 3, std::nullopt, 1, std::nullopt},
        {"no active car, previous", 3, std::nullopt, -1, std::nullopt},
        {"no car", 0, std::nullopt, -1, std::nullopt},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.Name);
        Vehicles cars;
        // An empty optional equals no index, so the cases without an active car build every car
        // inactive.
        for (std::size_t index = 0; index < c.Count; ++index)
            cars.push_back(Car(static_cast<std::uint32_t>(index + 1), {}, c.Active == index));
        EXPECT_EQ(GarageRules::Step(cars, c.Direction), c.Expected);
    }
}

TEST(GarageRulesTest, CarsSortByIdAndACarMissingFromTheCapturedListComesFromTheFreshOne)
{
    // The null row is dropped, which is why four entries give three cars.
    const Vehicles sorted = GarageRules::Sorted({Car(9, {}), Car(3, {}), nullptr, Car(5, {})});
    ASSERT_EQ(sorted.size(), 3u);
    EXPECT_EQ(sorted[0]->id, 3u);
    EXPECT_EQ(sorted[2]->id, 9u);
    // These are new objects with ids also found in `sorted`, so the pointer comparisons below show
    // which list a car came from: the captured one wins for id 5, and the fresh one is used only
    // when the captured one lacks the id.
    const Vehicles captured{Car(3, {}), Car(5, {})};
    EXPECT_EQ(GarageRules::SameCar(5, captured, sorted), captured[1]);
    EXPECT_EQ(GarageRules::SameCar(9, captured, sorted), sorted[2]) << "a car that arrived later";
    EXPECT_EQ(GarageRules::SameCar(4, captured, sorted), nullptr);
}

TEST(GarageRulesTest, ThePaintTakesSevenColoursInOrderAndAMissingItemPaintsTheDefault)
{
    using vexa::platform::Color;
    const auto& one = *Catalogue()[0];
    const auto& two = *Catalogue()[1];
    // The same item is passed first and third, so this call alone cannot tell those two sources
    // apart; the call with only the first item does.
    const std::array<Color, 7> painted = GarageRules::PaintColors(&one, &two, &one);
    const std::array<Color, 7> expected{one.BaseColor(),   one.LayerColor(), two.BaseColor(),
                                        two.LayerColor(),  one.TireColor(),  two.CockpitColor(),
                                        one.PatternColor()};
    EXPECT_EQ(painted, expected);
    const std::array<Color, 7> bare = GarageRules::PaintColors(&one, nullptr, nullptr);
    // With only the first item given, positions 0, 1 and 4 still come from it. Positions 2, 3 and
    // 5 belong to the second item and 6 to the third, so these fall back to the default.
    for (std::size_t index : {2u, 3u, 5u, 6u}) EXPECT_EQ(bare[index], GarageRules::DefaultColor) << index;
    EXPECT_EQ(bare[4], one.TireColor());
    // An item without data paints clear rather than reading past its list.
    const std::array<Color, 7> empty = GarageRules::PaintColors(Catalogue()[2].get(), nullptr, nullptr);
    // An item that is present but has no data gives clear, which is a different result from the
    // default colour of a missing item.
    EXPECT_EQ(empty[0], Color::Clear());
    // Item 23 has an empty data list, so its first entry is an empty string, the same as for no
    // item at all.
    EXPECT_EQ(GarageRules::FirstData(Catalogue()[5].get()), "");
    EXPECT_EQ(GarageRules::FirstData(nullptr), "");
}

TEST(GarageRulesTest, TheChooserListsTheSlotsTypePatternsOfTheCarsModelOnlyAndPreselectsTheApplied)
{
    auto carCard = std::make_shared<CollectionCardEntity>();
    // The row id 5 and the model id 1 differ on purpose: patterns are matched on `car_id`, so 21
    // and 23 are listed and 22, of model 2, is not.
    carCard->v_car.Edit().id = 5;
    carCard->v_car.Edit().car_id = 1;
    struct Case
    {
        const char* Name;
        std::int32_t CustomType;
        const CollectionCardEntity* Card;
        std::vector<std::uint32_t> Items;
        std::uint32_t Selected;
        std::string CType;
    };
    // The custom type is the slot index, and all three colour slots share one type. The
    // preselected id is read from the car and not from the list, so 21 stays selected even when no
    // card is given and no pattern is listed. Types outside the slots give an empty choice.
    const std::vector<Case> cases{
        {"colour 2", 1, carCard.get(), {11, 12, 13}, 12, "color"},
        {"patterns of model 1", 3, carCard.get(), {21, 23}, 21, "pattern"},
        {"patterns without the car's card", 3, nullptr, {}, 21, "pattern"},
        {"trail", 4, carCard.get(), {31}, 31, "trail"},
        {"horn", 5, carCard.get(), {41}, 0, "signal_horn"},
        {"another type", 6, carCard.get(), {}, 0, ""},
        {"a negative type", -1, carCard.get(), {}, 0, ""},
    };
    // The horn slot is 0, so the horn case lists item 41 with nothing preselected.
    const auto car = Car(1, {11, 12, 13, 21, 31, 0});
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.Name);
        const auto choice =
            CarCustomizationChooserMediator::ChoiceFor(*car, c.CustomType, Catalogue(), c.Card);
        std::vector<std::uint32_t> items;
        for (const auto& item : choice.Items) items.push_back(item->id);
        EXPECT_EQ(items, c.Items);
        EXPECT_EQ(choice.SelectedId, c.Selected);
        EXPECT_EQ(choice.CType, c.CType);
    }
}

TEST(GarageRulesTest, TheChooserGrowsARowPerSevenColoursOrFiveOtherItems)
{
    struct Case
    {
        std::size_t Count;
        bool IsColor;
        float Height;
    };
    // An empty chooser is 360 high; a started row adds 118 for colours and 182 for other items. So
    // 15 colours need three rows, 360 + 3 * 118 = 714, and 6 other items need two, 360 + 2 * 182 =
    // 724. The full rows of 7, 14 and 5 guard against rounding up one row too many.
    for (const Case& c : std::vector<Case>{{14, true, 596.0f},
                                           {6, false, 724.0f},
                                           {0, true, 360.0f},
                                           {0, false, 360.0f},
                                           {7, true, 478.0f},
                                           {15, true, 714.0f},
                                           {5, false, 542.0f}})
    {
        SCOPED_TRACE(std::to_string(c.Count) + (c.IsColor ? " colours" : " others"));
        EXPECT_FLOAT_EQ(CarCustomizationChooserPopup::Height(c.Count, c.IsColor), c.Height);
    }
}

// Start answers whether the caller may send now; false means the car was kept instead. Finish ends
// the wait and hands back the next kept car, or null.
TEST(VehicleSavesTest, ASaveAskedForWhileOneWaitsIsKeptTheLatestOfEachCarGoingOut)
{
    VehicleSaves saves;
    const auto first = Car(1, {11});
    EXPECT_TRUE(saves.Start(first));
    EXPECT_FALSE(saves.Start(Car(1, {12})));
    const auto third = Car(1, {13});
    // Takes the place of the save kept for car 1 a moment ago, so car 1 still holds a single
    // entry.
    EXPECT_FALSE(saves.Start(third));
    const auto other = Car(2, {11});
    EXPECT_FALSE(saves.Start(other));
    EXPECT_EQ(saves.Kept(), 2u) << "one per car";
    // The latest of car 1 goes out when the first answers, then car 2's.
    EXPECT_EQ(saves.Finish(), third);
    // Finish does not start the car it returns. The caller has to Start it again, and a true here
    // shows that the wait had ended in between.
    EXPECT_TRUE(saves.Start(third));
    EXPECT_EQ(saves.Finish(), other);
    EXPECT_TRUE(saves.Start(other));
    // With nothing kept, Finish returns null and leaves no save waiting, so the next Start would
    // go out at once.
    EXPECT_EQ(saves.Finish(), nullptr);
    EXPECT_FALSE(saves.IsWaiting());
}

}  // namespace
}  // namespace vexa::game::home::garage
