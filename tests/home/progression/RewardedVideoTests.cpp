// The free power-up widget: the states of its row, the wait for the next video, the rarity bubble and the
// tap that asks for a video.

#include "home/progression/ProgressionTestContext.h"

#include "framework/views/ColorConstants.h"
#include "home/progression/RewardedVideoWidget.h"
#include "home/shell/HomeSignals.h"
#include "platform/core/RectTransform.h"
#include "platform/core/Transform.h"
#include "platform/ui/TextAnchor.h"

#include <gtest/gtest.h>

namespace vexa::game::home::testing
{
namespace
{
using progression::RewardedVideoWidget;
using vexa::platform::TextAnchor;

// There is no SetUp here because the sale row has to be in the account before the main screen
// opens. A test calls Row first, then Open, and uses Send for changes after that.
class RewardedVideoTest : public ProgressionFixture
{
protected:
    // The time is in seconds from the test's present, so -1 means the next video is already
    // available. The counter is fixed at 2, which gives "2/5" with the default amount. The id is
    // fixed too, so later calls describe the same sale.
    std::shared_ptr<AdSaleEntity> Row(double nextVideoIn, bool dailyLimit = false, std::int32_t amount = 5,
                                      std::string rarity = "common")
    {
        auto row = std::make_shared<AdSaleEntity>();
        row->id = 42;
        row->active = true;
        row->amount = amount;
        row->counter = 2;
        row->v_daily_limit_reached = dailyLimit;
        row->guaranteed_rarity = std::move(rarity);
        row->NextVideoDate = In(nextVideoIn);
        account->AddOrUpdate(row);
        return row;
    }
    void Open()
    {
        ASSERT_NO_FATAL_FAILURE(Start());
        // The listener writes the request to the journal, with quotes around the boost so that an
        // empty one can be seen.
        connections.push_back(Home().Get<shell::ShowAdSaleVideoSignal>()->AddListener(
            [](std::uint32_t slot, const std::string& boost) {
                Journal::Add("video " + std::to_string(slot) + " '" + boost + "'");
            }));
        OpenMainScreen();
        widget = Find<RewardedVideoWidget>();
        ASSERT_NE(widget, nullptr);
    }
    void Send(const std::shared_ptr<AdSaleEntity>& row)
    {
        Root().Get<AdSalesNotificationSignal>()->Dispatch(row);
    }
    const progression::RewardedVideoWidgetParts& Parts() const { return widget->Elements(); }
    std::string Counter() const { return Parts().TxtLockTimer->GetText(); }
    // The bar is drawn by its horizontal scale, so this is the share of videos watched: 2 of 5
    // gives 0.4.
    float Fill() const { return Parts().RectProgressValue->GetTransform().LocalScale().x; }

