// The league summary: a row per league with threshold, rate and cards, scrolled to the player's league, the
// card popup, and one close.

#include "home/progression/LeagueTestContext.h"

#include "framework/Scenes.h"
#include "framework/widgets/ClickableImage.h"
#include "home/progression/LeagueProgressionPopup.h"
#include "home/progression/LeagueRules.h"
#include "home/progression/LeagueSummaryCardInfoPopupView.h"
#include "home/progression/LeagueSummaryOverlay.h"

#include <gtest/gtest.h>

namespace vexa::game::home::testing
{
namespace
{
using progression::LeagueRules;
using progression::LeagueSummaryCardInfoPopupView;
using progression::LeagueSummaryOverlay;

TEST(LeagueSummaryRulesTest, TheListScrollsOneRowPerLeagueAboveTheFirst)
{
    // The height of 1200 loses 240 for each league above the first: league 3 gives 1200 - 2 * 240
    // = 720. The row offset of -240.7 counts as 240, without its sign and fraction. League 0 is
    // not clamped and lands one row beyond, at 1440.
    const std::vector<std::tuple<int, float>> cases{{1, 1200.0f}, {0, 1440.0f}, {3, 720.0f}};
    for (const auto& [league, y] : cases)
    {
        SCOPED_TRACE(league);
        EXPECT_FLOAT_EQ(LeagueRules::SummaryScrollY(1200.0f, league, -240.7f), y);
    }
}

TEST(LeagueSummaryRulesTest, ThePopupKeysFollowTheCardType)
{
    using Keys = std::pair<std::string_view, std::string_view>;
    // The card's name is appended to these prefixes, as in label_power_up_missile. Power-ups leave
    // the pattern with text_descr_, so the second prefix can't be built from the type. A type
    // outside the four gets two empty prefixes.
    const std::vector<std::tuple<std::string, Keys>> cases{
        {"car", {"label_car_", "text_desc_car_"}},
        {"component", {"label_component_", "text_desc_component_"}},
        {"perk", {"label_perk_", "text_desc_perk_"}},
        {"power_up", {"label_power_up_", "text_descr_"}},
        {"horn", {"", ""}},
    };
    for (const auto& [type, keys] : cases)
    {
        SCOPED_TRACE(type);
        EXPECT_EQ(LeagueSummaryCardInfoPopupView::KeyPrefixes(type), keys);
    }
}

class LeagueSummaryTest : public LeagueFixture
{
protected:
    void SetUp() override
    {
        // League 4 gets four cards, of which three are listed because the engine is a component,
        // and league 2 gets one perk. The card counts 0, 1, 0, 3, 0 of the rows come from this
        // mix.
        LeagueConfig();
        LeagueCard(21, "power_up", 4, "missile");
        LeagueCard(22, "power_up", 4, "drone");
        LeagueCard(23, "car", 4, "speedy");
        LeagueCard(25, "component", 4, "engine");
        LeagueCard(26, "perk", 2, "armor");
        ASSERT_NO_FATAL_FAILURE(Start());
    }
    LeagueSummaryOverlay* Open()
    {
        ShowOverlay(Scenes::LeagueSummaryOverlay);
        return Find<LeagueSummaryOverlay>();
    }
};

TEST_F(LeagueSummaryTest, EveryLeagueHasARowWithItsThresholdRateAndCardsScrolledToThePlayersLeague)
{
    Player(4, 5, 1250);
    LeagueSummaryOverlay* overlay = Open();
    ASSERT_NE(overlay, nullptr);
    const auto& rows = overlay->Rows();
    ASSERT_EQ(rows.size(), 5u);
    // Row n reads index n of the config tables, and its rate is the table value times the
    // simulation factor of 2: row 3 shows 0.5 * 2 = 1, without decimals. Six thresholds make five
    // rows, so 2000 gets none.
    const std::vector<std::tuple<std::string, std::string, std::size_t>> expected{{"0+", "0.25/s", 0},
                                                                                  {"400+", "0.5/s", 1},
                                                                                  {"800+", "0.75/s", 0},
                                                                                  {"1200+", "1/s", 3},
                                                                                  {"1600+", "1.25/s", 0}};
    for (std::size_t index = 0; index < rows.size(); ++index)
    {
        SCOPED_TRACE(index);
        const auto& [trophies, rate, cards] = expected[index];
        EXPECT_EQ(rows[index]->Parts().TxtTrophies->GetText(), trophies);
        EXPECT_EQ(rows[index]->Parts().TxtEnergyValue->GetText(), rate);
        EXPECT_EQ(rows[index]->Parts().TxtLeague->GetText(),
                  Translator::GetTranslation("label_league_" + std::to_string(index + 1)));
        EXPECT_EQ(rows[index]->Cards().size(), cards) << "components are left out";
        EXPECT_EQ(rows[index]->Parts().SeperatorBottom->ActiveSelf(), index != 0);
    }
    EXPECT_FLOAT_EQ(overlay->Parts().Content->AnchoredPosition().y, 5 * 240.0f - 3 * 240.0f);
    EXPECT_EQ(animations->AllBlocks, 1);
}

TEST_F(LeagueSummaryTest, ACardTapExplainsTheCardAndThePopupKeepsItsFirstHeight)
{
    Player(4, 5, 1250);
    LeagueSummaryOverlay* overlay = Open();
    ASSERT_NE(overlay, nullptr);
    auto* popup = Find<LeagueSummaryCardInfoPopupView>();
    ASSERT_NE(popup, nullptr);
    EXPECT_FALSE(popup->IsShown());
    // Read before the first tap, while the popup still has its own height; the later height checks
    // measure against it.
    const float base = popup->Parts().PopupHeight->SizeDelta().y;
    const auto& cards = overlay->Rows()[3]->Cards();
    ASSERT_EQ(cards.size(), 3u);

    // The second tap comes while the popup is already shown. Its height has to be base plus one
    // text height again; adding to the current height would give base plus two.
    for (int tap = 0; tap < 2; ++tap)
    {
        SCOPED_TRACE(tap);
        Click(*cards[0]->Parts().ImgClick);
        EXPECT_TRUE(popup->IsShown());
        EXPECT_EQ(popup->Parts().TxtLabelCardName->GetText(),
                  Translator::GetTranslation("label_power_up_missile"));
        EXPECT_EQ(popup->Parts().TxtCardInfo->GetText(), Translator::GetTranslation("text_descr_missile"));
        EXPECT_FLOAT_EQ(popup->Parts().PopupHeight->SizeDelta().y,
                        base + popup->Parts().TxtCardInfo->PreferredHeight());
    }
    Click(*cards[2]->Parts().ImgClick);
    EXPECT_EQ(popup->Parts().TxtCardInfo->GetText(), Translator::GetTranslation("text_desc_car_speedy"));

    // A click on the popup itself hides it and puts the height back to base, ready for a text of
    // another length.
    Click(*popup);
    EXPECT_FALSE(popup->IsShown());
    EXPECT_FLOAT_EQ(popup->Parts().PopupHeight->SizeDelta().y, base);

    Tap(*overlay->Parts().BtnOk);
    Tap(*overlay->Parts().BtnOk);
    // Checked before a frame is stepped, so the block has to go back in the tap itself. If both
    // taps gave it back, the count would be -1.
    EXPECT_EQ(animations->AllBlocks, 0) << "given back once";
    engine.StepFrames(5);
    EXPECT_EQ(Find<LeagueSummaryOverlay>(), nullptr);
}

TEST_F(LeagueSummaryTest, OneLeagueOrNoneMakesNoRowsAndNoScroll)
{
    // A list of n thresholds makes n - 1 leagues, so a single 0 gives as few rows as an empty
    // list, and the scroll has to stay at 0.
    for (const std::vector<std::int32_t>& table : {std::vector<std::int32_t>{0}, std::vector<std::int32_t>{}})
    {
        SCOPED_TRACE(table.size());
        general->trophy_reward_levels = table;
        Player(1, 1, 0);
        LeagueSummaryOverlay* overlay = Open();
        ASSERT_NE(overlay, nullptr);
        EXPECT_TRUE(overlay->Rows().empty());
        EXPECT_FLOAT_EQ(overlay->Parts().Content->AnchoredPosition().y, 0.0f);
        // Closed within the pass, so that Find in the next one meets the new overlay and not this
        // one.
        Tap(*overlay->Parts().BtnOk);
        engine.StepFrames(5);
    }
}

TEST_F(LeagueSummaryTest, TheRoadButtonOpensTheLeagueRoadInTheSummarysPlace)
{
    Player(4, 5, 1250);
    LeagueSummaryOverlay* overlay = Open();
    ASSERT_NE(overlay, nullptr);
    EXPECT_EQ(overlay->Parts().TxtBtnRoad->GetText(), Translator::GetTranslation("label_league_road"));
    Tap(*overlay->Parts().BtnRoad);
    Tap(*overlay->Parts().BtnRoad);
    EXPECT_EQ(animations->AllBlocks, 0) << "given back once";
    engine.StepFrames(5);
    EXPECT_EQ(Find<LeagueSummaryOverlay>(), nullptr) << "a popup draws below every overlay";
    EXPECT_EQ(All<progression::LeagueProgressionPopup>().size(), 1u);
    ASSERT_NE(Find<progression::LeagueProgressionPopup>(), nullptr);
    EXPECT_EQ(Find<progression::LeagueProgressionPopup>()->Entries().size(), 5u);
}

TEST_F(LeagueSummaryTest, AHundredLeaguesAreListedAtMost)
{
    general->trophy_reward_levels.clear();
    // 150 thresholds make 149 leagues, more than MaxLeagueRows allows, so both the summary and the
    // road have to cut their lists.
    for (int league = 0; league < 150; ++league) general->trophy_reward_levels.push_back(league * 100);
    Player(120, 5, 12000);
    // Created before Open so that it catches the summary's warning; the road logs its own later,
    // which makes two.
    LogLines log;
    LeagueSummaryOverlay* overlay = Open();
    ASSERT_NE(overlay, nullptr);
    EXPECT_EQ(overlay->Rows().size(), static_cast<std::size_t>(LeagueRules::MaxLeagueRows));
    Tap(*overlay->Parts().BtnRoad);
    engine.StepFrames(3);
    auto* road = Find<progression::LeagueProgressionPopup>();
    ASSERT_NE(road, nullptr);
    EXPECT_EQ(road->Entries().size(), static_cast<std::size_t>(LeagueRules::MaxLeagueRows));
    EXPECT_EQ(log.Count(vexa::platform::LogLevel::Warning, "of 149 leagues"), 2u);
}

}  // namespace
}  // namespace vexa::game::home::testing
