// The level-up overlays in the real Home context: the copies and stats they count, the speed-up tap and the
// reward-animation block they hold, whichever way they end.

#include "home/garage/GarageTestContext.h"

#include "data/MainValueObjects.h"
#include "framework/Scenes.h"
#include "home/garage/CarCollectionCardUpgradeOverlay.h"
#include "home/garage/CardStatRows.h"
#include "home/garage/CollectionCardUpgradeOverlay.h"
#include "platform/core/EngineTime.h"
#include "platform/ui/PointerEventData.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vexa::game::home::testing
{
namespace
{
using garage::CollectionCardUpgradeOverlay;
using vexa::platform::EngineTime;

// Plays the level-up overlays inside a loaded Home scene and checks what they show and leave
// behind. A test puts a card in the modal's data object, loads the overlay scene, advances engine
// time and then reads the texts, the stat rows and the block count. The time scale is static and
// the block count outlives an overlay, so both must be back at rest before another one opens.
// Tests that loop over cases therefore unload the scene in each pass.
class CardUpgradeOverlayTest : public GarageFixture
{
protected:
    void SetUp() override { ASSERT_NO_FATAL_FAILURE(StartGarage()); }
    void TearDown() override
    {
        // The scale is static, so a test that stops early while sped up would hand its factor of 2
        // to the next test.
        EngineTime::SetTimeScale(1.0f);
        GarageFixture::TearDown();
    }

    template <typename TOverlay>
    TOverlay* Open(std::int32_t sceneId, const char* descriptor, const CardSpec& spec)
    {
        Home().Get<LoadModalVo>(descriptor)->Data = MakeCard(spec);
        // Counts start at this opening. Without the reset, the second case that closes by a tap
        // would also count the close of the case before it and find 2 instead of 1.
        Journal::Lines.clear();
        return Load<TOverlay>(sceneId);
    }
    CollectionCardUpgradeOverlay* Open(const CardSpec& spec)
    {
        return Open<CollectionCardUpgradeOverlay>(Scenes::CollectionCardLevelUpOverlay,
                                                  "CollectionCardLevelUpOverlay", spec);
    }
    void Close(std::int32_t sceneId)
    {
        // Unloading is asynchronous; the frames let it finish before a test reads the block count
        // or loads the next overlay.
        engine.Scenes().UnloadSceneAsync(sceneId);
        engine.StepFrames(3);
    }
    static void Tap(garage::CardUpgradeOverlay& overlay)
    {
        vexa::platform::PointerEventData tap;
        // The handler is called directly, with no hit test. What it does depends on the sequence:
        // a running one is sped up, a finished one closes.
        overlay.OnPointerClick(tap);
    }
};

TEST_F(CardUpgradeOverlayTest, TheCopiesCountDownWhileTheLevelTicksUp)
{
    struct Case
    {
        const char* name;
        std::int32_t amount;
        std::string before;
        std::string after;
    };
    // The count ends at the copies minus the ten needed, but not below zero: 12 leaves 2, while 7
    // would give -3 and shows 0.
    const std::vector<Case> cases{
        {"more copies than needed", 12, "12/10", "2/10"},
        {"fewer copies, bought with antimatter", 7, "7/10", "0/10"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        auto* overlay = Open({.Id = 5, .Level = 2, .Amount = c.amount, .UpgradeAmount = 10});
        ASSERT_NE(overlay, nullptr);
        EXPECT_EQ(overlay->CardAmountText(), c.before);
        EXPECT_EQ(overlay->LevelText(), Translator::Format(Translator::GetTranslation().label_level, 2));
        engine.AdvanceSeconds(3.0);
        EXPECT_TRUE(overlay->IsComplete());
        EXPECT_EQ(overlay->CardAmountText(), c.after);
        EXPECT_EQ(overlay->LevelText(), Translator::Format(Translator::GetTranslation().label_level, 3));
        Close(Scenes::CollectionCardLevelUpOverlay);
    }
}

TEST_F(CardUpgradeOverlayTest, OnlyChangedStatsTakeARowAndBadOnesAreRed)
{
    // Damage changes by 2.5, duration by 0.005 and range by -0.5. The duration change is too small
    // to be written, so damage and range take rows 0 and 1 and row 2 stays unused.
    auto* overlay = Open({.Id = 5,
                          .Level = 2,
                          .Amount = 10,
                          .StatLabels = {"damage", "duration", "range"},
                          .StatValues = {10.0f, 3.0f, 5.0f},
                          .StatValuesNext = {12.5f, 3.005f, 4.5f},
                          .BadStats = {"range"}});
    ASSERT_NE(overlay, nullptr);
    garage::CardStatRows& rows = overlay->Rows();
    ASSERT_GE(rows.Count(), 3u);
    EXPECT_FALSE(rows.At(0).Value->Enabled()) << "a row shows when its turn comes";
    EXPECT_FALSE(rows.At(2).Label->Enabled()) << "rows after the last change are hidden from the start";
    // Rows count the changed stats, not the card's own: range is stat 2 but row 1. Its colours are
    // already set before any time is advanced.
    EXPECT_EQ(rows.At(1).Value->GetColor(), (vexa::platform::Color{1.0f, 0.0f, 0.0f, 1.0f}))
        << "the range, second changed stat";
    EXPECT_EQ(rows.At(1).Upgrade->GetColor(), (vexa::platform::Color{1.0f, 0.0f, 0.0f, 1.0f}));
    engine.AdvanceSeconds(5.0);
    ASSERT_TRUE(overlay->IsComplete());
    EXPECT_EQ(rows.At(0).Label->GetText(), Translator::GetTranslation("label_stat_damage"));
    EXPECT_EQ(rows.At(0).Value->GetText(), "12.5<size=30> </size>");
    EXPECT_EQ(rows.At(0).Upgrade->GetText(), "+2.5");
    EXPECT_EQ(rows.At(1).Label->GetText(), Translator::GetTranslation("label_stat_range"));
    EXPECT_EQ(rows.At(1).Upgrade->GetText(), "-0.5");
    EXPECT_FALSE(rows.At(2).Value->Enabled());
}

TEST_F(CardUpgradeOverlayTest, TheSpeedAndTheBlockComeBackHoweverTheOverlayEnds)
{
    struct Case
    {
        const char* name;
        bool tapEarly;
        double seconds;
        bool tapAfter;
        int overlayCloses;
    };
    const std::vector<Case> cases{
        {"played out and tapped", false, 5.0, true, 1},
        {"sped up, played out and tapped", true, 5.0, true, 1},
        {"sped up and taken down mid-way", true, 0.2, false, 0},
        {"played out and taken down untapped", false, 5.0, false, 0},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        auto* overlay = Open({.Id = 5,
                              .Level = 2,
                              .Amount = 10,
                              .StatLabels = {"damage"},
                              .StatValues = {1.0f},
                              .StatValuesNext = {2.0f}});
        ASSERT_NE(overlay, nullptr);
        EXPECT_EQ(animations->Blocks, 1) << "the reward animations wait";
        if (c.tapEarly)
        {
            Tap(*overlay);
            EXPECT_EQ(EngineTime::TimeScale(), 2.0f);
            EXPECT_EQ(Journal::Count("overlay Close"), 0) << "a tap while it plays does not close";
        }
        engine.AdvanceSeconds(c.seconds);
        if (c.tapAfter)
        {
            ASSERT_TRUE(overlay->IsComplete());
            // The scale is read before the closing tap, so it is the end of the sequence that
            // restores it and not the tap.
            EXPECT_EQ(EngineTime::TimeScale(), 1.0f) << "the end of the sequence";
            Tap(*overlay);
            EXPECT_EQ(animations->Blocks, 0) << "released by the closing tap";
        }
        // Counted before the unload below, so the number covers closes by tap alone.
        EXPECT_EQ(Journal::Count("overlay Close"), c.overlayCloses);
        // A tapped overlay has released its block already, and the unload must not release it
        // again, which would take the count to -1. An untapped one releases it here, and one
        // stopped while sped up also gives back the scale.
        Close(Scenes::CollectionCardLevelUpOverlay);
        EXPECT_EQ(animations->Blocks, 0) << "one release per block";
        EXPECT_EQ(EngineTime::TimeScale(), 1.0f);
    }
}

TEST_F(CardUpgradeOverlayTest, TheCarOverlayMatchesTheCarsStatsByLabel)
{
    // The car lists speed second and the card lists it first. Matching by position would show the
    // 40 of armor in the speed row.
    auto vehicle = std::make_shared<VehicleEntity>();
    vehicle->id = 1;
    vehicle->active = true;
    // Another order than the card's, and a stat the card does not change.
    vehicle->stats_labels = {"armor", "speed", "handling"};
    vehicle->stats_values = {40.0f, 120.0f, 7.0f};
    // The overlay is handed only the card, so the car's stats come from the account, where the row
    // must be stored before the overlay opens.
    account->AddOrUpdate(vehicle);
    auto* overlay = Open<garage::CarCollectionCardUpgradeOverlay>(Scenes::CarCollectionCardLevelUpOverlay,
                                                                  "CarCollectionCardLevelUpOverlay",
                                                                  {.Id = 9,
                                                                   .Type = "car",
                                                                   .Level = 2,
                                                                   .Amount = 10,
                                                                   .StatLabels = {"speed", "armor", "boost"},
                                                                   .StatValues = {10.0f, 3.0f, 1.0f},
                                                                   .StatValuesNext = {15.0f, 5.0f, 2.0f}});
    ASSERT_NE(overlay, nullptr);
    engine.AdvanceSeconds(6.0);
    ASSERT_TRUE(overlay->IsComplete());
    garage::CardStatRows& rows = overlay->Rows();
    ASSERT_GE(rows.Count(), 3u);
    EXPECT_EQ(rows.At(0).Label->GetText(), Translator::GetTranslation("label_stat_speed"));
    // The row shows the car's 120 with the card's change, 15 - 10 = 5, beside it; the card's own
    // values do not appear.
    EXPECT_EQ(rows.At(0).Value->GetText(), "120<size=30> </size>");
    EXPECT_EQ(rows.At(0).Upgrade->GetText(), "+5");
    EXPECT_EQ(rows.At(1).Label->GetText(), Translator::GetTranslation("label_stat_armor"));
    EXPECT_EQ(rows.At(1).Value->GetText(), "40<size=30> </size>");
    // Boost changes by 1 but matches no label of the car, and handling is not on the card, so
    // speed and armor are the only rows.
    EXPECT_FALSE(rows.At(2).Label->Enabled()) << "a stat the car does not have takes no row";
    Close(Scenes::CarCollectionCardLevelUpOverlay);
    EXPECT_EQ(animations->Blocks, 0);
}

}  // namespace
}  // namespace vexa::game::home::testing
