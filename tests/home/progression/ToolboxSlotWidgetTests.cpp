// The four toolbox slots of the main screen, on the scene's own widgets: what each one shows of its row,
// the hints, and where a tap leads.

#include "home/progression/ProgressionTestContext.h"

#include "app/modals/PopupManager.h"
#include "home/progression/OpenToolboxPopup.h"
#include "home/progression/ToolboxSlotWidget.h"
#include "home/progression/UnlockToolboxPopup.h"
#include "home/shell/HomeSignals.h"
#include "platform/core/RectTransform.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace vexa::game::home::testing
{
namespace
{
using progression::ToolboxSlotState;
using progression::ToolboxSlotWidget;

// Keeps the rows and the widgets that stand for them. SetUp only prepares rows, and the scene
// starts in Open, so a test can still change the account before the widgets read it.
class ToolboxSlotWidgetTest : public ProgressionFixture
{
protected:
    void SetUp() override
    {
        // Arrived in this order; the widgets take them by id: 3, 5, 7, 12.
        Slot(7, "normal", "empty");
        // One reduction left of three, so two count as used; slot 5 below has all three left and
        // none used.
        Slot(3, "normal", "locked")->time_reductions = 1;
        // Due ten seconds ago though its state still says "unlocking". The widget has to derive
        // the open state from the time.
        Slot(12, "normal", "unlocking")->UnlockedDateTime = In(-10);
        Slot(5, "normal", "locked")->time_reductions = 3;
        Toolbox("gold", 3, 10800);
        AdSaleConfig(30, 3, 2, {10, 50});
        auto booster = std::make_shared<ActiveBoostEntity>();
        // The booster test stores another row under this id to take the place of this one.
        booster->id = 1;
        booster->v_boost->type = "toolbox_unlocking";
        booster->v_boost->value = 0.5f;
        booster->ExpiresDateTime = SystemClock::UtcNow() + TimeSpan::FromHours(1);
        account->AddOrUpdate(booster);
    }
    // Starts the app, listens for open requests, then shows the main screen. After it, widgets[i]
    // is the widget with slot index i, which the tests rely on: with the rows of SetUp, widgets[0]
    // to widgets[3] stand for ids 3, 5, 7 and 12.
    void Open()
    {
        // A fatal failure inside Start ends only Start, so it has to be passed on here to stop
        // this helper too.
        ASSERT_NO_FATAL_FAILURE(Start());
        connections.push_back(Home().Get<shell::OpenToolboxSignal>()->AddListener(
            [](std::uint32_t id, bool skip, std::int32_t cost) {
                // One journal line per request: the id, the word "skip" if the wait is paid off,
                // and the cost. Opening slot 12 when it is due gives "open 12 0".
                Journal::Add("open " + std::to_string(id) + (skip ? " skip " : " ") + std::to_string(cost));
            }));
        OpenMainScreen();
        widgets = All<ToolboxSlotWidget>();
        std::sort(widgets.begin(), widgets.end(),
                  [](auto* a, auto* b) { return a->SlotIndex() < b->SlotIndex(); });
        ASSERT_EQ(widgets.size(), 4u);
    }
    // Announces a changed row as the app does. Tests change the row first and send it afterwards,
    // so the widgets read the new values.
    void Send(const std::shared_ptr<ToolboxSlotEntity>& row)
    {
        Root().Get<ToolboxSlotNotificationSignal>()->Dispatch(row);
    }
    static std::string Time(const ToolboxSlotWidget* widget)
    {
        return widget->Elements().TxtRemainingTime->GetText();
    }
    static std::string Label(const ToolboxSlotWidget* widget)
    {
        return widget->Elements().TxtLabel->GetText();
    }
    std::vector<bool> Hints() const
    {
        std::vector<bool> hints;
        for (const auto* widget : widgets) hints.push_back(widget->IsHintShown());
        return hints;
    }
    modals::PopupManager& Popups()
    {
        // The tests need the concrete manager. A cast to a reference throws std::bad_cast if
        // another class is bound, so a wrong binding shows at once instead of as a null pointer.
        return dynamic_cast<modals::PopupManager&>(*Root().Get<IPopupManager>());
    }

    // Filled by Open and ordered by slot index; plain pointers to widgets that belong to the
    // scene.
    std::vector<ToolboxSlotWidget*> widgets;
};

TEST_F(ToolboxSlotWidgetTest, EachWidgetStandsForItsSlotByIdAndShowsItsState)
{
    Open();
    struct Expected
    {
        ToolboxSlotState state;
        const char* label;
        const char* time;
        bool timeShown;
        bool interactable;
    };
    // In slot order, so by ids 3, 5, 7 and 12. The second box has used no reduction and keeps the
    // whole halved time: 10800 / 2 = 5400 s, shown as 01:30:00. The last has the state "unlocking"
    // in its row but is due, so it must read as unlocked.
    const std::vector<Expected> expected{
        // 10800 s halved by the booster, less the two reductions used: 1800 s.
        {ToolboxSlotState::Locked, "UNLOCK", "00:30:00", true, true},
        {ToolboxSlotState::Locked, "UNLOCK", "01:30:00", true, true},
        {ToolboxSlotState::Empty, "", "", false, false},
        {ToolboxSlotState::Unlocked, "OPEN", "", false, true},
    };
    for (std::size_t index = 0; index < widgets.size(); ++index)
    {
        SCOPED_TRACE(index);
        const ToolboxSlotWidget* widget = widgets[index];
        const Expected& e = expected[index];
        EXPECT_EQ(widget->State(), e.state);
        EXPECT_EQ(widget->Button().Interactable(), e.interactable);
        // An empty slot's label and time are not compared, because its whole item container is
        // transparent, as checked after the loop.
        if (e.state != ToolboxSlotState::Empty)
        {
            EXPECT_EQ(widget->Elements().TxtRemainingTime->Enabled(), e.timeShown);
        }
        if (e.timeShown)
        {
            EXPECT_EQ(Time(widget), e.time);
            EXPECT_EQ(widget->Elements().TxtLeague->GetText(), "League 3");
            // A locked box shows how long unlocking would take, not a running countdown, so the
            // timer image stays off.
            EXPECT_FALSE(widget->Elements().ImgTimer->Enabled());
        }
        if (e.state != ToolboxSlotState::Empty)
        {
            EXPECT_EQ(Label(widget), e.label);
        }
    }
    EXPECT_EQ(widgets[2]->Elements().TxtEmpty->GetText(), "EMPTY SLOT");
    EXPECT_EQ(widgets[2]->Elements().CntToolboxItem->Alpha(), 0.0f);
    EXPECT_TRUE(widgets[3]->Elements().ImgBgUnlocked->Enabled());
    EXPECT_EQ(widgets[0]->Elements().ImgToolbox->GetSprite()->Name, "img_toolbox_gold");
    // A box still "unlocking" but due shows "open" and, by its state, no arrow.
    EXPECT_EQ(Hints(), (std::vector<bool>{true, true, false, false}))
        << "nothing counts down: the locked boxes bounce";
}

// The row is sent once. Everything after that, the falling time and the change to open, has to
// come from the widget's own countdown.
TEST_F(ToolboxSlotWidgetTest, ACountdownTurnsToOpenByItselfAndHidesEveryArrowWhileItRuns)
{
    Open();
    auto unlocking = Slot(5, "normal", "unlocking");
    unlocking->UnlockedDateTime = In(3);
    Send(unlocking);
    EXPECT_EQ(widgets[1]->State(), ToolboxSlotState::Unlocking);
    EXPECT_EQ(Label(widgets[1]), "OPEN NOW");
    EXPECT_EQ(Time(widgets[1]), "00:00:03");
    EXPECT_TRUE(widgets[1]->Elements().ImgTimer->Enabled());
    EXPECT_EQ(widgets[1]->Elements().TxtRemainingTime->GetRectTransform()->AnchoredPosition().x, 24.0f);
    EXPECT_TRUE(widgets[1]->Elements().UnlockingAnimation->IsPlaying());
    EXPECT_EQ(Hints(), (std::vector<bool>{false, false, false, false})) << "no arrow while a box counts down";
    Advance(1.0);
    EXPECT_EQ(Time(widgets[1]), "00:00:02");
    // Together with the second before, 3.5 s have passed, which is beyond the 3 s end.
    Advance(2.5);
    EXPECT_EQ(widgets[1]->State(), ToolboxSlotState::Unlocked) << "due without a new row";
    EXPECT_FALSE(widgets[1]->Elements().UnlockingAnimation->IsPlaying());
    // None of the four widgets stands for a "free" slot, yet its signal must make them work out
    // their arrows again. Only widget 0 gets one: widget 1 is due but its row still reads
    // "unlocking".
    Send(Slot(8, "free", "locked"));
    EXPECT_EQ(Hints(), (std::vector<bool>{true, false, false, false}))
        << "any slot's change refreshes the arrows";
}

// Sends three rows for one slot in turn: counting for 100 s, due, and empty. Each must replace
// what the earlier one started; a countdown left over from the first would later turn the empty
// slot into one that can be opened.
TEST_F(ToolboxSlotWidgetTest, ACountdownEndsWithTheRowsUnlockingAndItsEndReadsTheSlotAsItIsThen)
{
    Open();
    auto row = Slot(5, "normal", "unlocking");
    row->UnlockedDateTime = In(100);
    Send(row);
    // A video makes the box due, and it is opened for free: the slot is empty.
    auto due = Slot(5, "normal", "unlocking");
    due->UnlockedDateTime = In(-1);
    Send(due);
    EXPECT_EQ(widgets[1]->State(), ToolboxSlotState::Unlocked);
    const std::string shown = Time(widgets[1]);
    Advance(2.0);
    EXPECT_EQ(Time(widgets[1]), shown) << "the countdown stopped with the row's unlocking";
    Send(Slot(5, "normal", "empty"));
    // Goes past the 100 s of the first row, the moment at which its countdown would have ended.
    Skip(101.0);
    EXPECT_EQ(widgets[1]->State(), ToolboxSlotState::Empty) << "the first countdown's end shows nothing";
    EXPECT_FALSE(widgets[1]->Button().Interactable());
    // Lines from earlier steps are dropped, so the check below sees only what this tap causes.
    Journal::Lines.clear();
    Tap(widgets[1]->Button());
    EXPECT_TRUE(Journal::Lines.empty()) << "an empty slot opens nothing";
}

TEST_F(ToolboxSlotWidgetTest, ATapUnlocksALockedBoxOpensADueOneAndOffersOpenNowForACountingOne)
{
    Open();
    Tap(widgets[0]->Button());
    engine.StepFrames(3);
    ASSERT_TRUE(Popups().HasPopup());
    EXPECT_NE(Find<progression::UnlockToolboxPopup>(), nullptr);
    // The popup receives the slot index, not the row's id: 0 for id 3 here and 1 for id 5 below.
    // The any_cast needs exactly std::int32_t and throws for other types.
    EXPECT_EQ(std::any_cast<std::int32_t>(Popups().RetrieveData()), 0);
    EXPECT_FALSE(widgets[0]->IsHintShown()) << "the tap hides the arrow";
    Tap(widgets[0]->Button());
    engine.StepFrames(2);
    EXPECT_FALSE(Popups().HasPopup()) << "a second tap closes the popup";

    Tap(widgets[3]->Button());
    engine.StepFrames(1);
    // Unlike the popup's data, the signal carries the row's id. There is no "skip" and the cost is
    // 0, because nothing is left to wait for.
    EXPECT_EQ(Journal::Lines, std::vector<std::string>{"open 12 0"});
    EXPECT_FALSE(Popups().HasPopup()) << "a due box opens at once";
    engine.StepFrames(4);
    ASSERT_EQ(remote->CountOf("/toolbox/openToolbox"), 1u);
    // Answers the open request with a failure, so that it is not left waiting while the next box
    // is tapped.
    remote->Fail(0);
    engine.StepFrames(2);

    auto counting = Slot(5, "normal", "unlocking");
    counting->UnlockedDateTime = In(600);
    Send(counting);
    Tap(widgets[1]->Button());
    engine.StepFrames(3);
    EXPECT_NE(Find<progression::OpenToolboxPopup>(), nullptr);
    EXPECT_EQ(std::any_cast<std::int32_t>(Popups().RetrieveData()), 1);
}

TEST_F(ToolboxSlotWidgetTest, AWidgetWithoutASlotIsEmptyAndATutorialArrowOutlastsACountdownUntilAnotherChange)
{
    // Runs before Open, so the screen starts with only two normal slots, 3 and 5, and widgets 2
    // and 3 find no row for their index. The match is on the id alone, whatever the type of the
    // row.
    account->Entities().erase(
        std::remove_if(account->Entities().begin(), account->Entities().end(),
                       [](const EntityPtr& row) { return row->id == 12 || row->id == 7; }),
        account->Entities().end());
    auto counting = Slot(5, "normal", "unlocking");
    counting->UnlockedDateTime = In(600);
    auto tutorial = std::make_shared<TutorialEntity>();
    tutorial->id = 42;
    tutorial->progress = static_cast<std::int32_t>(TutorialSteps::Home1);
    account->AddOrUpdate(tutorial);
    Open();
    EXPECT_EQ(widgets[2]->State(), ToolboxSlotState::Empty);
    EXPECT_EQ(widgets[3]->State(), ToolboxSlotState::Empty);
    EXPECT_FALSE(widgets[3]->Button().Interactable());
    EXPECT_EQ(Hints(), (std::vector<bool>{true, false, false, false}))
        << "the tutorial points at the locked box though another counts down";
    // The arrow of the tutorial is set when the screen opens. A change of any slot applies the
    // usual rule again, and as slot 5 is still counting down, that rule hides every arrow.
    Send(Slot(8, "free", "locked"));
    EXPECT_EQ(Hints(), (std::vector<bool>{false, false, false, false})) << "the regular rule holds again";
}

// Storing the expired booster does not redraw the time by itself; the signal for a
// "toolbox_unlocking" booster does. That is why the other booster is sent first, with the expired
// row already stored, and the old time must remain.
TEST_F(ToolboxSlotWidgetTest, ABoughtOrExpiredUnlockingBoosterChangesTheLockedTimeAtOnce)
{
    Open();
    auto expired = std::make_shared<ActiveBoostEntity>();
    // The same id as the active booster of SetUp, so this row replaces it instead of standing
    // beside it.
    expired->id = 1;
    expired->v_boost->type = "toolbox_unlocking";
    expired->v_boost->value = 0.5f;
    expired->ExpiresDateTime = SystemClock::UtcNow() - TimeSpan::FromSeconds(1);
    account->AddOrUpdate(expired);
    auto other = std::make_shared<ActiveBoostEntity>();
    other->v_boost->type = "victory_credist_reward";
    Root().Get<ActiveBoosterNotificationSignal>()->Dispatch(other);
    EXPECT_EQ(Time(widgets[0]), "00:30:00") << "another booster changes nothing";
    Root().Get<ActiveBoosterNotificationSignal>()->Dispatch(expired);
    // Without the halving, 10800 s less two reductions of 1800 s leaves 7200 s.
    EXPECT_EQ(Time(widgets[0]), "02:00:00") << "the whole base time less the reductions used";
}

}  // namespace
}  // namespace vexa::game::home::testing
