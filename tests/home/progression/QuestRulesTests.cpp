// The quest and challenge rules the views share, on rows made in the test.

#include "home/progression/quests/QuestRules.h"

#include "data/rows/AccountRows.h"
#include "data/stores/IEntityModel.h"
#include "home/progression/challenges/ChallengeRules.h"
#include "home/progression/quests/QuestListItemContainerView.h"
#include "home/progression/quests/QuestListView.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace vexa::game::home::progression
{
namespace
{
// 2024-05-01T12:00:00Z.
const DateTime Now = DateTime::FromUnixMilliseconds(1714564800000);

// Offsets count from the fixed Now, so no result depends on the clock of the machine. At(-60) is
// 11:59:00Z and At(90) is 12:01:30Z.
DateTime At(double seconds)
{
    return Now + TimeSpan{static_cast<std::int64_t>(seconds * TimeSpan::TicksPerSecond)};
}

std::shared_ptr<SubQuestEntity> SubQuest(bool collected, bool fulfilled, std::string stamp)
{
    auto row = std::make_shared<SubQuestEntity>();
    row->collected = collected;
    row->fulfilled = fulfilled;
    row->fulfilled_stamp = std::move(stamp);
    // AfterRead() comes after the fields are set, as it would for a row that was read from an
    // answer. Calling it earlier would leave it without the stamp.
    row->AfterRead();
    return row;
}

// By default the slot is unfulfilled and has no unlock stamp, which the rules take as unlocked.
std::shared_ptr<QuestSlotEntity> Slot(std::uint32_t id, bool fulfilled = false, std::string unlock = {})
{
    auto row = std::make_shared<QuestSlotEntity>();
    row->id = id;
    row->fulfilled = fulfilled;
    row->unlocked_stamp = std::move(unlock);
    row->AfterRead();
    return row;
}

// Collected together with fulfilled wins, then fulfilled alone, and only then does the date count.
// It is held against now + 1 s in three ways: earlier is Collectible, later is Unlocked, and
// exactly equal is Locked, the same as having no date.
TEST(QuestRulesTest, SubQuestStatesComeFromTheFlagsThenFromTheStampAgainstNowWithItsMargin)
{
    struct Case
    {
        const char* name;
        bool collected;
        bool fulfilled;
        std::string stamp;
        EnumQuestState expected;
    };
    // The first two rows carry dates that lie ahead and would give Unlocked on their own, which
    // proves that the flags are looked at first. The offset rows repeat earlier cases in local
    // time: 14:00:01+02:00 is 12:00:01Z, exactly now + 1 s.
    const std::vector<Case> cases{
        {"collected and fulfilled", true, true, "2024-05-01T12:00:30Z", EnumQuestState::Collected},
        {"fulfilled, its date ahead", false, true, "2024-05-01T13:00:00Z", EnumQuestState::Collectible},
        {"date passed, not fulfilled", false, false, "2024-05-01T11:59:00Z", EnumQuestState::Collectible},
        {"no date", false, false, "", EnumQuestState::Locked},
        {"exactly now + 1 s", false, false, "2024-05-01T12:00:01Z", EnumQuestState::Locked},
        {"a second before now + 1 s", false, false, "2024-05-01T12:00:00Z", EnumQuestState::Collectible},
        {"90 s ahead", false, false, "2024-05-01T12:01:30Z", EnumQuestState::Unlocked},
        // Local wall time with an offset is the same instant as the UTC one.
        {"offset, the same instant as now + 1 s", false, false, "2024-05-01T14:00:01+02:00",
         EnumQuestState::Locked},
        {"offset, 90 s ahead", false, false, "2024-05-01T14:01:30+02:00", EnumQuestState::Unlocked},
        {"offset, passed", false, false, "2024-05-01T13:59:00+02:00", EnumQuestState::Collectible},
    };
    for (const Case& test : cases)
    {
        SCOPED_TRACE(test.name);
        EXPECT_EQ(QuestRules::GetSubQuestState(*SubQuest(test.collected, test.fulfilled, test.stamp), Now),
                  test.expected);
    }
}

// The one-second margin is the same as for sub-quests, but equality falls the other way: a slot
// whose stamp is exactly now + 1 s is Unlocked, and 12:00:02Z is the first whole second that locks
// it.
TEST(QuestRulesTest, ASlotIsLockedOnlyWhileItsUnlockStampLiesMoreThanASecondAhead)
{
    // 14:00:00+02:00 is now itself, and 16:00:00+02:00 is two hours ahead. Comparing the wall time
    // without its offset would lock both.
    const std::vector<std::pair<std::string, EnumQuestState>> cases{
        {"", EnumQuestState::Unlocked},
        {"2024-05-01T12:00:00.500Z", EnumQuestState::Unlocked},
        {"2024-05-01T12:00:01Z", EnumQuestState::Unlocked},
        {"2024-05-01T12:00:02Z", EnumQuestState::Locked},
        {"2024-05-01T14:00:00+02:00", EnumQuestState::Unlocked},
        {"2024-05-01T16:00:00+02:00", EnumQuestState::Locked},
    };
    for (const auto& [stamp, expected] : cases)
    {
        SCOPED_TRACE(stamp);
        EXPECT_EQ(QuestRules::GetQuestSlotState(*Slot(1, false, stamp), Now), expected);
    }
    // The item's state takes no time at all: it depends on the fulfilled flag, while the lock is
    // the slot state's concern.
    EXPECT_EQ(QuestRules::GetQuestItemState(*Slot(1, true)), EnumQuestState::Collectible);
    EXPECT_EQ(QuestRules::GetQuestItemState(*Slot(1, false)), EnumQuestState::Unlocked);
}

// There is no margin here, unlike in the lock rules: a stamp equal to now still blocks the
// replacement, and one a second behind allows it. Being pinned overrides the stamp.
TEST(QuestRulesTest, APinnedSlotHasNoActionAndAnUnpinnedOneReplacesOnceTheStampIsStrictlyPast)
{
    struct Case
    {
        const char* name;
        bool pinned;
        // An empty optional stands for a missing user config row and MinValue for a row without a
        // stamp. Both let the player replace the quest.
        std::optional<DateTime> stamp;
        QuestSlotAction expected;
    };
    const std::vector<Case> cases{
        {"pinned, no stamp", true, DateTime::MinValue(), QuestSlotAction::None},
        {"pinned, stamp passed", true, At(-60), QuestSlotAction::None},
        {"unpinned, no stamp", false, DateTime::MinValue(), QuestSlotAction::ReplaceActive},
        {"unpinned, no user config", false, std::nullopt, QuestSlotAction::ReplaceActive},
        {"unpinned, stamp equal to now", false, Now, QuestSlotAction::ReplaceInactive},
        {"unpinned, stamp ahead", false, At(3600), QuestSlotAction::ReplaceInactive},
        {"unpinned, stamp behind", false, At(-1), QuestSlotAction::ReplaceActive},
    };
    for (const Case& test : cases)
    {
        SCOPED_TRACE(test.name);
        auto slot = Slot(1);
        slot->pinned = test.pinned;
        UserConfigEntity config;
        if (test.stamp) config.NextQuestReplaceStamp = *test.stamp;
        // The missing config is passed as a null pointer, so GetSlotAction has to cope with null.
        EXPECT_EQ(QuestRules::GetSlotAction(*slot, test.stamp ? &config : nullptr, Now), test.expected);
    }
}

// The search runs in two directions: the first entry with the quest's name wins, but among the
// defaults the last one does. So "daily_gifts" gets DailyGifts and not LoginBonus, and "win_races"
// gets InviteFriend and not Onboarding. Reordering a table can therefore change what is shown.
TEST(QuestRulesTest, AQuestGetsTheFirstEntryOfItsNameElseTheLastDefaultElseThePlainItem)
{
    const std::vector<QuestItemTemplate> table{{"default", QuestItemKind::Onboarding},
                                               {"daily_gifts", QuestItemKind::DailyGifts},
                                               {"daily_gifts", QuestItemKind::LoginBonus},
                                               {"default", QuestItemKind::InviteFriend}};
    const std::vector<QuestItemTemplate> noDefault{{"daily_gifts", QuestItemKind::DailyGifts}};
    struct Case
    {
        std::vector<QuestItemTemplate> table;
        const char* name;
        QuestItemKind expected;
    };
    const std::vector<Case> cases{
        {table, "daily_gifts", QuestItemKind::DailyGifts},
        {table, "win_races", QuestItemKind::InviteFriend},
        {noDefault, "win_races", QuestItemKind::Default},
        {{}, "daily_gifts", QuestItemKind::Default},
    };
    for (const Case& test : cases)
    {
        SCOPED_TRACE(test.name);
        EXPECT_EQ(QuestListItemContainerView::ChooseTemplate(test.table, test.name), test.expected);
    }
    // Checks the table the view really uses, where a login bonus must find its own entry and not
    // fall through to a default.
    EXPECT_EQ(
        QuestListItemContainerView::ChooseTemplate(QuestListItemContainerView::Templates(), "login_bonus"),
        QuestItemKind::LoginBonus);
}

TEST(QuestRulesTest, BarsFillByCounterOverTargetClampedAndAnEmptyTargetDrawsAnEmptyBar)
{
    // 12 of 10 is cut to 1 and -2 of 10 is raised to 0. A target of zero or less gives 0 whatever
    // the counter, which also keeps the division by zero out.
    const std::vector<std::tuple<int, int, float>> cases{{3, 10, 0.3f}, {12, 10, 1.0f}, {0, 0, 0.0f},
                                                         {5, 0, 0.0f},  {5, -3, 0.0f},  {-2, 10, 0.0f}};
    for (const auto& [counter, amount, expected] : cases)
    {
        SCOPED_TRACE(std::to_string(counter) + "/" + std::to_string(amount));
        EXPECT_FLOAT_EQ(QuestRules::FillRatio(counter, amount), expected);
    }
}

TEST(QuestRulesTest, StripsAndListsPlaceTheirTilesAndRowsWithTheirGaps)
{
    // Four tiles of 100 leave 200 of the 600, shared out over five gaps of 40, counting both ends.
    // The first tile starts at 40 and the next at 40 + 100 + 40 = 180. No tiles must give an empty
    // list.
    EXPECT_EQ(QuestRules::StripPositions(600.0f, 100.0f, 4),
              (std::vector<float>{40.0f, 180.0f, 320.0f, 460.0f}));
    EXPECT_TRUE(QuestRules::StripPositions(600.0f, 100.0f, 0).empty());
    const QuestListView::Layout rows = QuestListView::Place({200.0f, 240.0f, 200.0f});
    // Rows run downwards with 12 between them: the second starts at -(200 + 12) = -212 and the
    // third at -(212 + 240 + 12) = -464. The height is 464 + 200 + 12 = 676, so the last row is
    // followed by a gap too.
    EXPECT_EQ(rows.Positions, (std::vector<float>{0.0f, -212.0f, -464.0f}));
    EXPECT_FLOAT_EQ(rows.ContentHeight, 676.0f);
}

TEST(QuestRulesTest, TheQuestButtonCountsFulfilledQuestsCollectibleSubQuestsAndAFullQuestBox)
{
    // Each box made here has the same id, so adding a second one replaces the first in the store
    // and the account keeps a single quest box.
    const auto box = [](std::int32_t counter, std::int32_t amount) {
        auto row = std::make_shared<ToolboxSlotEntity>();
        row->id = 90;
        row->type = "quest";
        row->counter = counter;
        row->amount = amount;
        return row;
    };
    // This box is well over its target, but its type is not "quest", so it must neither be counted
    // nor be returned as the quest box.
    const auto other = std::make_shared<ToolboxSlotEntity>();
    other->id = 91;
    other->type = "normal";
    other->counter = 5;
    other->amount = 1;

    EntityModel account;
    account.AddOrUpdate(other);
    EXPECT_EQ(QuestRules::CollectibleCount(&account, Now), 0) << "no quest box row: the count skips the box";
    EXPECT_EQ(QuestRules::GetQuestToolboxSlotEntity(&account), nullptr);
    account.AddOrUpdate(Slot(1, true));
    account.AddOrUpdate(Slot(2, true));
    auto daily = Slot(3);
    // Of the four sub-quests only the second counts at Now: the first is already collected, the
    // third is 90 s ahead and the last has no date.
    daily->v_sub_quests = {SubQuest(true, true, ""), SubQuest(false, true, ""),
                           SubQuest(false, false, "2024-05-01T12:01:30Z"), SubQuest(false, false, "")};
    account.AddOrUpdate(daily);
    account.AddOrUpdate(box(7, 10));
    // Two fulfilled slots and one collectible sub-quest make 3. The box at 7 of 10 adds nothing
    // until the full one below replaces it.
    EXPECT_EQ(QuestRules::CollectibleCount(&account, Now), 3);
    account.AddOrUpdate(box(10, 10));
    EXPECT_EQ(QuestRules::GetQuestToolboxSlotEntity(&account)->id, 90u);
    EXPECT_EQ(QuestRules::CollectibleCount(&account, Now), 4);
    // At this moment the third sub-quest's stamp equals now, which is before now + 1 s, so it has
    // become collectible.
    EXPECT_EQ(QuestRules::CollectibleCount(&account, At(90)), 5) << "the sub-quest's date has come";
    EXPECT_EQ(QuestRules::CollectibleCount(nullptr, Now), 0);
}

// Quest and challenge answers carry different row types for the reward card, and either is
// accepted. The order in the answer decides between two, and an answer without one gives null.
TEST(QuestRulesTest, TheRewardCardIsTheFirstCardRowOfTheAnswerWhereverItStands)
{
    const auto bank = std::make_shared<BankEntity>();
    const auto quest = std::make_shared<ResultQuestRewardCardEntity>();
    const auto challenge = std::make_shared<ResultChallengeRewardCardEntity>();
    struct Case
    {
        const char* name;
        EntityList answer;
        EntityPtr expected;
    };
    const std::vector<Case> cases{
        {"first", EntityList({quest, bank}), quest},
        {"after another table", EntityList({bank, bank, challenge}), challenge},
        {"the first of two", EntityList({bank, challenge, quest}), challenge},
        {"none", EntityList({bank}), nullptr},
        {"empty", EntityList(), nullptr},
    };
    for (const Case& test : cases)
    {
        SCOPED_TRACE(test.name);
        // Compares pointers, so the result must be the very row from the answer and not an equal
        // copy.
        EXPECT_EQ(EntityPtr(QuestRules::FirstRewardCardRow(test.answer)), test.expected);
    }
}

// A name passes with letters, digits and underscores and a length of 1 to 40: 40 letters are
// accepted and 41 are not. A space, a semicolon or a hyphen is enough to refuse it.
TEST(QuestRulesTest, OnlyAPlainNameBecomesAnAnalyticsEvent)
{
    const std::vector<std::pair<std::string, bool>> cases{
        {"onboarding_1", true},        {"Quest_onboarding_2_b", true}, {"", false},
        {"onboarding 1", false},       {"onboarding;drop", false},     {std::string(40, 'a'), true},
        {std::string(41, 'a'), false}, {"onboarding-1", false}};
    for (const auto& [name, plain] : cases)
    {
        SCOPED_TRACE(name);
        EXPECT_EQ(QuestRules::IsPlainEventName(name), plain);
    }
}

// Whole days are dropped and not turned into hours, so 26 hours read 02:00:00. Time that has run
// out stays at zero and does not show a minus sign.
TEST(QuestRulesTest, CountdownsShowHoursMinutesAndSecondsWithoutWholeDays)
{
    const std::vector<std::pair<TimeSpan, std::string>> cases{{TimeSpan::FromSeconds(90), "00:01:30"},
                                                              {TimeSpan::FromHours(26), "02:00:00"},
                                                              {TimeSpan::FromHours(25), "01:00:00"},
                                                              {TimeSpan::FromSeconds(-5), "00:00:00"}};
    for (const auto& [left, text] : cases)
    {
        SCOPED_TRACE(text);
        EXPECT_EQ(QuestRules::Countdown(left), text);
    }
}

TEST(ChallengeRulesTest, MarkersAndStepsFollowTheRunBoundedByWhatWasMade)
{
    struct Case
    {
        const char* name;
        std::int32_t losses;
        std::int32_t maxLosses;
        std::int32_t selected;
    };
    // The losses are bounded by the markers that were made: 7 losses with 3 markers select 3, and
    // -1 selects none. Without the bound, a view would reach past its markers.
    const std::vector<Case> cases{{"2 of 3", 2, 3, 2},
                                  {"3 of 5", 3, 5, 3},
                                  {"losses above the maximum", 7, 3, 3},
                                  {"no markers made", 2, 0, 0},
                                  {"negative", -1, 3, 0}};
    for (const Case& test : cases)
    {
        SCOPED_TRACE(test.name);
        EXPECT_EQ(ChallengeRules::SelectedMarkers(test.losses, ChallengeRules::StepCount(test.maxLosses)),
                  test.selected);
    }
    // The step count comes from row data, so it is limited at both ends before anything is built
    // from it.
    EXPECT_EQ(ChallengeRules::StepCount(5000), ChallengeRules::MaxSteps);
    EXPECT_EQ(ChallengeRules::StepCount(-4), 0);
    // Five steps at three wins: 1 to 3 reached, 4 and 5 not.
    for (std::int32_t step = 1; step <= 5; ++step)
    {
        SCOPED_TRACE(step);
        EXPECT_EQ(ChallengeRules::IsStepReached(3, step), step <= 3);
    }
}

TEST(ChallengeRulesTest, AStepRewardIsAskedForOnceTheRunReachedItsStepAndAStartNeedsTheWholeCost)
{
    // The run needs at least as many wins as the step: at a step of 3, a run with 2 is refused
    // while 3 and 5 pass.
    ChallengeRewardSlotEntity step;
    step.wins = 3;
    ChallengeSlotEntity run;
    for (const auto& [wins, collectable] :
         std::vector<std::pair<int, bool>>{{2, false}, {3, true}, {5, true}})
    {
        SCOPED_TRACE(wins);
        run.wins = wins;
        EXPECT_EQ(ChallengeRules::CanCollectStep(step, &run), collectable);
    }
    EXPECT_FALSE(ChallengeRules::CanCollectStep(step, nullptr)) << "no run row: the tap does nothing";

    BankEntity bank;
    // The cost is 500, and having exactly that much is enough. A missing bank row, checked below,
    // counts as lacking even 1.
    for (const auto& [hard, lacks] :
         std::vector<std::pair<int, bool>>{{499, true}, {500, false}, {501, false}})
    {
        SCOPED_TRACE(hard);
        bank.hard = hard;
        EXPECT_EQ(ChallengeRules::LacksAntimatter(&bank, 500), lacks);
    }
    EXPECT_TRUE(ChallengeRules::LacksAntimatter(nullptr, 1));
    EXPECT_EQ(ChallengeRules::ConfirmationTitle("b"), "<b>");
}

TEST(ChallengeRulesTest, AGetOrStartAnswerStoresItsRunRowsOnly)
{
    EntityModel account;
    auto stored = std::make_shared<ChallengeSlotEntity>();
    stored->id = 4;
    stored->state = "none";
    account.AddOrUpdate(stored);
    auto started = std::make_shared<ChallengeSlotEntity>();
    started->id = 4;
    started->state = "started";
    auto bank = std::make_shared<BankEntity>();
    // The answer holds a bank row as well, and it must not reach the account: the one row left
    // afterwards is the run.
    ChallengeRules::StoreRunRows(EntityList({bank, started}), &account);
    // An assertion and not an expectation, because the next line dereferences the row it looks up.
    ASSERT_EQ(account.Entities().size(), 1u);
    EXPECT_EQ(account.GetElement<ChallengeSlotEntity>()->state, "started");
    EXPECT_TRUE(ChallengeRules::IsRunning(*started));
    // The test's own pointer still says "none", so the update put the new row in place of the old
    // one and did not write into it. Code that holds on to a run row has to fetch it again after
    // an answer.
    EXPECT_FALSE(ChallengeRules::IsRunning(*stored));
}

}  // namespace
}  // namespace vexa::game::home::progression
