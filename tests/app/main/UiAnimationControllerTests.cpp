// Reward animations: baselines, nested blocks and the delayed announcement of a change, on the Main timer
// controller driven frame by frame on a manual wall clock.

#include "app/tick/TimerController.h"
#include "app/main/UiAnimationController.h"
#include "data/rows/AccountRows.h"
#include "data/MainSignals.h"
#include "data/rows/ToolboxQuestRows.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/ioc/Injector.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace vexa::game
{
namespace
{
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using vexa::platform::GameObject;

// Makes a row with the given id. The counter is used where the row type has such a field and is
// silently dropped for the others, so Row<BankEntity>(1) needs no overload of its own.
template <typename TRow>
std::shared_ptr<TRow> Row(std::uint32_t id, std::int32_t counter = 0)
{
    auto row = std::make_shared<TRow>();
    row->id = id;
    // The requires test depends on TRow, so a row type without a counter skips the assignment
    // instead of failing to compile.
    if constexpr (requires { row->counter; }) row->counter = counter;
    return row;
}

// Runs the real controller and the real timers, and turns each dispatched signal into a line of
// text. Time stands still unless a test calls After.
class UiAnimationControllerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        _timers = &GameObject::Create("Main")->AddComponent<tick::TimerController>();
        // The timers read _nowMs at each call, so changing the field is all it takes to move the
        // clock.
        _timers->SetClock([this] { return _nowMs; });
        _injector->Bind<UiAnimationSignal>().ToSingleton();
        // Binds the very component the engine updates, so the delays asked for by the controller
        // run out in the frames that After steps.
        _injector->Bind<tick::ITimerController>().ToValue(static_cast<tick::ITimerController&>(*_timers));
        _injector->Bind<IUiAnimationController>().To<main::UiAnimationController>().ToSingleton();
        animations = _injector->Get<IUiAnimationController>();
        connections.push_back(_injector->Get<UiAnimationSignal>()->AddListener(
            [this](UiAnimationTypes type, const EntityPtr& actual, const EntityPtr& retained) {
                // A line reads "Bank Bank#2 from Bank#1": the type, the new row, then the row
                // shown before.
                announced.push_back(std::string(UiAnimationTypeName(type)) + " " + Name(actual) + " from " +
                                    Name(retained));
            }));
        // One frame at the starting time, so the first After of a test is not also the first frame
        // of the timer component.
        _engine.StepFrames(1);
    }

    // One frame after the wall clock moved on by `ms`.
    void After(double ms)
    {
        // The clock moves first, so the frame sees the whole step at once: After(500) is one frame
        // in which a 200 ms timer is already overdue, not a run of small ones.
        _nowMs += ms;
        _engine.StepFrames(1);
    }

    static std::string Name(const EntityPtr& row)
    {
        // Quest slots also show their counter, because their changes keep the id: "QuestSlot#7=2"
        // differs from "QuestSlot#7=1" by nothing else. A null row reads "none".
        return row ? std::string(row->GetTableName()) + "#" + std::to_string(row->id) +
                         (std::dynamic_pointer_cast<QuestSlotEntity>(row)
                              ? "=" + std::to_string(std::static_pointer_cast<QuestSlotEntity>(row)->counter)
                              : "")
                   : "none";
    }

    static constexpr UiAnimationTypes Quest = UiAnimationTypes::QuestHeaderNotification;

    // Declared first and so destroyed last, after the injector and the other members that were set
    // up on top of it.
    vexa::platform::Engine _engine;
    std::shared_ptr<vexa::platform::Injector> _injector = std::make_shared<vexa::platform::Injector>();
    tick::TimerController* _timers = nullptr;
    // A double holds whole milliseconds of this size exactly, so steps of 199 and 1 add up to
    // exactly 200.
    double _nowMs = 1'700'000'000'000.0;
    std::shared_ptr<IUiAnimationController> animations;
    std::vector<std::string> announced;
    std::vector<vexa::platform::SignalConnection> connections;
};

TEST_F(UiAnimationControllerTest, TheFirstRowIsTheBaselineAndAChangeIsAnnounced200msLater)
{
    animations->OnEntityChanged(UiAnimationTypes::Bank, Row<BankEntity>(1));
    After(500);
    EXPECT_THAT(announced, IsEmpty()) << "the first row after login only sets the baseline";

    animations->OnEntityChanged(UiAnimationTypes::Bank, Row<BankEntity>(2));
    // 199 ms must stay silent and one more must announce, which pins the delay to 200 ms with the
    // limit itself included.
    After(199);
    EXPECT_THAT(announced, IsEmpty());
    After(1);
    EXPECT_THAT(announced, ElementsAre("Bank Bank#2 from Bank#1"));
    After(1000);
    EXPECT_EQ(announced.size(), 1u);
    // The next change of this type would therefore be told as coming from Bank#2.
    EXPECT_EQ(animations->GetData(UiAnimationTypes::Bank).Retained->id, 2u)
        << "the announced row is now retained";
}

TEST_F(UiAnimationControllerTest, ChangesWithin200msAreAnnouncedOnceFromTheLastShownRow)
{
    animations->OnEntityChanged(UiAnimationTypes::Bank, Row<BankEntity>(1));
    animations->OnEntityChanged(UiAnimationTypes::Bank, Row<BankEntity>(2));
    After(100);
    // Changes at 0 and 100 ms each start a timer. The one due at 200 reads the newest row, 3, and
    // pairs it with the last shown one, 1; the one due at 300 then finds both rows equal.
    animations->OnEntityChanged(UiAnimationTypes::Bank, Row<BankEntity>(3));
    After(100);
    After(100);
    After(500);
    EXPECT_THAT(announced, ElementsAre("Bank Bank#3 from Bank#1"))
        << "the second timer finds nothing left to show";
}

