/*
 * Checks when the reminder for a missed unlock is due and how refreshing it talks to the
 * notification service. Each case fills an account store with slots, asks IsDue directly and then
 * runs Refresh against a strict mock. The reminder text comes from a language file written to a
 * temporary folder, so the translator has to be configured before a test runs. Store and mock live
 * through the whole loop and are cleared between the cases.
 */
#include "data/services/MissedUnlockReminder.h"
#include "data/rows/ShopRows.h"
#include "data/rows/ToolboxQuestRows.h"
#include "framework/localisation/Translator.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

namespace vexa::game
{
namespace
{
using ::testing::InSequence;

// Both overloads for scheduling are mocked, one taking a point in time and one a delay, so a call
// to the wrong one is noticed.
class NotificationServiceMock : public INotificationService
{
public:
    MOCK_METHOD(void, Register, (), (override));
    MOCK_METHOD(void, Unregister, (), (override));
    MOCK_METHOD(void, ScheduleLocalNotification,
                (std::string_view, std::string_view, std::string_view, DateTime), (override));
    MOCK_METHOD(void, ScheduleLocalNotification,
                (std::string_view, std::string_view, std::string_view, TimeSpan), (override));
    MOCK_METHOD(void, CancelLocalNotification, (std::string_view), (override));
    MOCK_METHOD(void, DiscardReceivedNotifications, (), (override));
};

// The account store with the given slots (type, state) and a row of another table among them.
class MissedUnlockReminderTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The process id in the name keeps test processes running side by side out of each other's
        // folder.
        _folder =
            std::filesystem::temp_directory_path() / ("vexa_missed_unlock_" + std::to_string(::getpid()));
        std::filesystem::create_directories(_folder);
        // The stream is a temporary, so the file is written and closed at the end of this
        // statement, before the translator is pointed at it.
        std::ofstream(_folder / "language") << R"({"languages": {"fallback": "en-US", "assets": [
            {"name": "en-US", "texts": {"text_notification_missed_unlock": "Your boxes are waiting."}}]}})";
        // The translator is reached through static functions and its state outlives a single test,
        // so it is reset both before and after.
        Translator::ResetForTests();
        Translator::Configure({_folder / "language", nullptr, "US", "en-US"});
    }
    void TearDown() override
    {
        Translator::ResetForTests();
        std::filesystem::remove_all(_folder);
    }

    void Fill(const std::vector<std::pair<std::string, std::string>>& slots)
    {
        // A row of another table goes in first, so the check must pass over rows that are not
        // toolbox slots. The case without slots therefore still has a store with one row.
        account.AddOrUpdate(std::make_shared<OfferSlotEntity>());
        std::uint32_t id = 0;
        for (const auto& [type, state] : slots)
        {
            auto slot = std::make_shared<ToolboxSlotEntity>();
            // Ids count from 1, which keeps the slots of one case apart as separate rows.
            slot->id = ++id;
            slot->type = type;
            slot->state = state;
            account.AddOrUpdate(slot);
        }
    }

    EntityModel account;
    ::testing::StrictMock<NotificationServiceMock> notifications;

private:
    std::filesystem::path _folder;
};

TEST_F(MissedUnlockReminderTest, DueOnlyWhenANormalSlotIsLockedAndNoneIsUnlocking)
{
    struct Case
    {
        std::vector<std::pair<std::string, std::string>> slots;
        bool due;
    };
    // The locked and unlocking pair appears in both orders: a scan that stopped at the first
    // locked slot would get one of them wrong.
    const std::vector<Case> cases = {
        {{{"normal", "locked"}, {"normal", "empty"}}, true},
        {{{"normal", "empty"}, {"normal", "locked"}, {"normal", "unlocked"}}, true},
        {{{"normal", "locked"}, {"normal", "unlocking"}}, false},
        {{{"normal", "unlocking"}, {"normal", "locked"}}, false},
        {{{"normal", "empty"}, {"normal", "empty"}}, false},
        {{{"normal", "unlocked"}}, false},
        {{}, false},
        // Only normal slots count: other slots neither call for the reminder nor hold it back.
        {{{"free", "locked"}, {"token", "locked"}, {"purchased", "locked"}}, false},
        {{{"normal", "locked"}, {"token", "unlocking"}, {"free", "unlocking"}}, true},
        // The states are the server's texts, compared exactly.
        {{{"normal", "Locked"}}, false},
        {{{"Normal", "locked"}}, false},
    };
    for (const Case& c : cases)
    {
        std::string name;
        for (const auto& [type, state] : c.slots) name += type + "/" + state + " ";
        SCOPED_TRACE(name);
        // Ids start at 1 again in each case, so without this a shorter case would keep slots of a
        // longer one before it.
        account.Entities().clear();
        Fill(c.slots);
        EXPECT_EQ(MissedUnlockReminder::IsDue(account), c.due);

        // The pending reminder is always cancelled first; a due one is set again in five minutes.
        ::testing::Mock::VerifyAndClearExpectations(&notifications);
        // Expectations made while this object lives must be met in the order written, here the
        // cancel and then the schedule. It ends with the round, so the rounds are not chained
        // together.
        InSequence order;
        EXPECT_CALL(notifications, CancelLocalNotification(MissedUnlockReminder::Tag));
        // When the reminder is not due no schedule call is expected, and the strict mock turns one
        // into a failure.
        if (c.due)
            EXPECT_CALL(notifications,
                        ScheduleLocalNotification("Vexa", "Your boxes are waiting.",
                                                  "notification.missed_unlock", TimeSpan::FromMinutes(5)));
        // The title is passed in by the caller, while the text must be the one from the language
        // file written in SetUp.
        MissedUnlockReminder::Refresh(account, notifications, "Vexa");
        ::testing::Mock::VerifyAndClearExpectations(&notifications);
    }
}

}  // namespace
}  // namespace vexa::game
