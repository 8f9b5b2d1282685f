// The free and the lap-token toolboxes of the main screen: their countdowns, the lap tokens flying in and
// what a tap does.

#include "home/progression/ProgressionTestContext.h"

#include "home/progression/FreeToolboxWidget.h"
#include "home/progression/LapTokensToolboxWidget.h"
#include "home/progression/LapTokensToolboxWidgetMediator.h"
#include "home/shell/HomeSignals.h"
#include "platform/core/RectTransform.h"
#include "platform/core/Transform.h"
#include "platform/ui/TextAnchor.h"

#include <gtest/gtest.h>

namespace vexa::game::home::testing
{
namespace
{
using progression::FreeToolboxWidget;
using progression::LapTokensToolboxWidget;
using progression::LapTokensToolboxWidgetMediator;
using vexa::platform::TextAnchor;

// Opens the main screen on prepared rows, moves the test clock and reads the texts, bars and
// buttons of both toolbox widgets. The free widget starts from the account's free slot row, the
// lap-token widget from the actual and retained pair in the animations double, so both must be in
// place before Open(). Afterwards Send() announces a new row and Animate() a change from one row
// to another, both through the root context. Taps end in the journal or in a floating text.
// Closing the screen leaves the widget pointers stale, so tests look the widgets up again.
std::shared_ptr<ProgressionEntity> League(std::int32_t level)
{
    auto progression = std::make_shared<ProgressionEntity>();
    progression->id = 42;
    progression->reward_level = level;
    return progression;
}

class ToolboxWidgetsTest : public ProgressionFixture
{
protected:
    void SetUp() override
    {
        // The 10 is the number of tokens a full box needs, the second half of texts such as
        // "7/10".
        Config(6, 600, 10);
        tokens = TokenRow(7, "locked", -60);
        // The same row on both sides means there is no gain to fly in when the screen opens.
        animations->Pairs[UiAnimationTypes::TokenToolbox] = {tokens, tokens};
        // A league above 0 on both sides, as at league 0 the token widget holds its animation
        // back.
        SetLeagues(2, 2);
    }
    // The listener needs the Home context, which exists only after Start(), and has to be in place
    // before a tap. Tests compare the whole journal, so an unexpected line fails them too.
    void Open()
    {
        ASSERT_NO_FATAL_FAILURE(Start());
        HoldOpenings();
        connections.push_back(Home().Get<shell::OpenToolboxSignal>()->AddListener(
            [](std::uint32_t id, bool, std::int32_t) { Journal::Add("open " + std::to_string(id)); }));
        OpenMainScreen();
        free = Find<FreeToolboxWidget>();
        lapTokens = Find<LapTokensToolboxWidget>();
        ASSERT_NE(free, nullptr);
        ASSERT_NE(lapTokens, nullptr);
    }
    // Storing is separate from announcing: the row lands in the account at once under id 20, but
    // an open widget hears of it only through Send(). The time is in seconds from now, and zero or
    // less means due.
    std::shared_ptr<ToolboxSlotEntity> FreeRow(double dueIn)
    {
        auto row = Slot(20, "free", "locked", "silver", 1);
        row->UnlockedDateTime = In(dueIn);
        return row;
    }
    // The counter is the number of tokens collected. A positive time means the box still cools
    // down, a negative one that it is collecting again, unless the state is "unlocked".
    std::shared_ptr<ToolboxSlotEntity> TokenRow(std::int32_t counter, std::string state, double unlockedIn)
    {
        auto row = Slot(9, "token", std::move(state), "silver", 1);
        row->counter = counter;
        row->UnlockedDateTime = In(unlockedIn);
        return row;
    }
    // The actual league comes first in the pair, then the one last shown.
    void SetLeagues(std::int32_t actual, std::int32_t retained)
    {
        animations->Pairs[UiAnimationTypes::Progression] = {League(actual), League(retained)};
    }
    void Send(const std::shared_ptr<ToolboxSlotEntity>& row)
    {
        Root().Get<ToolboxSlotNotificationSignal>()->Dispatch(row);
    }
    // The difference between the two counters decides how many tokens fly: actual 7 and retained 4
    // give three.
    void Animate(const std::shared_ptr<ToolboxSlotEntity>& actual,
                 const std::shared_ptr<ToolboxSlotEntity>& retained)
    {
        Root().Get<UiAnimationSignal>()->Dispatch(UiAnimationTypes::TokenToolbox, actual, retained);
    }
    // Unloading is asynchronous, so frames must run before the widgets are gone. After that free
    // and lapTokens point at destroyed objects.
    void CloseMainScreen()
    {
        engine.Scenes().UnloadSceneAsync(Scenes::MainScreen);
        engine.StepFrames(2);
    }
    std::string FreeText() const { return free->Elements().TxtCountdown->GetText(); }
    std::string TokenText() const { return lapTokens->Elements().TxtProgress->GetText(); }
    // The bar is filled by scaling its image along x, from 0 for empty to 1 for full.
    float Bar() const
    {
        return lapTokens->Elements().ImgProgress->GetGameObject().GetTransform().LocalScale().x;
    }