TEST_F(UiAnimationControllerTest, BlocksNestAndTheLastUnblockPlaysThePendingChange)
{
    const UiAnimationTypes trophies[] = {UiAnimationTypes::Trophies};
    animations->OnEntityChanged(UiAnimationTypes::Trophies, Row<TrophiesEntity>(1));
    animations->BlockAnimationForType(trophies);
    animations->BlockAnimationForType(trophies);
    // The change arrives with the type blocked twice. The first unblock lowers the count to one,
    // which still holds it back.
    animations->OnEntityChanged(UiAnimationTypes::Trophies, Row<TrophiesEntity>(2));
    After(300);
    animations->UnblockAnimationForType(trophies);
    After(300);
    EXPECT_THAT(announced, IsEmpty()) << "still blocked once";

    // The change is 600 ms old by now, yet the delay starts again at the unblock that brings the
    // count to zero.
    animations->UnblockAnimationForType(trophies);
    After(199);
    EXPECT_THAT(announced, IsEmpty());
    After(1);
    EXPECT_THAT(announced, ElementsAre("Trophies Trophies#2 from Trophies#1"));

    // This unblock meets a count of zero. With the count held there, the block and unblock that
    // follow take it to 1 and back to 0, and row 3 becomes the second announcement.
    animations->UnblockAnimationForType(trophies);
    animations->BlockAnimationForType(trophies);
    animations->OnEntityChanged(UiAnimationTypes::Trophies, Row<TrophiesEntity>(3));
    animations->UnblockAnimationForType(trophies);
    After(200);
    EXPECT_EQ(announced.size(), 2u) << "an unblock too many did not leave the count below zero";
}

TEST_F(UiAnimationControllerTest, ATypeBlockedBeforeItsTimerFiresWaitsForTheUnblock)
{
    animations->OnEntityChanged(UiAnimationTypes::Progression, Row<ProgressionEntity>(1));
    animations->OnEntityChanged(UiAnimationTypes::Progression, Row<ProgressionEntity>(2));
    After(100);
    // The timer started with the change is due at 200 ms, after this block. When it fires it must
    // leave the pair pending, or the unblock would have nothing to play.
    animations->BlockAnimationForAllTypes();
    After(200);
    EXPECT_THAT(announced, IsEmpty());

    animations->UnblockAnimationForAllTypes();
    After(200);
    EXPECT_THAT(announced, ElementsAre("Progression Progression#2 from Progression#1"));
}

TEST_F(UiAnimationControllerTest, QuestSlotsOfOneBatchAreAnnouncedInTheOrderFirstSeenAndNeverTwice)
{
    // Blocking everything lets the rows gather as one batch. The first row of each slot sets its
    // baseline, here a counter of 1 for both 7 and 3, and later rows replace the actual one.
    animations->BlockAnimationForAllTypes();
    animations->OnMultiEntityChanged(Quest, Row<QuestSlotEntity>(7, 1));
    animations->OnMultiEntityChanged(Quest, Row<QuestSlotEntity>(3, 1));
    animations->OnMultiEntityChanged(Quest, Row<QuestSlotEntity>(7, 2));
    animations->OnMultiEntityChanged(Quest, Row<QuestSlotEntity>(3, 4));
    animations->UnblockAnimationForAllTypes();
    After(100);
    // A change of one slot plays the whole type again while the first play is still pending.
    animations->OnMultiEntityChanged(Quest, Row<QuestSlotEntity>(3, 5));
    // At 200 ms the first play shows slot 7 and then slot 3, which by now stands at 5, so the 4 is
    // never announced. Slot 7 leads because it was seen first, not by its id. The second play, due
    // at 300 ms, has nothing left.
    After(100);
    After(100);
    After(500);

    EXPECT_THAT(announced, ElementsAre("QuestHeaderNotification QuestSlot#7=2 from QuestSlot#7=1",
                                       "QuestHeaderNotification QuestSlot#3=5 from QuestSlot#3=1"));
    // Rows reported through OnMultiEntityChanged are kept per slot, so asking for the type as a
    // whole gives an empty pair.
    const UiAnimationVo none = animations->GetData(Quest);
    EXPECT_EQ(none.Actual, nullptr);
    EXPECT_EQ(none.Retained, nullptr);
}

TEST_F(UiAnimationControllerTest, ClearForgetsBaselinesBlocksAndPendingChanges)
{
    animations->OnEntityChanged(UiAnimationTypes::Bank, Row<BankEntity>(1));
    animations->OnEntityChanged(UiAnimationTypes::Bank, Row<BankEntity>(2));
    animations->OnMultiEntityChanged(Quest, Row<QuestSlotEntity>(7, 1));
    animations->OnMultiEntityChanged(Quest, Row<QuestSlotEntity>(7, 2));
    animations->BlockAnimationForAllTypes();
    // At this point a Bank change and a quest change both wait on running timers and all types are
    // blocked, so one call has to undo three kinds of state.
    animations->Clear();
    After(300);
    EXPECT_THAT(announced, IsEmpty()) << "a timer that fires after Clear finds no pair";

    animations->OnEntityChanged(UiAnimationTypes::Bank, Row<BankEntity>(3));
    After(300);
    EXPECT_THAT(announced, IsEmpty()) << "the first row after Clear is a new baseline";
    // Would stay silent if the block set before Clear still counted, and would name Bank#2 as its
    // origin if the old baseline did.
    animations->OnEntityChanged(UiAnimationTypes::Bank, Row<BankEntity>(4));
    After(200);
    EXPECT_THAT(announced, ElementsAre("Bank Bank#4 from Bank#3")) << "no block survived Clear";
}

}  // namespace
}  // namespace vexa::game
