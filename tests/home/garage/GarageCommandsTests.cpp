// The garage's server commands in the real Home context: what each sends, in which order, the saves kept
// while one waits, purchases side by side, and the car card level-up with its overlay.

#include "home/garage/GarageTestContext.h"

#include "data/MainValueObjects.h"
#include "home/shell/HomeSignals.h"

#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <string>

namespace vexa::game::home::testing
{
namespace
{
// Drives the garage's commands by dispatching Home signals and reads the outcome from the calls
// the fixture's remote records. A call stays unanswered until a test completes or fails it by its
// index, which lets the tests hold one command open while they dispatch the next. Purchases are
// also followed through the success signal, counted in `bought`.
class GarageCommandsTest : public GarageFixture
{
protected:
    void SetUp() override
    {
        // A fatal failure inside StartGarage returns only from that function; the macro makes
        // SetUp stop too, before it listens on a context that did not start.
        ASSERT_NO_FATAL_FAILURE(StartGarage());
        connections.push_back(
            HomeSignal<shell::BoughtCustomizationSignal>()->AddListener([this] { ++bought; }));
    }
    // Everything but the pattern is fixed, so the pattern alone tells which of several saves went
    // out.
    static std::shared_ptr<VehicleEntity> Vehicle(std::uint32_t id, std::uint32_t pattern)
    {
        auto vehicle = std::make_shared<VehicleEntity>();
        vehicle->id = id;
        vehicle->customization_id_color_1 = 11;
        vehicle->customization_id_color_2 = 12;
        vehicle->customization_id_color_3 = 13;
        vehicle->customization_id_pattern = pattern;
        vehicle->customization_id_trail = 31;
        vehicle->customization_id_signal_horn = 41;
        return vehicle;
    }
    // Mirrors the ids set in Vehicle; a change to one needs the same change in the other.
    static CallParameters Saved(std::uint32_t id, std::uint32_t pattern)
    {
        return CallParameters{{"vehicle_id", id},    {"color_1_id", 11},      {"color_2_id", 12},
                              {"color_3_id", 13},    {"pattern_id", pattern}, {"trail_id", 31},
                              {"signal_horn_id", 41}};
    }
    std::size_t CallsTo(std::string_view path) const
    {
        std::size_t count = 0;
        for (const auto& call : remote->Calls) count += call.Path == path ? 1 : 0;
        return count;
    }

    int bought = 0;
};

TEST_F(GarageCommandsTest, ASaveAskedForWhileOneWaitsGoesOutWhenItAnswers)
{
    auto save = HomeSignal<shell::UpdateCarSignal>();
    save->Dispatch(Vehicle(5, 21));
    save->Dispatch(Vehicle(5, 22));
    // This one replaces pattern 22 as the kept save, so 22 is never sent.
    save->Dispatch(Vehicle(5, 23));
    ASSERT_EQ(remote->Calls.size(), 1u) << "one save at a time";
    EXPECT_EQ(remote->Calls[0].Path, "/garage/updateVehicle");
    EXPECT_EQ(remote->Calls[0].Parameters, Saved(5, 21)) << "the seven ids, in the server's order";
    remote->Complete(0);
    ASSERT_EQ(remote->Calls.size(), 2u) << "the latest kept save follows the answer";
    EXPECT_EQ(remote->Calls[1].Parameters, Saved(5, 23));
    // A refusal counts as an answer too: it ends the wait.
    remote->Fail(1);
    EXPECT_EQ(remote->Calls.size(), 2u) << "nothing more was kept";
    save->Dispatch(Vehicle(5, 0));
    ASSERT_EQ(remote->Calls.size(), 3u) << "a refused save frees the way for the next";
    EXPECT_EQ(remote->Calls[2].Parameters, Saved(5, 0));
}

TEST_F(GarageCommandsTest, PurchasesGoOutSideBySideAndEachSuccessIsAnnounced)
{
    auto buy = HomeSignal<shell::BuyCustomizationSignal>();
    for (std::uint32_t id : {12u, 22u, 32u})
    {
        auto item = std::make_shared<CustomizationEntity>();
        item->id = id;
        buy->Dispatch(item);
    }
    ASSERT_EQ(CallsTo("/garage/purchaseCustomization"), 3u) << "purchases are not exclusive";
    EXPECT_EQ(remote->Calls[1].Parameters, (CallParameters{{"customization_id", 22}}));
    // The answers come out of order, 1 before 0, and the third is a refusal, so `bought` must end
    // at 2.
    remote->Complete(1);
    remote->Complete(0);
    remote->Fail(2);
    EXPECT_EQ(bought, 2) << "once per success, none for a refusal";
}

TEST_F(GarageCommandsTest, ACarCardLevelUpSendsTheCompensateFlagAndShowsTheCarOverlayWithTheRowBefore)
{
    auto card = AddCarCard({.Id = 51, .Type = "component", .Name = "engine5", .Level = 4});
    auto levelUp = HomeSignal<shell::LevelUpCarCardSignal>();
    // The unknown card must not leave the command waiting either, or the level-up of card 51 below
    // would not go out.
    levelUp->Dispatch(99, true);
    EXPECT_TRUE(remote->Calls.empty()) << "a card the account does not hold";
    levelUp->Dispatch(51, true);
    levelUp->Dispatch(51, false);
    ASSERT_EQ(remote->Calls.size(), 1u) << "level-ups go one at a time";
    EXPECT_EQ(remote->Calls[0].Path, "/cardDeck/levelUpCard");
    // Comparing the dumped text tells `true` from 1, which a looser check could miss.
    EXPECT_EQ(remote->Calls[0].Parameters.dump(), R"({"collection_card_id":51,"compensate":true})")
        << "compensate is a boolean";
    // The level 5 row has to be stored before the answer: the analytics event reports level 5,
    // while the overlay must still get the level 4 object held in `card`.
    AddCarCard({.Id = 51, .Type = "component", .Name = "engine5", .Level = 5});
    remote->Complete(0);
    EXPECT_EQ(Journal::Count("overlay Show 65 hiding"), 1);
    // The pointer form of any_cast gives null for another payload type instead of throwing, so the
    // assertion below catches a changed type.
    const auto* kept = std::any_cast<std::shared_ptr<CollectionCardEntity>>(
        &Home().Get<LoadModalVo>("CarCollectionCardLevelUpOverlay")->Data);
    ASSERT_NE(kept, nullptr);
    // Compares shared pointers, so an equal copy of the old row would not pass.
    EXPECT_EQ(*kept, card) << "the overlay counts from the row before the level-up";
    ASSERT_FALSE(analytics->Events().empty());
    EXPECT_EQ(analytics->Events().back().Name, "card_upgrade");
    EXPECT_EQ(analytics->Events().back().Parameters, (nlohmann::json{{"name", "engine5"}, {"level", 5}}));
}

}  // namespace
}  // namespace vexa::game::home::testing
