// The rules of the collection taken out of their views: the list's groups and layout, the deck's average
// cost, the perk slots, the level-up decision and its prices, the locked tiles' titles, the tiles' cost,
// the coalesced deck requests and the deck save's keys.

#include "home/garage/GarageTestContext.h"

#include "framework/localisation/Translator.h"
#include "home/garage/CardAssets.h"
#include "home/garage/CardStatText.h"
#include "home/garage/CoalescedRequests.h"
#include "home/garage/CollectionGroups.h"
#include "home/garage/CollectionLayout.h"
#include "home/garage/DeckAverageCost.h"
#include "home/garage/LevelUpDecision.h"
#include "home/garage/LockedCollectionCardItem.h"
#include "home/garage/PerkSlots.h"
#include "home/garage/PowerUpCollectionCardItem.h"
#include "home/garage/PowerUpCollectionPageMediator.h"
#include "home/garage/SaveCardDeckCommand.h"
#include "home/shop/AntimatterPrice.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace vexa::game::home::testing
{
namespace
{
using garage::CollectionLayout;
using vexa::platform::Vector2;

// Checks the collection's rules by calling them directly with hand-made cards, configs and lists,
// without a scene or a remote. Many cases are rows of inputs beside the expected results, placed
// close to a limit so that neighbours differ by one copy, one credit or one second. The state the
// tests share is the static Translator: the constructor loads its texts and the destructor resets
// it, whichever way a test ends.
class CollectionRulesTest : public ::testing::Test
{
protected:
    CollectionRulesTest() { UseShippedTexts(); }
    ~CollectionRulesTest() override { Translator::ResetForTests(); }
};

std::vector<std::uint32_t> CardIds(const garage::CollectionGroups::Cards& cards)
{
    std::vector<std::uint32_t> ids;
    for (const auto& card : cards) ids.push_back(card->id);
    return ids;
}

TEST_F(CollectionRulesTest, TheCardsSplitIntoFourGroupsInTheirSortedOrder)
{
    // The publish date is looked at first: 6 is found and 7 is in the deck, yet both wait to be
    // published. Level 0 comes next and is split by reward level, where an equal level counts as
    // reached. Only a found card in the deck is left out, so 1 is in no group while 5 is still
    // listed as locked.
    const garage::CollectionGroups::Cards cards{
        MakeCard({.Id = 1, .Level = 2}),                                          // in the deck
        MakeCard({.Id = 2, .Level = 1}),                                          // available
        MakeCard({.Id = 3, .Level = 0, .RewardLevel = 1}),                        // to be found
        MakeCard({.Id = 4, .Level = 0, .RewardLevel = 5}),                        // locked
        MakeCard({.Id = 5, .Level = 0, .RewardLevel = 5}),                        // locked, in the deck
        MakeCard({.Id = 6, .Level = 3, .PublishStamp = "2099-01-01T00:00:00Z"}),  // to be published, found
        MakeCard(
            {.Id = 7, .Level = 0, .PublishStamp = "2099-01-01T00:00:00Z"}),  // to be published, in the deck
        MakeCard({.Id = 8, .Level = 4}),                                     // available
        MakeCard({.Id = 9, .Level = 0, .RewardLevel = 2}),  // to be found at the reward level itself
    };
    const auto groups = garage::CollectionGroups::Split(cards, {1, 5, 7}, 2);
    EXPECT_EQ(CardIds(groups.Available), (std::vector<std::uint32_t>{2, 8}));
    EXPECT_EQ(CardIds(groups.ToBeFound), (std::vector<std::uint32_t>{3, 9}));
    EXPECT_EQ(CardIds(groups.ToBeUnlocked), (std::vector<std::uint32_t>{4, 5}));
    EXPECT_EQ(CardIds(groups.ToBePublished), (std::vector<std::uint32_t>{6, 7}));
    const auto none = garage::CollectionGroups::Split({}, {1}, 2);
    EXPECT_TRUE(none.Available.empty() && none.ToBeFound.empty() && none.ToBeUnlocked.empty() &&
                none.ToBePublished.empty())
        << "a page without cards of its type shows empty groups";
}

TEST_F(CollectionRulesTest, TheListLaysOutRowsOfFourBelowTheirLabels)
{
    const Vector2 tile{200.0f, 260.0f};
    const float width = 848.0f;
    // Positions are measured from the middle of the list: -848 / 2 + 200 / 2 = -324 is the centre
    // of the first column.
    const float left = -width / 2.0f + tile.x / 2.0f;
    const auto group = [&](std::size_t count) { return CollectionLayout::Group{count, tile, 60.0f}; };

    // Nine available cards: rows of 4, 4 and 1, each row's first tile half a tile right of the left edge.
    auto nine = CollectionLayout::Lay({group(9), group(2), group(0), group(0)}, width);
    ASSERT_EQ(nine.Tiles[0].size(), 9u);
    const std::vector<Vector2> firsts{nine.Tiles[0][0], nine.Tiles[0][4], nine.Tiles[0][8]};
    // A row steps down by 276, the tile's 260 and a gap of 16; a column steps by 216, which is 200
    // and 16.
    EXPECT_EQ(firsts, (std::vector<Vector2>{{left, 0.0f}, {left, -276.0f}, {left, -552.0f}}));
    EXPECT_EQ(nine.Tiles[0][3], (Vector2{left + 3.0f * 216.0f, 0.0f}));
    ASSERT_TRUE(nine.LabelY[1].has_value());
    EXPECT_EQ(*nine.LabelY[1], -552.0f - 260.0f - 68.0f) << "68 below the last row";
    // With the label at -880 the tiles below it start at -1024: the 60 given with the group and 84
    // more.
    EXPECT_EQ(nine.Tiles[1][0].y, *nine.LabelY[1] - 60.0f - 84.0f);
    EXPECT_FALSE(nine.LabelY[2].has_value()) << "an empty group has no label";
    EXPECT_EQ(nine.ListHeight, -(nine.Tiles[1][0].y - 260.0f)) << "no gap after the last row";

    struct Case
    {
        const char* name;
        std::array<std::size_t, 4> counts;
        std::optional<float> firstLabel;
        float height;
    };
    // Without tiles above, the first label sits 40 from the top instead of 68 below a row. From a
    // label to its tiles it is 144, which is 60 + 84. A single labelled group thus ends at 40 +
    // 144 + 260 = 444, and two groups end at 260 + 68 + 144 + 260 = 732.
    const std::vector<Case> cases{
        {"no available card", {0, 1, 0, 0}, -40.0f, 40.0f + 144.0f + 260.0f},
        {"only available cards", {4, 0, 0, 0}, std::nullopt, 260.0f},
        {"no card at all", {0, 0, 0, 0}, std::nullopt, 0.0f},
        {"a gap only between groups", {1, 0, 0, 1}, std::nullopt, 260.0f + 68.0f + 144.0f + 260.0f},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        const auto result = CollectionLayout::Lay(
            {group(c.counts[0]), group(c.counts[1]), group(c.counts[2]), group(c.counts[3])}, width);
        EXPECT_EQ(result.LabelY[1], c.firstLabel);
        EXPECT_EQ(result.ListHeight, c.height);
    }
    EXPECT_EQ(CollectionLayout::BottomPadding, 462.0f);
}

TEST_F(CollectionRulesTest, TheAverageCostCountsTheMirrorAsOneAboveTheOthers)
{
    // The mirror counts as the others' average plus one: 2 and 4 average 3, the mirror adds 4, and
    // 10 / 3 gives 3.3. Halves round to the even digit, so 13 / 4 = 3.25 is written 3.2 and 15 / 4
    // = 3.75 is written 3.8. A whole result has no decimals, and a mirror with no others gives 0.
    const std::vector<std::tuple<std::vector<int>, bool, std::string>> cases{
        {{2, 3, 4, 5}, false, "3.5"},
        {{2, 4}, true, "3.3"},
        {{2, 3, 4, 4}, false, "3.2"},
        {{3, 4, 4, 4}, false, "3.8"},
        {{3, 3}, false, "3"},
        {{}, true, "0"},
        {{}, false, "0"},
    };
    for (const auto& [costs, mirror, text] : cases)
    {
        SCOPED_TRACE(::testing::PrintToString(costs) + (mirror ? " and mirror" : ""));
        EXPECT_EQ(garage::DeckAverageCost::Text(costs, mirror), text);
    }
}

TEST_F(CollectionRulesTest, ThePowerUpTileShowsItsCost)
{
    EXPECT_EQ(garage::PowerUpCollectionCardItem::CostText(0, false), "?");
    EXPECT_EQ(garage::PowerUpCollectionCardItem::CostText(3, true), "3+");
    EXPECT_EQ(garage::PowerUpCollectionCardItem::CostText(0, true), "?+");
    EXPECT_EQ(garage::PowerUpCollectionCardItem::CostText(5, false), "5");
}

TEST_F(CollectionRulesTest, PerkSlotLevelsAreTheFirstLevelsReachingEachCount)
{
    // The index is the player level and the value the slots open at it. Counts 0, 1, 2 and 3 are
    // first met at 0, 2, 4 and 5.
    EXPECT_EQ(garage::PerkSlots::LevelsForSlots({0, 0, 1, 1, 2, 3}), (std::vector<std::int32_t>{0, 2, 4, 5}));
    // The place in the result is the slot count, so going on past the missing 1 would put the
    // level of 2 slots in its place.
    EXPECT_EQ(garage::PerkSlots::LevelsForSlots({0, 2, 2, 3}), (std::vector<std::int32_t>{0}))
        << "a skipped count ends the list";
    EXPECT_TRUE(garage::PerkSlots::LevelsForSlots({}).empty());

    const std::vector<std::int32_t> levels{0, 2, 4, 5};
    const std::vector<std::int32_t> prices{0, 0, 100, 250};
    struct Case
    {
        std::size_t slot;
        std::int32_t unlocked;
        bool open;
        bool buyable;
        std::optional<std::int32_t> level;
        std::optional<std::int32_t> price;
    };
    // Slots count from zero, while entry 0 of both lists stands for no slot at all: slot 1 reads
    // entry 2, level 4 and price 100. A slot below the number unlocked is open, and the one equal
    // to it is for sale. Slot 2 has a price of 250 but must wait until slot 1 is bought.
    const std::vector<Case> cases{
        {0, 1, true, false, 2, 0},
        {1, 1, false, true, 4, 100},
        {2, 1, false, false, 5, 250},
        // No fourth entry in either list: locked, without level or price, not for sale.
        {3, 3, false, false, std::nullopt, std::nullopt},
        {3, 4, true, false, std::nullopt, std::nullopt},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE("slot " + std::to_string(c.slot) + " of " + std::to_string(c.unlocked) + " open");
        const auto slot = garage::PerkSlots::SlotAt(c.slot, c.unlocked, levels, prices);
        EXPECT_EQ(slot.IsUnlocked, c.open);
        EXPECT_EQ(slot.CanUnlock, c.buyable);
        EXPECT_EQ(slot.PlayerLevel, c.level);
        EXPECT_EQ(slot.UnlockCosts, c.price);
    }
}

TEST_F(CollectionRulesTest, TheLevelUpDecisionFollowsCopiesCreditsAndCompensation)
{
    using Step = garage::LevelUpDecision::Step;
    struct Case
    {
        const char* name;
        std::int32_t amount;
        std::int32_t cost;
        std::int32_t soft;
        bool compensation;
        float ratio;
        Step step;
        std::int32_t missing;
    };
    // Copies are judged before credits: at 9 of 10, compensation alone decides between buying and
    // nothing. From 10 on the credits decide: 100 for a cost of 100 is enough, and 101 leaves 1 to
    // pay. A ratio of zero or less cannot turn the shortfall into a price, so nothing is offered,
    // yet the missing 100 are still reported.
    const std::vector<Case> cases{
        {"copies missing, no compensation", 9, 50, 100, false, 10.0f, Step::Nothing, 0},
        {"copies missing, compensation", 9, 50, 100, true, 10.0f, Step::BuyLevelUp, 0},
        {"copies equal, credits enough", 10, 50, 100, false, 10.0f, Step::LevelUpNow, 0},
        {"credits equal", 10, 100, 100, false, 10.0f, Step::LevelUpNow, 0},
        {"one credit short", 12, 101, 100, false, 10.0f, Step::PayMissingCredits, 1},
        {"short at ratio 0: no payment", 10, 200, 100, true, 0.0f, Step::Nothing, 100},
        {"short at a negative ratio", 10, 200, 100, true, -5.0f, Step::Nothing, 100},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        const auto card = MakeCard({.Id = 1, .Amount = c.amount, .UpgradeAmount = 10, .UpgradeCost = c.cost});
        BankEntity bank;
        bank.soft = c.soft;
        GeneralConfigEntity config;
        config.card_compensation_config->active = c.compensation;
        config.soft_per_hard_exchange_ratio = c.ratio;
        const auto decision = garage::LevelUpDecision::Decide(*card, &bank, &config);
        EXPECT_EQ(decision.Choice, c.step);
        EXPECT_EQ(decision.MissingCredits, c.missing);
    }
    EXPECT_EQ(shop::AntimatterPrice::ForCredits(1, 10.0f), 1) << "ceil(1 / 10)";
    EXPECT_EQ(shop::AntimatterPrice::ForCredits(250, 100.0f), 3);
    EXPECT_EQ(shop::AntimatterPrice::ForCredits(200, 100.0f), 2);
    EXPECT_EQ(shop::AntimatterPrice::ForCredits(200, 0.0f), std::nullopt);
}

TEST_F(CollectionRulesTest, TheBuyLevelUpPriceAddsTheCopiesAndTheMissingCredits)
{
    GeneralConfigEntity config;
    // One price for each rarity, in rising order: common 2, rare 5, epic 10, legendary 25.
    config.card_compensation_config->prices = {2, 5, 10, 25};
    config.card_compensation_config->min_price_card_compensation_unlock = 40;
    config.soft_per_hard_exchange_ratio = 10.0f;
    struct Case
    {
        const char* name;
        std::string rarity;
        std::int32_t level;
        std::int32_t amount;
        std::int32_t soft;
        float cards;
        float credits;
        float total;
    };
    // Three missing rare copies cost 3 * 5 = 15, and 200 - 100 = 100 missing credits at ratio 10
    // add 10. A card at level 0 pays at least the minimum: ten common copies come to 20 and are
    // raised to 40, while ten legendary ones stay at 250.
    const std::vector<Case> cases{
        {"rare, 3 missing", "rare", 2, 7, 500, 15.0f, 0.0f, 15.0f},
        {"rare, 3 missing, 100 credits missing", "rare", 2, 7, 100, 15.0f, 10.0f, 25.0f},
        {"not found: the unlock minimum", "common", 0, 0, 500, 40.0f, 0.0f, 40.0f},
        {"not found above the minimum", "legendary", 0, 0, 500, 250.0f, 0.0f, 250.0f},
        {"an unknown rarity prices nothing", "mythic", 2, 7, 500, 0.0f, 0.0f, 0.0f},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        const auto card = MakeCard({.Id = 1,
                                    .Level = c.level,
                                    .Amount = c.amount,
                                    .UpgradeAmount = 10,
                                    .UpgradeCost = 200,
                                    .Rarity = c.rarity});
        const auto price = garage::BuyLevelUpPrice::Of(*card, config, c.soft);
        EXPECT_EQ(price.MissingCards, c.cards);
        EXPECT_EQ(price.MissingCredits, c.credits);
        EXPECT_EQ(price.Total(), c.total);
        EXPECT_TRUE(price.Payable);
    }
    // Epic is the third rarity, so a list of two prices has no entry for it and the lookup must
    // not read past the end.
    config.card_compensation_config->prices = {2, 5};
    const auto epic = MakeCard({.Id = 1, .Amount = 7, .UpgradeAmount = 10, .Rarity = "epic"});
    EXPECT_EQ(garage::BuyLevelUpPrice::Of(*epic, config, 500).MissingCards, 0.0f)
        << "no price entry for the rarity reads as an unknown rarity";
    config.soft_per_hard_exchange_ratio = 0.0f;
    EXPECT_FALSE(garage::BuyLevelUpPrice::Of(*epic, config, 0).Payable) << "credits that no ratio prices";
}

TEST_F(CollectionRulesTest, ALockedTileSaysWhatIsMissing)
{
    // A fixed time keeps the day limits below exact; with the running clock, a stamp exactly 182
    // days ahead would be nearer by the time it is checked.
    const DateTime now = *DateTime::ParseIso8601("2030-03-01T12:00:00Z");
    const auto stamp = [&](std::int64_t seconds) {
        return (now + TimeSpan{seconds * TimeSpan::TicksPerSecond}).ToIso8601();
    };
    constexpr std::int64_t Day = 24 * 3600;
    const LanguageAsset& texts = Translator::GetTranslation();
    const std::string dated = texts.label_card_unlocks_on + "\n";
    struct Case
    {
        const char* name;
        CardSpec card;
        std::int32_t rewardLevel;
        std::string title;
    };
    // An unreached reward level names the level, and a reached one says not found. For a later
    // publish date the limit is 182 days, itself included: up to it the title gives the date, and
    // one second more changes it to coming soon.
    const std::vector<Case> cases{
        {"reward level 3 of 5",
         {.Level = 0, .RewardLevel = 5},
         3,
         Translator::Format(texts.label_card_unlocks_at, 5)},
        {"reward level 5 of 5", {.Level = 0, .RewardLevel = 5}, 5, texts.label_not_found},
        {"183 days ahead", {.Level = 0, .PublishStamp = stamp(183 * Day)}, 5, texts.label_coming_soon},
        {"182 days and a second",
         {.Level = 0, .PublishStamp = stamp(182 * Day + 1)},
         5,
         texts.label_coming_soon},
        {"exactly 182 days", {.Level = 0, .PublishStamp = stamp(182 * Day)}, 5, dated},
        {"181 days ahead", {.Level = 0, .PublishStamp = stamp(181 * Day)}, 5, dated},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        const auto card = MakeCard(c.card);
        const std::string title = garage::LockedCollectionCardItem::TitleOf(*card, c.rewardLevel, now);
        // Dated titles go on with the day after the line break, so the fixed part is compared
        // first and the day on its own below.
        EXPECT_EQ(title.substr(0, c.title.size()), c.title);
        if (c.title == dated)
        {
            EXPECT_EQ(title.substr(dated.size()),
                      garage::LockedCollectionCardItem::ShortDate(card->v_card->PublishStamp));
        }
    }
    // Half past midnight UTC is still 14 June in places west of it, so a conversion to local time
    // would show the wrong day there.
    const auto midnight = MakeCard({.Level = 0, .PublishStamp = "2030-06-15T00:30:00Z"});
    EXPECT_EQ(garage::LockedCollectionCardItem::ShortDate(midnight->v_card->PublishStamp), "6/15/30")
        << "the date of the UTC stamp, in the device's culture";
}

TEST_F(CollectionRulesTest, StatsAndTheirChangesAreWrittenOnce)
{
    EXPECT_EQ(garage::CardStatText::Value("+", 12.5f, "hp"), "+12.5<size=30> hp</size>");
    EXPECT_EQ(garage::CardStatText::Change(2.0f), "+2");
    EXPECT_EQ(garage::CardStatText::Change(-0.5f), "-0.5") << "a fall shows its sign and no plus";
    // A change of 0.01 is too small to write in either direction. The empty result lets a caller
    // leave the stat out instead of giving it a row.
    EXPECT_EQ(garage::CardStatText::Change(0.01f), std::nullopt);
    EXPECT_EQ(garage::CardStatText::Change(-0.01f), std::nullopt);
}

TEST_F(CollectionRulesTest, CardNamesFromTheServerAreOnlyKeysOfTheCatalogues)
{
    const auto card = MakeCard({.Id = 1, .Name = "../../etc/passwd"});
    const vexa::game::testing::ErrorLines errors;
    // The name is joined to a prefix as it stands, path parts and all. No text has such a key, so
    // the lookup answers with the Miss form instead of failing.
    EXPECT_EQ(garage::CardAssets::Name(*card), "Miss #label_power_up_../../etc/passwd");
    EXPECT_EQ(garage::CardAssets::Sprite(nullptr, card.get(), AssetSize::L, true), std::nullopt);
    EXPECT_EQ(garage::CardAssets::KeyOf(*card).IconName, "powerup_../../etc/passwd")
        << "handed to the asset manager as a manifest key, nothing else";
}

TEST_F(CollectionRulesTest, RequestsOfAKindGoOneAtATimeAndTheLatestAskedForIsSent)
{
    garage::CoalescedRequests<int, std::string> saves;
    // True means send now, and false means the request is held until the one in flight is
    // finished. Held requests are kept by key: the third takes the place of the second under key
    // 1, while key 2 waits beside it.
    EXPECT_TRUE(saves.Start(1, "first"));
    EXPECT_FALSE(saves.Start(1, "second")) << "held while the first waits";
    EXPECT_FALSE(saves.Start(1, "third"));
    EXPECT_FALSE(saves.Start(2, "other preset"));
    EXPECT_TRUE(saves.Holds(1));
    const auto next = saves.Finish();
    ASSERT_TRUE(next.has_value());
    EXPECT_EQ(*next, std::make_pair(1, std::string("third"))) << "the second is never sent";
    // Finish hands over the next request but does not start it; the caller has to pass it to Start
    // again, which marks it as in flight.
    EXPECT_TRUE(saves.Start(next->first, next->second));
    const auto after = saves.Finish();
    ASSERT_TRUE(after.has_value());
    EXPECT_EQ(after->second, "other preset") << "another preset's save is kept, not replaced";
    EXPECT_TRUE(saves.Start(after->first, after->second));
    EXPECT_EQ(saves.Finish(), std::nullopt);
    EXPECT_FALSE(saves.IsWaiting());
}

TEST_F(CollectionRulesTest, ASaveSendsThePresetAndTheIdsJoinedByCommas)
{
    // The ids keep the deck's order and are not sorted, because a card's place in the list is its
    // slot.
    EXPECT_EQ(garage::SaveCardDeckCommand::Parameters(2, {17, 4, 9}),
              (CallParameters{{"preset", 2}, {"collection_card_ids", "17,4,9"}}));
    EXPECT_EQ(garage::SaveCardDeckCommand::Parameters(1, {}),
              (CallParameters{{"preset", 1}, {"collection_card_ids", ""}}));
}

TEST_F(CollectionRulesTest, ThePowerUpPageSortsByCostRarityAndLevel)
{
    // The two cards are opposites: the cheap one leads by cost and rarity, the other by level, so
    // a comparison on the wrong key shows up.
    const auto cheap = MakeCard({.Id = 1, .Level = 1, .Rarity = "legendary", .Cost = 1});
    const auto dear = MakeCard({.Id = 2, .Level = 5, .Rarity = "common", .Cost = 6});
    // The list has the order in which the sort button goes round: cost, rarity, level.
    const auto comparisons = garage::PowerUpCollectionPageMediator::Comparisons();
    ASSERT_EQ(comparisons.size(), 3u);
    EXPECT_TRUE(comparisons[0](*cheap, *dear) && !comparisons[0](*dear, *cheap)) << "cost, lowest first";
    EXPECT_TRUE(comparisons[1](*cheap, *dear) && !comparisons[1](*dear, *cheap)) << "rarity, highest first";
    EXPECT_TRUE(comparisons[2](*dear, *cheap) && !comparisons[2](*cheap, *dear)) << "level, highest first";
    // A standard sort needs a strict order; a comparison that put a card before itself would break
    // it.
    EXPECT_FALSE(comparisons[0](*cheap, *cheap)) << "equal keys compare equal";
}

}  // namespace
}  // namespace vexa::game::home::testing