    std::shared_ptr<ToolboxSlotEntity> tokens;
    // Borrowed from the loaded scene and valid only while that scene stays loaded.
    FreeToolboxWidget* free = nullptr;
    LapTokensToolboxWidget* lapTokens = nullptr;
};

TEST_F(ToolboxWidgetsTest, TheFreeBoxCountsDownLeftAlignedThenOffersToOpenWithoutANewRow)
{
    // Half a second for the screen to come up.
    FreeRow(2 * 3600 + 5 * 60 + 9.5);
    Open();
    // 7509.5 s are left at the start. Fractions are cut off, so anything from 7509 up to 7510
    // reads the same.
    EXPECT_EQ(FreeText(), "02:05:09");
    EXPECT_EQ(free->Elements().TxtCountdown->Alignment(), TextAnchor::MiddleLeft);
    EXPECT_EQ(free->Elements().TxtCountdown->GetRectTransform()->AnchoredPosition().x, 36.0f);
    EXPECT_TRUE(free->Elements().ImgTimer->Enabled());
    EXPECT_FALSE(free->Button().Interactable());
    EXPECT_EQ(free->Elements().TxtNextBoxLabel->GetText(), "FREE TOOLBOX");
    EXPECT_EQ(free->Elements().ImgIcon->GetSprite()->Name, "img_toolbox_silver");
    // Runs past the due time without sending a row, so the widget has to make the switch to "OPEN"
    // itself.
    Skip(2 * 3600 + 5 * 60 + 10);
    EXPECT_EQ(FreeText(), "OPEN");
    EXPECT_EQ(free->Elements().TxtCountdown->Alignment(), TextAnchor::MiddleCenter);
    EXPECT_EQ(free->Elements().TxtCountdown->GetRectTransform()->AnchoredPosition().x, 0.0f);
    EXPECT_TRUE(free->Elements().ImgUnlocked->Enabled());
    EXPECT_TRUE(free->Button().Interactable());
    Tap(free->Button());
    EXPECT_EQ(Journal::Lines, std::vector<std::string>{"open 20"});
}

TEST_F(ToolboxWidgetsTest, AFreeRowDueNowOpensAtOnceAndAnOpenableRowEndsTheCountdownOfTheRowBefore)
{
    FreeRow(0);
    Open();
    EXPECT_EQ(FreeText(), "OPEN") << "due at the server's time: openable at once";
    // Both rows have id 20. Were the first countdown still running, it would write about 00:01:38
    // over the second after the two seconds below.
    Send(FreeRow(100));
    Send(FreeRow(40.5));
    EXPECT_EQ(FreeText(), "00:00:40") << "one countdown, of the newest row";
    Advance(2.0);
    EXPECT_EQ(FreeText(), "00:00:38");
    // A row already due has no countdown of its own, so it must stop the running one explicitly.
    Send(FreeRow(-1));
    Advance(2.0);
    EXPECT_EQ(FreeText(), "OPEN") << "the countdown of the row before is gone";
    // Passes the end of the 100 s countdown as well as that of the 40.5 s one.
    Skip(101.0);
    EXPECT_EQ(FreeText(), "OPEN") << "no older countdown writes over it";
}

TEST_F(ToolboxWidgetsTest, ATapOnAFreeBoxThatIsNotDueYetExplainsAndNoFreeRowLeavesTheWidgetIdle)
{
    FreeRow(-1);
    Open();
    // The server moved the box's time on without a row announced yet.
    FreeRow(300);
    // The button is still enabled from the first row. The tap reads the account's row again, finds
    // 300 s left and explains instead of opening.
    Tap(free->Button());
    EXPECT_TRUE(Journal::Lines.empty());
    EXPECT_EQ(floatingTexts, std::vector<std::string>{Translator::GetTranslation("text_free_toolbox_info")});
    Send(Slot(21, "normal", "unlocked"));
    EXPECT_EQ(FreeText(), "OPEN") << "rows of other slots change nothing";

    // The reopened widget finds no free row, so its text stays empty and its button off.
    account->Entities().clear();
    CloseMainScreen();
    OpenMainScreen();
    free = Find<FreeToolboxWidget>();
    ASSERT_NE(free, nullptr);
    EXPECT_FALSE(free->Button().Interactable());
    EXPECT_TRUE(FreeText().empty());
}

TEST(LapTokensRulesTest, WithinOneLeagueTheOldCountShowsUntilTheTokensHaveFlownIn)
{
    ToolboxSlotEntity actual;
    actual.counter = 7;
    ToolboxSlotEntity retained;
    retained.counter = 4;
    struct Case
    {
        const char* name;
        // An empty value stands for a league row that is absent, passed on as a null pointer.
        std::optional<std::int32_t> actualLeague;
        std::optional<std::int32_t> retainedLeague;
        std::int32_t shown;
    };
    // The retained 4 is shown only if both league rows exist, are equal and lie above 0. In the
    // other cases the actual 7 shows at once.
    const std::vector<Case> cases{
        {"same league", 2, 2, 4},
        {"a new league", 3, 2, 7},
        {"no league yet", 0, 0, 7},
        {"no league row shown before", 2, std::nullopt, 7},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // The locals keep the rows alive while CounterToShow works on raw pointers.
        auto actualLeague = c.actualLeague ? League(*c.actualLeague) : nullptr;
        auto retainedLeague = c.retainedLeague ? League(*c.retainedLeague) : nullptr;
        EXPECT_EQ(LapTokensToolboxWidgetMediator::CounterToShow(actual, retained, actualLeague.get(),
                                                                retainedLeague.get()),
                  c.shown);
    }
    // Count and need of each case: 7 of 10 gives 0.7, while 12 of 10 is cut to 1 and -2 raised to
    // 0. A need of zero or less gives an empty bar instead of a division.
    const std::vector<std::pair<std::pair<int, int>, float>> bars{{{7, 10}, 0.7f}, {{12, 10}, 1.0f},
                                                                  {{0, 10}, 0.0f}, {{-2, 10}, 0.0f},
                                                                  {{3, 0}, 0.0f},  {{3, -5}, 0.0f}};
    for (const auto& [counts, scale] : bars)
    {
        SCOPED_TRACE(std::to_string(counts.first) + "/" + std::to_string(counts.second));
        EXPECT_FLOAT_EQ(LapTokensToolboxWidget::BarScale(counts.first, counts.second), scale);
    }
}

TEST_F(ToolboxWidgetsTest, ACollectingBoxShowsItsCountAndTokensFromARaceFlyInBeforeTheNewCountStands)
{
    Open();
    EXPECT_EQ(TokenText(), "7/10");
    EXPECT_FLOAT_EQ(Bar(), 0.7f);
    EXPECT_EQ(lapTokens->Elements().PnlProgress->Alpha(), 1.0f);
    EXPECT_FALSE(lapTokens->Elements().ImgTimer->Enabled());
    EXPECT_EQ(lapTokens->Elements().TxtInfo->GetText(), Translator::GetTranslation("label_lap_token_box"));

    struct Case
    {
        const char* name;
        std::int32_t newLeague;
        const char* shownAtOnce;
    };
    // A new league changes only the text shown at first; the three tokens fly in both cases.
    for (const Case& c : std::vector<Case>{{"same league", 2, "4/10"}, {"a new league", 3, "7/10"}})
    {
        SCOPED_TRACE(c.name);
        SetLeagues(c.newLeague, 2);
        auto before = TokenRow(4, "locked", -60);
        auto after = TokenRow(7, "locked", -60);
        Animate(after, before);
        EXPECT_EQ(TokenText(), c.shownAtOnce);
        EXPECT_EQ(lapTokens->FlyingTokens(), 3);
        // Late enough for all three tokens to have been spawned and too early for one to have
        // landed. The second pass also expects exactly three children, so landed tokens must have
        // left the spawn object.
        Advance(0.45);
        const auto& spawn = *lapTokens->Elements().CurrencySpawn;
        ASSERT_EQ(spawn.ChildCount(), 3u);
        const auto at = [&spawn](std::size_t index) {
            return spawn.GetChild(index)->GetTransform().LocalPosition();
        };
        // Successive tokens start in successive quarters, going clockwise from the upper right.
        EXPECT_TRUE(at(0).x >= 0 && at(0).y >= 0) << "upper right";
        EXPECT_TRUE(at(1).x >= 0 && at(1).y < 0) << "lower right";
        EXPECT_TRUE(at(2).x < 0 && at(2).y < 0) << "lower left";
        Advance(1.3);
        // The first landing brings the whole new count; the text does not step through 5 and 6.
        EXPECT_EQ(TokenText(), "7/10") << "the first token has landed";
        Advance(1.0);
        EXPECT_EQ(lapTokens->FlyingTokens(), 0);
    }
}

TEST_F(ToolboxWidgetsTest, ACountThatWentDownFliesNothingAndNoMoreThanTenTokensFlyAtOnce)
{
    Open();
    Animate(TokenRow(2, "locked", -60), TokenRow(9, "locked", -60));
    EXPECT_EQ(lapTokens->FlyingTokens(), 0) << "a box was opened";
    // A gain of 36 tokens is cut to 10 in flight. The text still reads the full 40, while the bar
    // stops at 1.
    Animate(TokenRow(40, "locked", -60), TokenRow(4, "locked", -60));
    EXPECT_EQ(lapTokens->FlyingTokens(), 10);
    Advance(3.0);
    EXPECT_EQ(TokenText(), "40/10") << "the count still ends at the row's";
    EXPECT_FLOAT_EQ(Bar(), 1.0f);
}

TEST_F(ToolboxWidgetsTest, BeforeTheFirstLeagueNoTokensFlyAndTheWidgetGivesBackExactlyTheHoldItTook)
{
    struct Case
    {
        const char* name;
        std::optional<std::int32_t> leagueAtRegistration;
        std::optional<std::int32_t> leagueAtRemoval;
        int heldWhileOpen;
    };
    // What counts is the league at registration. In the last case a widget that looked at the
    // league on removal would give back a hold it never took, and the count would end at -1.
    const std::vector<Case> cases{
        {"no league all along", 0, 0, 1},
        {"a league reached meanwhile", 0, 1, 1},
        {"a league all along", 2, 2, 0},
        {"a first league row arriving late", std::nullopt, 0, 0},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // Each case counts its holds from zero.
        animations->Blocks.clear();
        if (c.leagueAtRegistration)
            SetLeagues(*c.leagueAtRegistration, *c.leagueAtRegistration);
        else
            animations->Pairs.erase(UiAnimationTypes::Progression);
        // Only the first case starts the context; later ones reopen the screen the case before has
        // closed.
        if (home == nullptr)
            Open();
        else
        {
            OpenMainScreen();
            lapTokens = Find<LapTokensToolboxWidget>();
        }
        EXPECT_EQ(animations->Blocks[UiAnimationTypes::TokenToolbox], c.heldWhileOpen);
        // An empty optional does not equal 0, so the case without a league row skips this part.
        if (c.leagueAtRegistration == 0)
        {
            Animate(TokenRow(8, "locked", -60), TokenRow(7, "locked", -60));
            EXPECT_EQ(lapTokens->FlyingTokens(), 0) << "no tokens before the first league";
        }
        // Set before closing, so that the removal already sees the new league.
        SetLeagues(*c.leagueAtRemoval, *c.leagueAtRemoval);
        CloseMainScreen();
        EXPECT_EQ(animations->Blocks[UiAnimationTypes::TokenToolbox], 0);
    }
}

TEST_F(ToolboxWidgetsTest, TheCoolDownCountsDownAndAFullBoxEndsItForGood)
{
    tokens = TokenRow(0, "locked", 1800.5);
    // Replaces the pair made in SetUp, which still holds the row with seven tokens.
    animations->Pairs[UiAnimationTypes::TokenToolbox] = {tokens, tokens};
    Open();
    EXPECT_EQ(TokenText(), "00:30:00");
    EXPECT_TRUE(lapTokens->Elements().ImgTimer->Enabled());
    EXPECT_EQ(lapTokens->Elements().PnlProgress->Alpha(), 0.0f);
    EXPECT_EQ(lapTokens->Elements().TxtProgress->Alignment(), TextAnchor::MiddleLeft);
    EXPECT_EQ(lapTokens->Elements().TxtProgress->GetRectTransform()->AnchoredPosition().x, 36.0f);
    Skip(1801.0);
    EXPECT_EQ(TokenText(), "0/10") << "collecting again";
    EXPECT_EQ(lapTokens->Elements().PnlProgress->Alpha(), 1.0f);

    Send(TokenRow(0, "locked", 100.5));
    EXPECT_EQ(TokenText(), "00:01:40");
    // The unlock time still lies 100 s ahead, so the "unlocked" state has to win over the time.
    Send(TokenRow(10, "unlocked", 100));
    EXPECT_EQ(TokenText(), "OPEN");
    Advance(2.0);
    EXPECT_EQ(TokenText(), "OPEN") << "the cool-down's countdown is gone";
    // Together with the two seconds above this passes the end of the 100.5 s cool-down, whose
    // callback would have set the box back to collecting.
    Skip(100.0);
    EXPECT_TRUE(lapTokens->IsUnlocked()) << "its end does not lock the full box again";
    Tap(lapTokens->Button());
    EXPECT_EQ(Journal::Lines, std::vector<std::string>{"open 9"});
}

TEST_F(ToolboxWidgetsTest, ATapOnABoxNotFullTellsHowManyTokensABoxNeedsAndNoTokenPairLeavesItIdle)
{
    Open();
    Tap(lapTokens->Button());
    EXPECT_TRUE(Journal::Lines.empty());
    EXPECT_EQ(floatingTexts,
              std::vector<std::string>{Translator::Format(
                  Translator::GetTranslation("text_lap_tokens_toolbox_info"), std::string("10"))});

    CloseMainScreen();
    // Without this pair the widget has no row to start from, so it stays empty until one is
    // announced.
    animations->Pairs.erase(UiAnimationTypes::TokenToolbox);
    OpenMainScreen();
    lapTokens = Find<LapTokensToolboxWidget>();
    EXPECT_TRUE(TokenText().empty());
    EXPECT_FALSE(lapTokens->Button().Interactable());
    Send(TokenRow(3, "locked", -60));
    EXPECT_EQ(TokenText(), "3/10") << "the first token row fills it";
}

TEST_F(ToolboxWidgetsTest, TokensInFlightEndWithTheWidget)
{
    Open();
    Animate(TokenRow(10, "locked", -60), TokenRow(4, "locked", -60));
    // Closes the screen while the six tokens are under way. The two seconds afterwards give
    // leftover steps time to run, and they must not touch the destroyed widget.
    Advance(0.6);
    CloseMainScreen();
    Advance(2.0);
    EXPECT_EQ(Find<LapTokensToolboxWidget>(), nullptr);
}

}  // namespace
}  // namespace vexa::game::home::testing