    // Belongs to the main screen that is loaded now and must be looked up again after a reload.
    // Null means that Open has not run yet.
    RewardedVideoWidget* widget = nullptr;
};

TEST_F(RewardedVideoTest, TheWidgetShowsItsRowAsReadyCountingDownAtTheDailyLimitOrNotAtAll)
{
    struct Case
    {
        const char* name;
        // The row is made by a function because all cases use the same sale. Rows built along with
        // the table would overwrite one another before the first case ran.
        std::function<void()> row;
        bool visible;
        bool interactable;
        bool counterShown;
        std::string counter;
        TextAnchor alignment;
        float width;
        float x;
        std::string locked;
    };
    const std::string limit = Translator::GetTranslation("label_daily_limit_reached");
    // 3725.5 seconds are 1 h 2 min 5.5 s, and without the hours that reads "02:05". The extra half
    // second keeps the text from dropping to "02:04" during the frames in which the screen opens.
    const std::vector<Case> cases{
        {"ready", [this] { Row(-1); }, true, true, true, "2/5", TextAnchor::MiddleCenter, 300, 0, ""},
        // The hours are not shown.
        {"the next video in 1 h 2 min 5 s", [this] { Row(3725.5); }, true, false, true, "02:05",
         TextAnchor::MiddleLeft, 100, 12, ""},
        {"the daily limit", [this] { Row(-1, true); }, true, false, false, "", TextAnchor::MiddleCenter, 300,
         0, limit},
        {"an inactive sale", [this] { Row(-1)->active = false; }, false, false, false, "",
         TextAnchor::MiddleCenter, 300, 0, ""},
        {"no sale row", [this] { account->Entities().clear(); }, false, false, false, "",
         TextAnchor::MiddleCenter, 300, 0, ""},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        c.row();
        // The context is started in the first round only. Later rounds reload the main screen, so
        // that the widget reads the changed row as it is built.
        if (widget == nullptr)
            Open();
        else
        {
            engine.Scenes().UnloadSceneAsync(Scenes::MainScreen);
            engine.StepFrames(2);
            OpenMainScreen();
            widget = Find<RewardedVideoWidget>();
        }
        EXPECT_EQ(widget->IsVisible(), c.visible);
        if (!c.visible) continue;
        EXPECT_EQ(widget->Button().Interactable(), c.interactable);
        EXPECT_EQ(Parts().TxtLockTimer->Enabled(), c.counterShown);
        // At the daily limit the counter is switched off, so its text and layout are not compared.
        if (c.counterShown)
        {
            EXPECT_EQ(Counter(), c.counter);
            EXPECT_EQ(Parts().TxtLockTimer->Alignment(), c.alignment);
            EXPECT_EQ(Parts().TxtLockTimer->GetRectTransform()->Width(), c.width);
            EXPECT_EQ(Parts().TxtLockTimer->GetRectTransform()->AnchoredPosition().x, c.x);
        }
        EXPECT_EQ(Parts().TxtLocked->Enabled(), !c.locked.empty());
        if (!c.locked.empty())
        {
            EXPECT_EQ(Parts().TxtLocked->GetText(), c.locked);
        }
        EXPECT_FLOAT_EQ(Fill(), 0.4f);
        EXPECT_EQ(Parts().TxtLabel->GetText(), Translator::GetTranslation("label_free_powerup"));
    }
}

TEST_F(RewardedVideoTest, TheCountdownEndsReadyWithoutANewRowAndANewRowEndsTheCountdownBefore)
{
    // The half second is cut off, so 3.5 shows as "00:03". After four seconds the widget must turn
    // ready by its own clock, since no row is sent.
    Row(3.5);
    Open();
    EXPECT_EQ(Counter(), "00:03");
    Advance(4.0);
    EXPECT_EQ(Counter(), "2/5");
    EXPECT_TRUE(widget->Button().Interactable());

    Send(Row(100.5));
    EXPECT_EQ(Counter(), "01:40");
    // This row arrives while the countdown of 100.5 seconds is still running. Skipping 101 seconds
    // passes the old end, where a countdown left alive would enable the button as it did above.
    Send(Row(-1, true));
    Skip(101.0);
    EXPECT_FALSE(widget->Button().Interactable())
        << "the older countdown does not enable the video at its end";
    EXPECT_FALSE(Parts().TxtLockTimer->Enabled());
}

// With an amount of 0 the share would be 2 divided by 0. The bar has to stay at 0 while the text
// still shows both numbers.
TEST_F(RewardedVideoTest, ASeriesOfNoVideosDrawsNoProgress)
{
    Row(-1, false, 0);
    Open();
    EXPECT_EQ(Fill(), 0.0f);
    EXPECT_EQ(Counter(), "2/0");
}

TEST_F(RewardedVideoTest, TheBubbleNamesARareOrEpicRewardForFourSecondsAndCommonHidesIt)
{
    Row(-1, false, 5, "epic");
    Open();
    struct Case
    {
        std::string rarity;
        float alpha;
        vexa::platform::Color icon;
        vexa::platform::Color bubble;
    };
    // The cases run on one widget and depend on their order. Common clears the icon and hides the
    // bubble but leaves the bubble's colour, so epic is still expected there, and the unknown
    // rarity must keep all of that.
    const std::vector<Case> cases{
        {"rare", 1.0f, ColorConstants::IconRarityRare, ColorConstants::RarityRare},
        {"epic", 1.0f, ColorConstants::IconRarityEpic, ColorConstants::RarityEpic},
        {"common", 0.0f, ColorConstants::Clear, ColorConstants::RarityEpic},
        // Anything else changes nothing.
        {"legendary", 0.0f, ColorConstants::Clear, ColorConstants::RarityEpic},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.rarity);
        Send(Row(-1, false, 5, c.rarity));
        EXPECT_EQ(Parts().TxtSpeechBubbleGroup->Alpha(), c.alpha);
        EXPECT_EQ(Parts().ImgGuranteedRarity->GetColor(), c.icon);
        EXPECT_EQ(Parts().ImgSpeechBubble->GetColor(), c.bubble);
        if (c.alpha > 0.0f)
        {
            EXPECT_EQ(Parts().TxtSpeechBubbleText->GetText(),
                      Translator::Format(Translator::GetTranslation("label_guaranteed_rarity"),
                                         Translator::GetTranslation("label_rarity_" + c.rarity)));
            // At 3.9 seconds the bubble is still fully visible. Another 0.7 brings it to 4.6,
            // which covers the end of the four seconds and the fade.
            Advance(3.9);
            EXPECT_EQ(Parts().TxtSpeechBubbleGroup->Alpha(), 1.0f);
            Advance(0.7);
            EXPECT_EQ(Parts().TxtSpeechBubbleGroup->Alpha(), 0.0f) << "faded out after four seconds";
        }
    }
}

TEST_F(RewardedVideoTest, ATapAsksForTheFreePowerUpsVideo)
{
    Row(-1);
    Open();
    Tap(widget->Button());
    // The request carries slot 0 and an empty boost, not the id 42 of the sale row.
    EXPECT_EQ(Journal::Lines, std::vector<std::string>{"video 0 ''"});
}

}  // namespace
}  // namespace vexa::game::home::testing
