// The level-up command in the real Home context: what it sends, the row it keeps for the overlay, and what
// it does with a card the account does not hold or a second level-up while one waits.

#include "home/garage/GarageTestContext.h"

#include "data/MainValueObjects.h"
#include "framework/Scenes.h"
#include "home/shell/HomeSignals.h"
#include "home/shell/HomeValueObjects.h"

#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <string>
#include <vector>

namespace vexa::game::home::testing
{
namespace
{
class LevelUpCardCommandTest : public GarageFixture
{
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(StartGarage());
        card = AddCard({.Id = 5, .Name = "missile", .Level = 3, .Amount = 12});
        remote->Calls.clear();
        Journal::Lines.clear();
    }
    void LevelUp(std::uint32_t id, bool compensate = false, bool missingCards = false)
    {
        HomeSignal<shell::LevelUpCardSignal>()->Dispatch(shell::LevelUpCardVo{id, compensate, missingCards});
    }

    std::shared_ptr<CollectionCardEntity> card;
};

TEST_F(LevelUpCardCommandTest, ASucceededLevelUpOpensTheOverlayWithTheRowAsItWasBefore)
{
    LevelUp(5, true, false);
    ASSERT_EQ(remote->Calls.size(), 1u);
    EXPECT_EQ(remote->Calls[0].Path, "/cardDeck/levelUpCard");
    EXPECT_EQ(remote->Calls[0].Parameters,
              (CallParameters{
                  {"collection_card_id", 5}, {"compensate", true}, {"compensate_missing_cards", false}}));
    // The reply's row replaces the stored one before the completion runs.
    AddCard({.Id = 5, .Name = "missile", .Level = 4, .Amount = 2});
    remote->Complete(0);
    EXPECT_EQ(Journal::Count("overlay Show 56 hiding"), 1);
    const auto* kept = std::any_cast<std::shared_ptr<CollectionCardEntity>>(
        &Home().Get<LoadModalVo>("CollectionCardLevelUpOverlay")->Data);
    ASSERT_NE(kept, nullptr);
    EXPECT_EQ(*kept, card) << "the overlay counts from the row before the level-up";
    ASSERT_FALSE(analytics->Events().empty());
    EXPECT_EQ(analytics->Events().back().Name, "card_upgrade");
    EXPECT_EQ(analytics->Events().back().Parameters, (nlohmann::json{{"name", "missile"}, {"level", 4}}));
}

TEST_F(LevelUpCardCommandTest, NothingIsSentForACardNotHeldNorWhileALevelUpWaits)
{
    LevelUp(99);
    EXPECT_TRUE(remote->Calls.empty()) << "a card the account does not hold";
    LevelUp(5);
    LevelUp(5, false, true);
    ASSERT_EQ(remote->Calls.size(), 1u) << "level-ups go one at a time";
    remote->Fail(0);
    EXPECT_EQ(Journal::Count("overlay Show 56 hiding"), 0) << "a refused level-up plays nothing";
    LevelUp(5);
    EXPECT_EQ(remote->Calls.size(), 2u) << "the next one goes once the first has answered";
}

}  // namespace
}  // namespace vexa::game::home::testing
