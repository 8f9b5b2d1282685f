/*
 * Checks that a server reply in JSON becomes the right row objects, from the table name through
 * the field values to the questions the rows answer about themselves. Most tests hand JSON text to
 * a fixture, which runs it through the reply reader and gives back a list of rows or one typed
 * row. The fixture also catches error log lines for the length of a test, so a test can tell a row
 * that was skipped quietly from one that was refused with a message. Tests of a plain rule on one
 * or two fields build the row by hand instead. Two tests ask the type mapper directly, and the
 * last one checks the starting values of plain value objects.
 */
#include "data/rows/AccountRows.h"
#include "data/rows/CardRows.h"
#include "data/rows/EntityRowReader.h"
#include "data/rows/EntityTypeMapper.h"
#include "data/rows/HomeShellRows.h"
#include "data/MainValueObjects.h"
#include "data/rows/RaceRows.h"
#include "data/rows/ServerConfigRows.h"
#include "data/stores/ServerModel.h"
#include "data/rows/ShopRows.h"
#include "data/rows/TeamRows.h"
#include "data/rows/ToolboxQuestRows.h"
#include "platform/core/Log.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <functional>
#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

namespace vexa::game
{
namespace
{
using ::testing::ElementsAre;
using vexa::platform::Log;
using vexa::platform::LogLevel;

// Reads rows through the reply reader, so every test goes through the mapper, the field lists and the
// after-read hooks together.
class RowClassesTest : public ::testing::Test
{
protected:
    // Installs a sink that copies Error lines into the fixture and ignores other levels. SetSink
    // hands back the sink it replaces, which is kept for TearDown. The lambda holds this fixture's
    // address, so it must be taken out again before the fixture is destroyed, or a later log line
    // would write into a dead object.
    void SetUp() override
    {
        _previousSink = Log::SetSink([this](LogLevel level, std::string_view line) {
            if (level == LogLevel::Error) errors.emplace_back(line);
        });
    }
    void TearDown() override { Log::SetSink(_previousSink); }

    // Takes a whole reply body: one object whose keys are table names and whose values hold a
    // "rows" array. Broken JSON, or a root that is not an object, throws here and fails the test,
    // so a mistake in the test text is not confused with a skipped row.
    EntityList ReadTables(const std::string& tablesJson)
    {
        // Parsing again with the same parser reuses its memory, so the element of the previous
        // call is dead from here on. The returned rows are compared long after later reads, for
        // example in the clone and icon tests.
        _document = _parser.parse(tablesJson);
        return EntityRowReader::ReadTables(_document.get_object().value());
    }

    // The one row of `table`, or none when it was skipped.
    EntityPtr ReadRow(const std::string& table, const std::string& rowJson)
    {
        // Wraps one row in a reply: table Team with row {"id": 1} becomes {"Team": {"rows":
        // [{"id": 1}]}}. The row text is pasted in unescaped, so callers must pass a complete JSON
        // object.
        EntityList rows = ReadTables(R"({")" + table + R"(": {"rows": [)" + rowJson + "]}}");
        return rows.empty() ? nullptr : rows.front();
    }

    // Takes the table name from the row class, so a test names the class once and the mapper has
    // to lead back to it. The result is null both when the row was skipped and when the mapper
    // built another class. The check is an EXPECT because an ASSERT can't be used in a function
    // that returns a value; a test that must stop on null asserts it itself.
    template <typename Row>
    std::shared_ptr<Row> Read(const std::string& rowJson)
    {
        auto row = std::dynamic_pointer_cast<Row>(ReadRow(std::string(Row::TableName), rowJson));
        EXPECT_NE(row, nullptr) << Row::TableName << ": " << rowJson;
        return row;
    }

    // Error lines in the order they were logged. They pile up over all reads of one test, so a
    // test that counts the lines of a single read clears the list first.
    std::vector<std::string> errors;

private:
    // Owns the memory that the parsed element points into, so it has to live at least as long as
    // the element is used. That is why it is a member and not a local of ReadTables.
    simdjson::dom::parser _parser;
    simdjson::dom::element _document;
    Log::Sink _previousSink;
};

// Parses without converting anything: the result is UTC because the texts passed to it end in Z.
DateTime Utc(const char* text) { return DateTime::ParseIso8601(text).value(); }

// Holds the mapper and the row classes to the same list in both directions: each listed name must
// build a row that reports that name, and the mapper must know no name beyond the list.
TEST(RowMapperTest, EveryTableNameMapsToItsRowClass)
{
    // Written out by hand rather than taken from the mapper, so that a table dropped from the
    // mapper or added to it by accident fails the test. A new table needs an entry here and the
    // count below raised by one.
    const std::vector<std::string> names = {"Accounting",
                                            "AccountingConfig",
                                            "AccountingException",
                                            "Achievement",
                                            "AchievementSlot",
                                            "ActiveBoost",
                                            "AdSale",
                                            "AdSaleReward",
                                            "AdSaleRewardConfig",
                                            "Bank",
                                            "Boost",
                                            "Car",
                                            "CarConfig",
                                            "Card",
                                            "CardDeck",
                                            "CardDonateAmount",
                                            "CardOfferSlot",
                                            "CardRequestAmount",
                                            "Challenge",
                                            "ChallengeReward",
                                            "ChallengeRewardSlot",
                                            "ChallengeSlot",
                                            "CollectionCard",
                                            "Component",
                                            "Customization",
                                            "Deleted",
                                            "Gateway",
                                            "GeneralConfig",
                                            "Zentravox",
                                            "LoginException",
                                            "LoginToken",
                                            "MarketingConfig",
                                            "Message",
                                            "OfferSlot",
                                            "OwnedCustomization",
                                            "Performance",
                                            "Perk",
                                            "PerkDeck",
                                            "PowerUp",
                                            "PreconditionException",
                                            "Progression",
                                            "Quest",
                                            "QuestReward",
                                            "QuestSlot",
                                            "Race",
                                            "RaceConfig",
                                            "RaceReward",
                                            "RaceSubscription",
                                            "Racetrack",
                                            "RacetrackSegment",
                                            "ResultChallengeReward",
                                            "ResultChallengeRewardCard",
                                            "ResultFriendListEntry",
                                            "ResultFriends",
                                            "ResultLoadOut",
                                            "ResultOpenToolbox",
                                            "ResultQuestReward",
                                            "ResultQuestRewardCard",
                                            "ResultRaceHistory",
                                            "ResultTeamMemberInfo",
                                            "ResultTeamMemberPerformance",
                                            "ResultTeamTrophyLeaderboard",
                                            "ResultUserSearchEntity",
                                            "ResultUserTrophyLeaderboard",
                                            "Season",
                                            "SeasonConfig",
                                            "SeasonParticipation",
                                            "ShopOffer",
                                            "SpecialShopOffer",
                                            "SpecialShopOfferSlot",
                                            "SubQuest",
                                            "Team",
                                            "TeamConfig",
                                            "TeamMember",
                                            "TeamStreamCardRequest",
                                            "TeamStreamFriendlyBattleRequest",
                                            "TeamStreamJoinRequest",
                                            "TeamStreamMemberChange",
                                            "TeamStreamMessage",
                                            "TeamStreamRoleChange",
                                            "TeamTokensToolbox",
                                            "Tokens",
                                            "Toolbox",
                                            "ToolboxConfig",
                                            "ToolboxSlot",
                                            "Trophies",
                                            "Tutorial",
                                            "UnreadTeamStream",
                                            "UrlConfig",
                                            "User",
                                            "UserConfig",
                                            "Vehicle",
                                            "Victories",
                                            "VirtualObject",
                                            "WeeklyTeamDonations"};
    // Guards the list itself. If an entry were lost from the list and the mapper together, the
    // comparison between the two would still pass, but this number would not.
    ASSERT_EQ(names.size(), 95u);
    EXPECT_EQ(EntityTypeMapper::KnownTableCount(), names.size());

    for (const auto& name : names)
    {
        SCOPED_TRACE(name);
        // The lookup gives a factory, not a row. It is asserted before it is called, because
        // calling an empty one would end the test without naming the table; the trace above
        // supplies that name.
        const auto factory = EntityTypeMapper::GetEntityTypeByName(name);
        ASSERT_NE(factory, nullptr);
        EntityPtr row = factory();
        EXPECT_EQ(row->GetTableName(), name);
        // The class name is the table name plus "Entity", so Bank gives BankEntity. Three tables
        // break the rule: Performance and ResultRaceHistory are served by classes with other
        // names, and ResultUserSearchEntity already ends in the suffix and does not get it twice.
        std::string className = name + "Entity";
        if (name == "Performance") className = "PropertiesEntity";
        if (name == "ResultRaceHistory") className = "RaceHistoryEntity";
        if (name == "ResultUserSearchEntity") className = "ResultUserSearchEntity";
        EXPECT_EQ(row->TypeName(), className);
        // A row that nothing has been read into has id 0 and shard -1. The nested row test relies
        // on the same id 0 to recognise a row that was not sent.
        EXPECT_EQ(row->id, 0u);
        EXPECT_EQ(row->shard, -1);
    }

    // Copied into strings so both sides of the comparison have the same type. The order of the
    // mapper's names does not matter, and a mismatch prints the names that differ, which the bare
    // count above can't do.
    auto known = EntityTypeMapper::KnownTableNames();
    std::vector<std::string> knownNames(known.begin(), known.end());
    EXPECT_THAT(knownNames, ::testing::UnorderedElementsAreArray(names));
}

// The lookup matches whole names exactly. The list tries classes the mapper does not offer, shared
// base names such as Deck and TeamStream, class names in place of table names (PerformanceEntity,
// RaceHistory), other letter case ("user" for User) and the empty name. Each must give a null
// factory and not a near match.
TEST(RowMapperTest, NamesThatAreNoTablesStayUnknown)
{
    for (const char* name : {"CardCompensation", "TeamStreamNewMessages", "ResultReward", "ResultRewardCard",
                             "Deck", "TeamStream", "ResultUserSearch", "PerformanceEntity", "Properties",
                             "RaceHistory", "user", "ZENTRAVOX", ""})
    {
        SCOPED_TRACE(name);
        EXPECT_EQ(EntityTypeMapper::GetEntityTypeByName(name), nullptr);
    }
    // The classes still name their tables.
    EXPECT_EQ(TeamStreamNewMessagesEntity().GetTableName(), "TeamStreamNewMessages");
    EXPECT_EQ(CardCompensationEntity().GetTableName(), "CardCompensation");
    // DeckEntity is the shared base of the card and perk decks and stands for no table of its own,
    // so asking it for a table name throws instead of returning something that could be looked up.
    EXPECT_THROW(DeckEntity().GetTableName(), std::logic_error);
}

TEST_F(RowClassesTest, RowsUnderNamesThatAreNoTablesAreSkipped)
{
    // Three tables the mapper does not know come before one it does. The row with id 4 must still
    // arrive, which shows that an unknown table is passed over without ending the read.
    EntityList rows = ReadTables(R"({
        "CardCompensation": {"rows": [{"id": 1}]},
        "TeamStreamNewMessages": {"rows": [{"id": 2, "message": "x"}]},
        "ResultReward": {"rows": [{"id": 3}]},
        "ResultQuestReward": {"rows": [{"id": 4}]}})");
    ASSERT_EQ(rows.size(), 1u);
    // The surviving row is a ResultQuestReward, found here through its base class
    // ResultRewardEntity, although the name ResultReward itself is no table.
    EXPECT_NE(std::dynamic_pointer_cast<ResultRewardEntity>(rows[0]), nullptr);
    EXPECT_EQ(rows[0]->id, 4u);
    // Skipping an unknown table logs no error, unlike a row with a bad value, which is reported. A
    // reply may therefore carry tables the mapper does not know without filling the error log.
    EXPECT_TRUE(errors.empty());
}

// Every after-read stamp: parsed keeping its kind when given, the minimum date-time when missing or empty.
TEST_F(RowClassesTest, StampsAreParsedIntoTheirDateTimeFields)
{
    // One line of the table below: which member of which table holds the stamp, and how to reach
    // the field it ends up in. The getter takes the base class so that unrelated row classes fit
    // in one vector.
    struct Case
    {
        std::string table;
        std::string member;
        std::function<DateTime(const Entity&)> field;
    };
    // Turns a member pointer into a getter on the base class; the row type is deduced from the
    // pointer. The cast is to a reference, so a row of another class throws std::bad_cast and
    // fails the test rather than reading a wrong field.
    const auto get = []<typename Row>(DateTime Row::*member) {
        return std::function<DateTime(const Entity&)>(
            [member](const Entity& row) { return dynamic_cast<const Row&>(row).*member; });
    };
    // A stamp field added to a row belongs in this table. The six TeamStream tables go through the
    // same base field on purpose: it shows that the hook of the base class runs for every one of
    // those derived rows.
    const std::vector<Case> cases = {
        {"Message", "stamp_created", get(&MessageEntity::CreatedTime)},
        {"UserConfig", "rematch_start_stamp", get(&UserConfigEntity::RematchStartTime)},
        {"UserConfig", "next_quest_replace_stamp", get(&UserConfigEntity::NextQuestReplaceStamp)},
        {"Card", "publish_stamp", get(&CardEntity::PublishStamp)},
        {"ToolboxSlot", "unlocked_stamp", get(&ToolboxSlotEntity::UnlockedDateTime)},
        {"QuestSlot", "unlocked_stamp", get(&QuestSlotEntity::UnlockStamp)},
        {"SubQuest", "fulfilled_stamp", get(&SubQuestEntity::FulfilledStamp)},
        {"Challenge", "start_stamp", get(&ChallengeEntity::StartStamp)},
        {"Challenge", "end_stamp", get(&ChallengeEntity::EndStamp)},
        {"AdSale", "stamp_next_video", get(&AdSaleEntity::NextVideoDate)},
        {"TeamMember", "stamp_last_promote_demote_action", get(&TeamMemberEntity::LastPromoteDemoteAction)},
        {"TeamMember", "stamp_next_card_donation", get(&TeamMemberEntity::NextCardDonationDateTime)},
        {"TeamMember", "stamp_next_card_request", get(&TeamMemberEntity::NextCardRequestDateTime)},
        {"TeamTokensToolbox", "end_stamp", get(&TeamTokensToolboxEntity::EndDateTime)},
        {"TeamTokensToolbox", "start_stamp", get(&TeamTokensToolboxEntity::StartDateTime)},
        {"TeamStreamMessage", "stamp_created", get(&TeamStreamEntity::CreatedDateTime)},
        {"TeamStreamCardRequest", "stamp_created", get(&TeamStreamEntity::CreatedDateTime)},
        {"TeamStreamFriendlyBattleRequest", "stamp_created", get(&TeamStreamEntity::CreatedDateTime)},
        {"TeamStreamJoinRequest", "stamp_created", get(&TeamStreamEntity::CreatedDateTime)},
        {"TeamStreamMemberChange", "stamp_created", get(&TeamStreamEntity::CreatedDateTime)},
        {"TeamStreamRoleChange", "stamp_created", get(&TeamStreamEntity::CreatedDateTime)},
        {"ResultTeamMemberPerformance", "joined_stamp", get(&ResultTeamMemberPerformanceEntity::JoinedStamp)},
        {"ResultTeamMemberPerformance", "stamp_last_role_change",
         get(&ResultTeamMemberPerformanceEntity::StampLastRoleChange)},
        {"ResultTeamMemberPerformance", "stamp_last_active",
         get(&ResultTeamMemberPerformanceEntity::StampLastActive)},
        {"SpecialShopOfferSlot", "stamp_expires", get(&SpecialShopOfferSlotEntity::ExpiresDateTime)},
        {"OfferSlot", "stamp_expires", get(&OfferSlotEntity::ExpiresDateTime)},
        {"CardOfferSlot", "stamp_expires", get(&CardOfferSlotEntity::ExpiresDateTime)},
        {"ActiveBoost", "stamp_expired", get(&ActiveBoostEntity::ExpiresDateTime)},
    };
    const DateTime expected = Utc("2026-12-26T07:37:10Z");
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.table + "." + c.member);
        EntityPtr stamped = ReadRow(c.table, R"({"id": 1, ")" + c.member + R"(": "2026-12-26T07:37:10Z"})");
        ASSERT_NE(stamped, nullptr);
        EXPECT_EQ(c.field(*stamped), expected);
        // The kind is checked apart from the value, so the test does not depend on whether
        // comparing two date-times looks at the kind.
        EXPECT_EQ(c.field(*stamped).Kind, DateTimeKind::Utc);

        const std::string emptyStamp = R"({"id": 1, ")" + c.member + R"(": ""})";
        // The two ways of having no stamp, a missing member and an empty text, must end in the
        // same minimum value. Code that compares stamps can then treat both as a moment long past.
        for (const std::string& row : {std::string(R"({"id": 1})"), emptyStamp})
        {
            EntityPtr unstamped = ReadRow(c.table, row);
            ASSERT_NE(unstamped, nullptr);
            EXPECT_TRUE(c.field(*unstamped).IsMinValue()) << row;
        }

        // Text that is neither empty nor a date is not turned into the minimum value: the whole
        // row is refused, with exactly one error line. The list is cleared first so that lines of
        // earlier cases are not counted.
        errors.clear();
        EXPECT_EQ(ReadRow(c.table, R"({"id": 1, ")" + c.member + R"(": "yesterday"})"), nullptr);
        EXPECT_EQ(errors.size(), 1u) << "a bad stamp fails the row";
    }
    // Stamps the client keeps as text are not parsed, so any text is accepted.
    EXPECT_EQ(Read<TeamEntity>(R"({"id": 1, "stamp_created": "soon"})")->stamp_created, "soon");
    EXPECT_EQ(Read<SeasonParticipationEntity>(R"({"id": 1, "stamp_end": "soon"})")->stamp_end, "soon");
}

// Nested rows marked as dropped are none when the server sends none (or a row with id 0); the others stay
// present with id 0.
TEST_F(RowClassesTest, NestedRowsAbsentWithIdZeroOrDropped)
{
    // The flag tells which of two outcomes an absent nested row has: true expects a null pointer,
    // false expects a row that is present with id 0. Code using a member of the first kind must
    // test for null; for the second kind it looks at the id.
    struct Case
    {
        std::string table;
        std::string member;
        bool dropped;
        std::function<std::shared_ptr<const Entity>(const Entity&)> field;
    };
    // Gives every nested member the same shape, a shared pointer to a constant Entity, whichever
    // way the row stores it. The return type of the inner lambda is spelled out because its two
    // branches return different types.
    const auto get = []<typename Row, typename Nested>(Nested Row::*member) {
        return std::function<std::shared_ptr<const Entity>(const Entity&)>(
            [member](const Entity& row) -> std::shared_ptr<const Entity> {
                // A member that offers IsBuilt() is stored inside its row and is not a shared
                // pointer. Its address is wrapped with an empty owner, so the result is not null
                // but keeps nothing alive: the outer row has to stay in scope while the result is
                // used. The test is made at compile time because neither branch has to compile for
                // the other kind of member.
                if constexpr (requires { (dynamic_cast<const Row&>(row).*member).IsBuilt(); })
                    // A nested row kept inside its row is always there; it lives as long as the row.
                    return std::shared_ptr<const Entity>(std::shared_ptr<const Entity>(),
                                                         &*(dynamic_cast<const Row&>(row).*member));
                else
                    return dynamic_cast<const Row&>(row).*member;
            });
    };
    const std::vector<Case> cases = {
        {"UserConfig", "rematch_user", true, get(&UserConfigEntity::rematch_user)},
        {"UserConfig", "challenger_user", false, get(&UserConfigEntity::challenger_user)},
        {"UserConfig", "challenged_user", false, get(&UserConfigEntity::challenged_user)},
        {"ResultFriendListEntry", "team", true, get(&ResultFriendListEntryEntity::team)},
        {"ResultFriendListEntry", "progression", false, get(&ResultFriendListEntryEntity::progression)},
        {"ResultUserSearchEntity", "team", true, get(&ResultUserSearchEntity::team)},
        {"ResultUserSearchEntity", "trophies", false, get(&ResultUserSearchEntity::trophies)},
        {"ResultUserTrophyLeaderboard", "team", true, get(&ResultUserTrophyLeaderboardEntity::team)},
        {"ResultUserTrophyLeaderboard", "user", false, get(&ResultUserTrophyLeaderboardEntity::user)},
        {"ResultUserTrophyLeaderboard", "trophies", false, get(&ResultUserTrophyLeaderboardEntity::trophies)},
        {"AchievementSlot", "v_achievement", false, get(&AchievementSlotEntity::v_achievement)},
        {"Victories", "v_user", false, get(&VictoriesEntity::v_user)},
        {"CollectionCard", "v_perk", false, get(&CollectionCardEntity::v_perk)},
        {"CollectionCard", "v_card", false, get(&CollectionCardEntity::v_card)},
        {"Vehicle", "v_properties", false, get(&VehicleEntity::v_properties)},
        {"ResultLoadOut", "card", false, get(&ResultLoadOutEntity::card)},
        {"RaceReward", "v_opponent_team", true, get(&RaceRewardEntity::v_opponent_team)},
        {"RaceReward", "opponent", false, get(&RaceRewardEntity::opponent)},
        {"RaceSubscription", "team", true, get(&RaceSubscriptionEntity::team)},
        {"ResultRaceHistory", "winner_team", false, get(&RaceHistoryEntity::winner_team)},
        {"ResultRaceHistory", "loser_team", false, get(&RaceHistoryEntity::loser_team)},
        {"Season", "v_winner", false, get(&SeasonEntity::v_winner)},
        {"SeasonParticipation", "v_season", true, get(&SeasonParticipationEntity::v_season)},
        {"SeasonParticipation", "v_reward_season", true, get(&SeasonParticipationEntity::v_reward_season)},
        {"QuestSlot", "v_quest_reward", true, get(&QuestSlotEntity::v_quest_reward)},
        {"QuestSlot", "v_quest", false, get(&QuestSlotEntity::v_quest)},
        {"SubQuest", "v_quest_reward", false, get(&SubQuestEntity::v_quest_reward)},
        {"Challenge", "v_finish_toolbox", false, get(&ChallengeEntity::v_finish_toolbox)},
        {"ChallengeSlot", "v_finish_toolbox_next", false, get(&ChallengeSlotEntity::v_finish_toolbox_next)},
        {"AdSale", "v_ad_sale_reward", false, get(&AdSaleEntity::v_ad_sale_reward)},
        {"TeamConfig", "card_request_amount", false, get(&TeamConfigEntity::card_request_amount)},
        {"ResultTeamTrophyLeaderboard", "team", false, get(&ResultTeamTrophyLeaderboardEntity::team)},
        {"TeamStreamRoleChange", "moderator", false, get(&TeamStreamRoleChangeEntity::moderator)},
        {"TeamStreamMessage", "user", false, get(&TeamStreamEntity::user)},
        {"SpecialShopOfferSlot", "v_special_shop_offer", false,
         get(&SpecialShopOfferSlotEntity::v_special_shop_offer)},
        {"CardOfferSlot", "v_power_up", false, get(&CardOfferSlotEntity::v_power_up)},
        {"ActiveBoost", "v_boost", false, get(&ActiveBoostEntity::v_boost)},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.table + "." + c.member);
        // Three spellings of "no nested row": the member left out, an explicit null, and an object
        // whose id is 0. For rematch_user the second gives {"id": 1, "rematch_user": null}. All
        // three must have the same outcome for a given member.
        for (const std::string& nested :
             {std::string(), R"(, ")" + c.member + R"(": null)", R"(, ")" + c.member + R"(": {"id": 0})"})
        {
            EntityPtr row = ReadRow(c.table, R"({"id": 1)" + nested + "}");
            ASSERT_NE(row, nullptr) << nested;
            // Must come after the row and in the same scope, since for some members this pointer
            // does not own what it points to.
            auto value = c.field(*row);
            if (c.dropped)
            {
                EXPECT_EQ(value, nullptr) << nested;
            }
            else
            {
                ASSERT_NE(value, nullptr) << nested;
                EXPECT_EQ(value->id, 0u);
            }
        }
        // With a real id the flag makes no difference: the nested row is there in both groups.
        // Shard 2 is sent as well because it differs from the -1 of an unread row, which proves
        // that the nested object was really read.
        EntityPtr row = ReadRow(c.table, R"({"id": 1, ")" + c.member + R"(": {"id": 7, "shard": 2}})");
        ASSERT_NE(row, nullptr);
        auto value = c.field(*row);
        ASSERT_NE(value, nullptr);
        EXPECT_EQ(value->id, 7u);
        EXPECT_EQ(value->shard, 2);
    }
}

TEST_F(RowClassesTest, AccountRows)
{
    // A team id of 0 means no team; any real id, such as 12, means there is one.
    auto user = Read<UserEntity>(R"({"id": 1, "team_id": 0})");
    EXPECT_FALSE(user->HasTeam());
    EXPECT_TRUE(Read<UserEntity>(R"({"id": 1, "team_id": 12})")->HasTeam());

    // The team is left out here and comes back as null, while user, trophies and progression are
    // read into their own nested rows. The 65535 is the largest unsigned 16-bit number and must
    // arrive unchanged, not as -1.
    auto leaderboard = Read<ResultUserTrophyLeaderboardEntity>(
        R"({"id": 1, "rank": 3, "own": true, "user": {"id": 5, "name": "Ann"},
            "trophies": {"id": 6, "trophies": 900},
            "progression": {"id": 7, "player_level": 12, "found_cards": 65535}})");
    EXPECT_EQ(leaderboard->team, nullptr);
    EXPECT_EQ(leaderboard->user->name, "Ann");
    EXPECT_EQ(leaderboard->trophies->trophies, 900);
    EXPECT_EQ(leaderboard->progression->player_level, 12);
    EXPECT_EQ(leaderboard->progression->found_cards, 65535);

    // The logo 1025 is 1 + 1 * 1024, which unpacks to design 1 and background 1. Those indices are
    // filled after reading, so a background of 1 means the hook ran for the nested team too.
    auto withTeam =
        Read<ResultFriendListEntryEntity>(R"({"id": 1, "team": {"id": 4, "name": "Red", "logo": 1025}})");
    ASSERT_NE(withTeam->team, nullptr);
    EXPECT_EQ(withTeam->team->name, "Red");
    EXPECT_EQ(withTeam->team->BackgroundColorIndex, 1) << "a nested row runs its own hook";

    // 2099200 is 2097152 + 2048, so exactly bits 21 and 11 are set. Steps are independent bits and
    // not a running count: two of them are done here while the Loadout step is not.
    auto tutorial = Read<TutorialEntity>(R"({"id": 1, "progress": 2099200})");
    EXPECT_NE(tutorial->progress & static_cast<std::int32_t>(TutorialSteps::Perks), 0);
    EXPECT_NE(tutorial->progress & static_cast<std::int32_t>(TutorialSteps::Upgrade), 0);
    EXPECT_EQ(tutorial->progress & static_cast<std::int32_t>(TutorialSteps::Loadout), 0);

    auto command = Read<VirtualObjectEntity>(R"({"id": 1, "type": "ShowMessage", "parameters": ["a", "b"]})");
    EXPECT_THAT(command->parameters, ElementsAre("a", "b"));

    // Unsigned fields reject negative numbers: the row is skipped.
    EXPECT_EQ(ReadRow("Victories", R"({"id": 1, "streak": -1})"), nullptr);
    // 65536 is one more than 16 bits can hold. It is refused along with its row, where a plain
    // cast would have turned it into level 0.
    EXPECT_EQ(ReadRow("Progression", R"({"id": 1, "player_level": 65536})"), nullptr);
}

TEST_F(RowClassesTest, CollectionCardWithOnlyAPerk)
{
    // The card's own level is 2 and its perk's level is 3, so the checks below can tell which of
    // the two a getter uses. The next-level row sends no labels, only its level and values.
    auto card = Read<CollectionCardEntity>(R"({"id": 1, "level": 2, "type": "none",
        "v_perk": {"id": 9, "name": "armor", "level": 3, "stats_labels": ["a", "b"], "stats_values": [1.5, 2],
                   "stats_units": ["%", "s"], "stats_prefixes": ["+", "-"]},
        "v_perk_next_level": {"id": 10, "level": 4, "stats_values": [2.5, 3]}})");
    EXPECT_EQ(card->GetName(), "armor");
    // The sub-level is that of the perk row (3), not of the card (2), and the next one comes from
    // the separate next-level row (4) rather than from adding one.
    EXPECT_EQ(card->GetSubLevel(), 3);
    EXPECT_EQ(card->GetSubLevelNext(), 4);
    EXPECT_EQ(card->GetIconName(), "perk_armor");
    EXPECT_THAT(card->GetStatLabels(), ElementsAre("a", "b"));
    EXPECT_THAT(card->GetStatValues(), ElementsAre(1.5f, 2.0f));
    EXPECT_THAT(card->GetStatValuesNext(), ElementsAre(2.5f, 3.0f));
    EXPECT_THAT(card->GetStatUnits(), ElementsAre("%", "s"));
    EXPECT_THAT(card->GetStatPrefix(), ElementsAre("+", "-"));
    // The perk sends no bad stats, yet the result has one empty text for each of the two stats.
    // The list therefore stays in step with the labels and can be read by the same index.
    EXPECT_THAT(card->GetBadStats(), ElementsAre("", ""));
    EXPECT_EQ(card->type, "none");
    // Reading leaves the type as the server sent it, here "none". It changes when SetType is
    // called, which derives it from the kind row that is present.
    card->SetType();
    EXPECT_EQ(card->type, CollectionCardTypes::Perk);

    // A card with no kind row at all still answers: empty name, level 0 and empty lists. Callers
    // don't have to check for a kind row before asking.
    auto empty = Read<CollectionCardEntity>(R"({"id": 2, "type": "car"})");
    EXPECT_EQ(empty->GetName(), "");
    EXPECT_EQ(empty->GetSubLevel(), 0);
    EXPECT_TRUE(empty->GetStatLabels().empty());
    EXPECT_TRUE(empty->GetStatUnits().empty());
    EXPECT_TRUE(empty->GetBadStats().empty());
    empty->SetType();
    EXPECT_EQ(empty->type, "car") << "no kind row leaves the type alone";
}

TEST_F(RowClassesTest, CollectionCardLooksAtTheKindRowsInTheirOrders)
{
    // Name and icon prefer the power-up; the stat arrays prefer the car; units and prefixes of later rows
    // win.
    auto card = Read<CollectionCardEntity>(R"({"id": 1,
        "v_car": {"id": 1, "name": "hauler", "level": 1, "stats_labels": ["speed"], "stats_units": ["km/h"]},
        "v_power_up": {"id": 2, "name": "mine", "level": 5, "stats_labels": ["x", "y"],
                       "stats_units": ["m", "s"],
                       "stats_prefixes": ["~"], "bad_stats": ["y"]}})");
    // Both kind rows are present and disagree in every value, so each check shows which row a
    // getter prefers. Name, sub-level and icon come from the power-up: "mine", 5 and
    // "powerup_mine", not the car's "hauler" and 1.
    EXPECT_EQ(card->GetName(), "mine");
    EXPECT_EQ(card->GetSubLevel(), 5);
    EXPECT_EQ(card->GetIconName(), "powerup_mine");
    EXPECT_THAT(card->GetStatLabels(), ElementsAre("speed"));
    // The labels come from the car but the units from the power-up, and the winning list is taken
    // whole: there are two units although there is one label. Lists of such a mixed card need not
    // have the same length.
    EXPECT_THAT(card->GetStatUnits(), ElementsAre("m", "s"));
    EXPECT_THAT(card->GetStatPrefix(), ElementsAre("~"));
    EXPECT_THAT(card->GetBadStats(), ElementsAre("y"));
    // For the type the car wins over the power-up, the opposite of the choice made for the name.
    card->SetType();
    EXPECT_EQ(card->type, "car");

    // Three labels and nothing else: the unit and prefix lists are still filled with three empty
    // texts, one per label.
    auto car =
        Read<CollectionCardEntity>(R"({"id": 2, "v_car": {"id": 1, "stats_labels": ["a", "b", "c"]}})");
    EXPECT_THAT(car->GetStatUnits(), ElementsAre("", "", "")) << "a row without units keeps the empty texts";
    EXPECT_THAT(car->GetStatPrefix(), ElementsAre("", "", "")) << "car units are not prefixes";
}

TEST_F(RowClassesTest, CollectionCardUpgradeFoundAndLocked)
{
    struct Case
    {
        int upgradeAmount, amount;
        bool canUpgrade;
    };
    // An upgrade needs an amount above zero and at least that many cards held. With 5 needed, 4
    // held is refused while 5 and 9 are accepted. An amount of 0 or below means there is no
    // upgrade to buy, so holding 50 cards does not help.
    for (const Case& c : std::vector<Case>{
             {0, 0, false}, {0, 50, false}, {-1, 5, false}, {5, 4, false}, {5, 5, true}, {5, 9, true}})
    {
        // Built directly because the rule reads two plain numbers; going through JSON would add
        // nothing to it.
        CollectionCardEntity card;
        card.v_card_upgrade_amount = c.upgradeAmount;
        card.amount = c.amount;
        EXPECT_EQ(card.CanBeUpgraded(), c.canUpgrade)
            << c.upgradeAmount << " needed, " << c.amount << " held";
    }

    // Level 0 means the card has not been found. Such a card is locked while the level passed in
    // is below its reward level of 5: 4 is locked, 5 is not.
    auto unfound =
        Read<CollectionCardEntity>(R"({"id": 1, "level": 0, "v_card": {"id": 3, "reward_level": 5}})");
    EXPECT_FALSE(unfound->IsFound());
    EXPECT_TRUE(unfound->IsLocked(4));
    EXPECT_FALSE(unfound->IsLocked(5));
    auto found =
        Read<CollectionCardEntity>(R"({"id": 1, "level": 1, "v_card": {"id": 3, "reward_level": 5}})");
    EXPECT_TRUE(found->IsFound());
    // Being found wins over the level: this card is open even for level 0, well below its reward
    // level of 5.
    EXPECT_FALSE(found->IsLocked(0));
}

TEST_F(RowClassesTest, PowerUpCustomizationAndVehicle)
{
    auto powerUp = Read<PowerUpEntity>(R"({"id": 1, "name": "missile", "power_up_id": 4, "cost": -3})");
    // The effect row has its own name and id but shows the icon of the power-up it belongs to:
    // "missile_effect" loses its ending and both give "powerup_missile".
    auto effect = Read<PowerUpEntity>(R"({"id": 2, "name": "missile_effect", "power_up_id": 1004})");
    EXPECT_EQ(powerUp->cost, -3);
    EXPECT_EQ(effect->IconName(), powerUp->IconName());
    EXPECT_EQ(effect->IconName(), "powerup_missile");
    EXPECT_TRUE(effect->IsEffect());
    EXPECT_FALSE(powerUp->IsEffect());

    struct Id
    {
        std::uint32_t id;
        bool orbitalDrop, orbitalDropEffect, touchArea;
    };
    // The groups are fixed lists of ids. The effect group can't be worked out by adding 1000 to
    // each drop: 2, 5 and 25 have 1002, 1005 and 1025 beside them, but 1032 is in no group
    // although 32 is a drop. Id 1 stands for an ordinary power-up that answers no to all three
    // questions.
    const std::vector<Id> ids = {
        {2, true, false, false},    {5, true, false, false},     {25, true, false, false},
        {32, true, false, false},   {1002, false, true, false},  {1005, false, true, false},
        {1025, false, true, false}, {1032, false, false, false}, {17, false, false, true},
        {39, false, false, true},   {1, false, false, false}};
    for (const Id& c : ids)
    {
        PowerUpEntity row;
        row.power_up_id = c.id;
        EXPECT_EQ(row.IsOrbitalDrop(), c.orbitalDrop) << c.id;
        EXPECT_EQ(row.IsOrbitalDropEffect(), c.orbitalDropEffect) << c.id;
        EXPECT_EQ(row.IsTouchAreaSensitive(), c.touchArea) << c.id;
    }

    // The pattern name joins the first data text and the car id, "stripes" and 3 giving
    // "stripes_3", so each car can have its own version. The trail getter returns the same first
    // text without the car.
    auto pattern =
        Read<CustomizationEntity>(R"({"id": 1, "type": "pattern", "car_id": 3, "data": ["stripes"]})");
    EXPECT_EQ(pattern->Pattern(), "stripes_3");
    EXPECT_EQ(pattern->Trail(), "stripes");
    // The five colours are found by position in the list: base, layer, tire, cockpit, pattern. The
    // texts also show that lower-case digits and the short form "#000" are accepted.
    auto colors = Read<CustomizationEntity>(
        R"({"id": 2, "type": "color", "name": "sunset",
            "data": ["#FF0000", "#00ff00", "#0000FF", "#000", "#FFFFFF"]})");
    EXPECT_EQ(colors->BaseColor(), vexa::platform::Color::Red());
    EXPECT_EQ(colors->LayerColor(), vexa::platform::Color::Green());
    EXPECT_EQ(colors->TireColor(), vexa::platform::Color::Blue());
    EXPECT_EQ(colors->CockpitColor(), vexa::platform::Color::Black());
    EXPECT_EQ(colors->PatternColor(), vexa::platform::Color::White());
    // The horn is taken from the name and not from the data list, and the getter does not look at
    // the type: this row is a colour.
    EXPECT_EQ(colors->Horn(), "sunset");

    auto source = Read<VehicleEntity>(R"({"id": 4, "shard": 2, "active": true, "v_car_name": "hauler",
        "stats_values": [1, 2], "v_properties": {"id": 8, "top_speed": 3.5}})");
    // Create fills an existing row from another one, taking over id and shard along with the car's
    // own values. The nested performance row is not duplicated, as the comparison further down
    // shows.
    VehicleEntity copy;
    copy.Create(*source);
    EXPECT_EQ(copy.id, 4u);
    EXPECT_EQ(copy.shard, 2);
    EXPECT_TRUE(copy.active);
    EXPECT_EQ(copy.v_car_name, "hauler");
    EXPECT_THAT(copy.stats_values, ElementsAre(1.0f, 2.0f));
    EXPECT_EQ(copy.v_properties, source->v_properties) << "the performance row is shared";
    EXPECT_FLOAT_EQ(copy.v_properties->top_speed, 3.5f);
}

TEST_F(RowClassesTest, DeckRowsReadTheirBaseMembers)
{
    // The fields active and collection_card_ids belong to both decks, while preset and
    // unlocked_slots are each sent for one of them. Rows come back in the order of the reply, so
    // index 0 is the card deck and index 1 the perk deck.
    EntityList rows = ReadTables(R"({
        "CardDeck": {"rows": [{"id": 1, "active": true, "preset": 2, "collection_card_ids": [7, 8]}]},
        "PerkDeck": {"rows": [{"id": 2, "active": false, "collection_card_ids": [9],
                               "unlocked_slots": 3}]}})");
    ASSERT_EQ(rows.size(), 2u);
    auto cards = std::dynamic_pointer_cast<CardDeckEntity>(rows[0]);
    auto perks = std::dynamic_pointer_cast<PerkDeckEntity>(rows[1]);
    ASSERT_NE(cards, nullptr);
    ASSERT_NE(perks, nullptr);
    EXPECT_EQ(cards->preset, 2);
    EXPECT_THAT(cards->collection_card_ids, ElementsAre(7u, 8u));
    EXPECT_THAT(perks->collection_card_ids, ElementsAre(9u));
    EXPECT_EQ(perks->unlocked_slots, 3);
    // Searching by the base class looks through both kinds of deck, so a field they share is
    // enough to tell them apart. The value must be a bool, like the field it is compared with.
    EXPECT_EQ(rows.GetElementByProp<DeckEntity>("active", true), cards);
    EXPECT_EQ(rows.GetElementByProp<DeckEntity>("active", false), perks);
}

TEST_F(RowClassesTest, RaceRows)
{
    // Tracks 1 to 8 each have a scene, in no order that could be calculated, for example 1 to 16
    // but 2 to 14. The neighbours 0 and 9 are there to show that an id outside the range gives -1
    // rather than some scene.
    const std::vector<std::pair<std::uint32_t, std::int32_t>> scenes = {
        {0, -1}, {1, 16}, {2, 14}, {3, 12}, {4, 18}, {5, 17}, {6, 13}, {7, 15}, {8, 19}, {9, -1}};
    for (const auto& [track, scene] : scenes)
    {
        RacetrackEntity row;
        row.id = track;
        EXPECT_EQ(row.GetSceneId(), scene) << "track " << track;
    }

    // Handler positions may be negative, and 32767 is the largest value a signed 16-bit field can
    // hold. One more, 32768, is refused with its row a few lines below instead of turning
    // negative.
    auto segment = Read<RacetrackSegmentEntity>(
        R"({"id": 1, "handler_x": -120, "handler_y": 32767, "lane": "pit", "segment_number": 1,
            "t_sec_90": 6})");
    EXPECT_EQ(segment->handler_x, -120);
    EXPECT_EQ(segment->handler_y, 32767);
    EXPECT_EQ(segment->t_sec_90, 6);
    EXPECT_EQ(ReadRow("RacetrackSegment", R"({"id": 1, "handler_x": 32768})"), nullptr);

    // Lists of flags and of numbers are read element by element in order. The whole number 1 is
    // accepted in the list of fractions and becomes 1.0.
    auto config = Read<RaceConfigEntity>(R"({"id": 1, "sections_per_segment": 10,
        "optional_pve_active_for_reward_level": [true, false],
        "energy_per_second_for_rewardlevels": [0.5, 1]})");
    EXPECT_THAT(config->optional_pve_active_for_reward_level, ElementsAre(true, false));
    EXPECT_THAT(config->energy_per_second_for_rewardlevels, ElementsAre(0.5f, 1.0f));
    EXPECT_EQ(config->SectionStepSize, 0.0f) << "set by the race setup, not read";

    auto reward = Read<RaceRewardEntity>(
        R"({"id": 3, "soft": 40, "opponent": {"id": 5}, "v_opponent_team": {"id": 6}, "winner": true})");
    // The clone is a new object with its own plain values, but its nested rows are the very same
    // objects as in the original. Changing soft on the clone leaves the original at 40; a change
    // inside the opponent would show in both.
    auto clone = RaceRewardEntity::Clone(*reward);
    EXPECT_NE(clone, reward);
    EXPECT_EQ(clone->id, 3u);
    EXPECT_EQ(clone->soft, 40);
    EXPECT_TRUE(clone->winner);
    EXPECT_EQ(clone->opponent, reward->opponent);
    EXPECT_EQ(clone->v_opponent_team, reward->v_opponent_team);
    clone->soft = 10;
    EXPECT_EQ(reward->soft, 40);
}

TEST_F(RowClassesTest, ARaceConfigurationWithoutSectionsIsKeptWithAnError)
{
    // Every track position is divided by the sections per segment: a row below 1 is named in the log and
    // kept for the login (the race setup refuses it), and the rest of the reply is read as usual.
    for (const char* row : {R"({"id": 1, "sections_per_segment": 0})",
                            R"({"id": 1, "sections_per_segment": -4})", R"({"id": 1, "laps_per_race": 3})"})
    {
        SCOPED_TRACE(row);
        errors.clear();
        // The Race table follows the bad configuration in the same reply, so finding its row
        // proves that reading went on after the error.
        EntityList rows = ReadTables(std::string(R"({"RaceConfig": {"rows": [)") + row +
                                     R"(]}, "Race": {"rows": [{"id": 2}]}})");
        ASSERT_EQ(rows.size(), 2u);
        EXPECT_NE(rows.GetElement<RaceEntity>(), nullptr);
        EXPECT_NE(rows.GetElement<RaceConfigEntity>(), nullptr);
        // Exactly one error line, and it has to name both the class and the field, so that the log
        // alone tells which value to look at.
        EXPECT_THAT(errors, ElementsAre(::testing::AllOf(::testing::HasSubstr("RaceConfigEntity"),
                                                         ::testing::HasSubstr("sections_per_segment"))));
    }
    errors.clear();
    // 1 is the smallest number accepted without an error line.
    EXPECT_EQ(Read<RaceConfigEntity>(R"({"id": 1, "sections_per_segment": 1})")->sections_per_segment, 1);
    EXPECT_TRUE(errors.empty());
}

TEST_F(RowClassesTest, SegmentSectionFlags)
{
    // The ten section fields, t_sec_0 to t_sec_90 in steps of ten, become a list in track order.
    // The last one holds the smallest 32-bit number, to show that the top bit survives the
    // reading.
    auto segment = Read<RacetrackSegmentEntity>(
        R"({"id": 1, "t_sec_0": 1, "t_sec_10": 2, "t_sec_20": 3, "t_sec_30": 4, "t_sec_40": 5, "t_sec_50": 6,
            "t_sec_60": 7, "t_sec_70": 8, "t_sec_80": 9, "t_sec_90": -2147483648})");
    // The smallest 32-bit number is written as -2147483647 - 1 because 2147483648 does not fit an
    // int, so negating that literal would give a value of a wider type.
    EXPECT_THAT(segment->GetSectionFlags(), ElementsAre(1, 2, 3, 4, 5, 6, 7, 8, 9, -2147483647 - 1));

    struct Case
    {
        const char* words;
        std::int32_t flag;
        bool has;
    };
    // A flag is a bit number, and the segment has it when any of its sections has that bit set.
    // 1024 is bit 10 alone, found in section 50 as well as in section 90, while 1023 fills bits 0
    // to 9 and so lacks bit 10. Flag 33 is looked up as bit 1, which is the value 2. A segment
    // without section values has no flags.
    const std::vector<Case> cases = {
        {R"("t_sec_0": 1)", 0, true},
        {R"("t_sec_0": 1)", 1, false},
        {R"("t_sec_90": 1024)", 10, true},
        {R"("t_sec_50": 1024)", 10, true},
        {R"("t_sec_50": 1023)", 10, false},
        {R"("t_sec_40": 2)", 33, true},  // bit numbers count modulo 32
        {R"("t_sec_80": -2147483648)", 31, true},
        {"", 0, false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(::testing::Message() << c.words << " flag " << c.flag);
        // The comma is added when there are further members; without that check the last case
        // would produce invalid JSON and throw.
        const std::string row = std::string(R"({"id": 1)") + (*c.words ? ", " : "") + c.words + "}";
        EXPECT_EQ(Read<RacetrackSegmentEntity>(row)->HasFlag(c.flag), c.has);
    }
}

TEST_F(RowClassesTest, ToolboxSlotUnlockRule)
{
    const DateTime now = Utc("2026-12-26T12:00:00Z");
    struct Case
    {
        const char* type;
        const char* state;
        const char* stamp;  // empty: no stamp
        bool unlocked;
    };
    // What counts depends on the type. A normal slot is open once its state says unlocked, even
    // with a stamp still ahead, or while unlocking when the stamp has been reached or is missing.
    // A free slot goes by the stamp and ignores the state; a token slot goes by the state and
    // ignores the stamp. The purchased, season and quest slots stay closed here even in state
    // unlocked. A stamp equal to the current time counts as reached.
    const std::vector<Case> cases = {
        {"normal", "unlocking", "2026-12-26T12:00:01Z", false},
        {"normal", "unlocking", "2026-12-26T12:00:00Z", true},
        {"normal", "unlocking", "", true},
        {"normal", "unlocked", "2026-12-27T00:00:00Z", true},
        {"free", "unlocked", "2026-12-26T12:00:01Z", false},
        {"free", "locked", "2026-12-26T11:00:00Z", true},
        {"token", "locked", "2026-12-25T00:00:00Z", false},
        {"token", "unlocked", "2026-12-27T00:00:00Z", true},
        {"purchased", "unlocked", "2026-12-25T00:00:00Z", false},
        {"season", "unlocked", "", false},
        {"quest", "unlocked", "2026-12-25T00:00:00Z", false},
        // A stamp with an offset is the same instant in UTC.
        {"normal", "unlocking", "2026-12-26T13:00:01+01:00", false},
        {"normal", "unlocking", "2026-12-26T13:00:00+01:00", true},
        {"free", "locked", "2026-12-26T07:00:00-05:00", true},
        {"free", "locked", "2026-12-26T07:00:00.001-05:00", false},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(std::string(c.type) + " " + c.state + " " + c.stamp);
        std::string row =
            std::string(R"({"id": 1, "type": ")") + c.type + R"(", "state": ")" + c.state + "\"";
        // An empty stamp leaves the member out altogether, so that case tests a slot the server
        // sent without a stamp. The field then holds the minimum date-time, which lies before any
        // current time.
        if (*c.stamp != '\0') row += std::string(R"(, "unlocked_stamp": ")") + c.stamp + "\"";
        auto slot = Read<ToolboxSlotEntity>(row + "}");
        ASSERT_NE(slot, nullptr);
        // The time is passed in, so the result does not depend on the device clock. For the offset
        // cases, 13:00:01+01:00 is 12:00:01 UTC and one second too early to open, and
        // 07:00:00.001-05:00 misses by a single millisecond.
        EXPECT_EQ(slot->IsUnlocked(now), c.unlocked);
    }
}

TEST_F(RowClassesTest, QuestChallengeAndRewardResults)
{
    // The same member name behaves differently by owner: a missing v_quest_reward is null on the
    // quest slot but a row with id 0 on a sub-quest. The second sub-quest leaves it out to show
    // this.
    auto quest = Read<QuestSlotEntity>(R"({"id": 1, "v_quest": {"id": 2, "name": "win"},
        "v_sub_quests": [{"id": 3, "fulfilled": true, "v_quest_reward": {"id": 4, "points": 10}},
                         {"id": 5}]})");
    EXPECT_EQ(quest->v_quest_reward, nullptr);
    EXPECT_EQ(quest->v_quest->name, "win");
    ASSERT_EQ(quest->v_sub_quests.size(), 2u);
    EXPECT_EQ(quest->v_sub_quests[0]->v_quest_reward->points, 10);
    ASSERT_NE(quest->v_sub_quests[1]->v_quest_reward, nullptr);
    EXPECT_EQ(quest->v_sub_quests[1]->v_quest_reward->id, 0u);

    // Two of these members mix cases in their names, v_finish_toolboxSlot_id and isCollected, and
    // are read from keys spelled the same way.
    auto challenge = Read<ChallengeSlotEntity>(R"({"id": 1, "state": "started", "v_finish_toolboxSlot_id": 12,
        "v_reward_slots": [{"id": 2, "wins": 3, "isCollected": true, "v_reward": {"id": 4, "f_id": 99}}]})");
    EXPECT_EQ(challenge->v_finish_toolboxSlot_id, 12u);
    ASSERT_EQ(challenge->v_reward_slots.size(), 1u);
    EXPECT_TRUE(challenge->v_reward_slots[0]->isCollected);
    EXPECT_EQ(challenge->v_reward_slots[0]->v_reward->f_id, 99u);

    // The opened cards are plain values held inside the list, not rows: they have no id, and a
    // member the server leaves out keeps its starting value. That is how the first card comes to
    // be unlocked, while the second says false itself.
    auto toolbox = Read<ResultOpenToolboxEntity>(R"({"id": 1, "hard": 12, "soft": -4, "cards": [
        {"collection_card_id": 7, "amount": 3, "rarity": "epic"},
        {"collection_card_id": 8, "amount": 1, "unlocked": false}]})");
    ASSERT_EQ(toolbox->cards.size(), 2u);
    EXPECT_EQ(toolbox->cards[0].collection_card_id, 7u);
    EXPECT_EQ(toolbox->cards[0].amount, 3);
    EXPECT_EQ(toolbox->cards[0].rarity, "epic");
    EXPECT_TRUE(toolbox->cards[0].unlocked) << "a card without \"unlocked\" is unlocked";
    EXPECT_FALSE(toolbox->cards[1].unlocked);
    EXPECT_FALSE(toolbox->cards[0].Icon.has_value());
    EXPECT_EQ(toolbox->soft, -4);

    auto questCard = Read<ResultQuestRewardCardEntity>(R"({"id": 1, "card": {"collection_card_id": 5}})");
    EXPECT_EQ(questCard->card.collection_card_id, 5u);
    EXPECT_TRUE(questCard->card.unlocked);
    // No card is sent at all, yet the row holds one, with its starting values. Code reading it has
    // no pointer to check, but can't tell from this flag that nothing was sent.
    auto challengeCard = Read<ResultChallengeRewardCardEntity>(R"({"id": 2})");
    EXPECT_TRUE(challengeCard->card.unlocked);
    EXPECT_NE(std::dynamic_pointer_cast<ResultRewardEntity>(challengeCard), nullptr);
}

TEST_F(RowClassesTest, TeamLogoAndDonationLimits)
{
    struct Logo
    {
        std::int64_t logo;
        std::int32_t design, background, foreground;
    };
    // The logo packs three numbers of 10 bits each: design, then background times 1024, then
    // foreground times 1048576. 5 + 7 * 1024 + 9 * 1048576 is 9444357 and unpacks to 5, 7 and 9.
    // The two top bits are ignored, so adding 1 << 30 changes nothing and the smallest 32-bit
    // number gives three zeros. -1 has every bit set and gives 1023 three times, which a division
    // with a negative remainder would get wrong.
    for (const Logo& c : std::vector<Logo>{{5 + 7 * 1024 + 9 * 1048576, 5, 7, 9},
                                           {0, 0, 0, 0},
                                           {1023 + 1023 * 1024 + 1023 * 1048576, 1023, 1023, 1023},
                                           {-1, 1023, 1023, 1023},
                                           {(1 << 30) + 3 * 1048576 + 2, 2, 0, 3},
                                           {std::numeric_limits<std::int32_t>::min(), 0, 0, 0},
                                           {std::numeric_limits<std::int32_t>::min() + 6 * 1024, 0, 6, 0},
                                           {std::numeric_limits<std::int32_t>::max(), 1023, 1023, 1023}})
    {
        SCOPED_TRACE(c.logo);
        // The override is sent as a plain number of its own, so it must stay 4 whatever the packed
        // logo holds.
        auto team =
            Read<TeamEntity>(R"({"id": 1, "logo_override": 4, "logo": )" + std::to_string(c.logo) + "}");
        ASSERT_NE(team, nullptr);
        EXPECT_EQ(team->LogoIndex, c.design);
        EXPECT_EQ(team->BackgroundColorIndex, c.background);
        EXPECT_EQ(team->ForegroundColorIndex, c.foreground);
        EXPECT_EQ(team->LogoOverrideIndex, 4);
    }
    // A logo beyond 32 bits is refused with its row rather than wrapped into other indices.
    for (const char* logo : {"2147483648", "4294967296", "-2147483649"})
        EXPECT_EQ(ReadRow("Team", std::string(R"({"id": 1, "logo": )") + logo + "}"), nullptr) << logo;

    auto donate =
        Read<CardDonateAmountEntity>(R"({"id": 1, "reward_level": 3, "common": 10, "rare": 2, "epic": 1})");
    // Rarities are matched exactly, including letter case: "Common" is not "common". An unknown or
    // empty rarity gives 0, meaning nothing can be donated, and does not fail.
    for (const auto& [rarity, amount] : std::vector<std::pair<const char*, std::int16_t>>{
             {"common", 10}, {"rare", 2}, {"epic", 1}, {"legendary", 0}, {"Common", 0}, {"", 0}})
        EXPECT_EQ(donate->GetAmountForRarity(rarity), amount) << rarity;

    // The 16-bit reward level is looked up with 32-bit integers only.
    EntityList rows({donate});
    EXPECT_EQ(rows.GetElementByProp<CardDonateAmountEntity>(CardDonateAmountEntity::TypeRewardLevelKey,
                                                            std::int32_t{3}),
              donate);
    // The value is the right one but its type is not: although the field itself has 16 bits, a
    // 16-bit key finds nothing. Callers must pass a std::int32_t, or the lookup quietly returns
    // null.
    EXPECT_EQ(rows.GetElementByProp<CardDonateAmountEntity>("reward_level", std::int16_t{3}), nullptr);
    EXPECT_EQ(rows.GetElementByProp<CardDonateAmountEntity>("reward_level", std::int32_t{4}), nullptr);
}

TEST_F(RowClassesTest, TeamStreamItems)
{
    // Two of the rows share id 1 but come from different tables. Both must be kept, because an id
    // is unique only within its table.
    EntityList rows = ReadTables(R"({
        "TeamStreamCardRequest": {"rows": [{"id": 1, "stamp_created": "2026-12-26T07:00:00Z",
            "user": {"id": 5, "name": "Ann"}, "v_card": {"id": 9, "rarity": "rare"}, "amount": 2, "max": 4,
            "donors": [{"user_id": 6, "amount": 1}, {"user_id": 7, "amount": 1}]}]},
        "TeamStreamRoleChange": {"rows": [{"id": 1, "change_type": "promotion", "new_role": "pro",
            "moderator": {"id": 8}}]},
        "TeamStreamMessage": {"rows": [{"id": 2, "message": "hi"}]}})");
    ASSERT_EQ(rows.size(), 3u);
    // Asking for the base class returns every kind of stream item, so a mixed stream can be
    // gathered with one call.
    EXPECT_EQ(rows.GetElements<TeamStreamEntity>().size(), 3u);

    auto request = std::dynamic_pointer_cast<TeamStreamCardRequestEntity>(rows[0]);
    ASSERT_NE(request, nullptr);
    EXPECT_EQ(request->user->name, "Ann");
    EXPECT_EQ(request->v_card->rarity, "rare");
    EXPECT_EQ(request->max, 4);
    // Donors are plain values with a user id and an amount. They keep the order of the reply, so
    // the second one is user 7.
    ASSERT_EQ(request->donors.size(), 2u);
    EXPECT_EQ(request->donors[1].user_id, 7);

    auto roleChange = std::dynamic_pointer_cast<TeamStreamRoleChangeEntity>(rows[1]);
    EXPECT_EQ(roleChange->new_role, "pro");
    EXPECT_EQ(roleChange->moderator->id, 8u);

    auto message = std::dynamic_pointer_cast<TeamStreamMessageEntity>(rows[2]);
    EXPECT_EQ(message->message, "hi");
    EXPECT_TRUE(message->CreatedDateTime.IsMinValue());
    EXPECT_LT(message->CreatedDateTime, request->CreatedDateTime) << "an item without a stamp sorts first";
}

TEST_F(RowClassesTest, ShopRows)
{
    // The special offer also names League and CollectionCard, members the client sets itself. The
    // reply has to be read as if they were not there, without an error and without losing the rest
    // of the row.
    EntityList rows = ReadTables(R"({
        "ShopOffer": {"rows": [{"id": 1, "name": "credits_s", "soft": 500, "price_hard_by_league": [1, 2]}]},
        "SpecialShopOffer": {"rows": [{"id": 2, "name": "deal", "hard": 30, "card_id": 7, "card_amount": 5,
                                        "discount": "50%", "League": 3, "CollectionCard": {"id": 1}}]},
        "OfferSlot": {"rows": [{"id": 3, "price_type": "soft", "v_card": {"id": 4, "name": "mine"}}]}})");
    ASSERT_EQ(rows.size(), 3u);
    // Two of the three rows count as offers. Code that lists ordinary offers this way also gets
    // the special ones and must sort them out by class if it doesn't want them.
    EXPECT_EQ(rows.GetElements<ShopOfferEntity>().size(), 2u) << "a special offer is an offer";

    auto offer = std::dynamic_pointer_cast<ShopOfferEntity>(rows[0]);
    EXPECT_THAT(offer->price_hard_by_league, ElementsAre(1, 2));
    EXPECT_FALSE(offer->BillingProduct.has_value());

    auto special = std::dynamic_pointer_cast<SpecialShopOfferEntity>(rows[1]);
    ASSERT_NE(special, nullptr);
    // Name and price are members of the ordinary offer and are filled in the special one too, next
    // to its own card_id and discount.
    EXPECT_EQ(special->name, "deal");
    EXPECT_EQ(special->hard, 30);
    EXPECT_EQ(special->card_id, 7u);
    EXPECT_EQ(special->discount, "50%");
    EXPECT_EQ(special->League, 0) << "set by the shop screens, never read";
    EXPECT_EQ(special->CollectionCard, nullptr);

    auto slot = std::dynamic_pointer_cast<OfferSlotEntity>(rows[2]);
    // No expiry was sent, so the field holds the minimum date-time, which compares as already
    // expired.
    EXPECT_TRUE(slot->ExpiresDateTime.IsMinValue());
    EXPECT_EQ(slot->v_card->name, "mine");

    auto boost = Read<BoostEntity>(R"({"id": 1, "type": "toolbox_unlocking", "value": 0.5, "lifetime": 24})");
    // The type is a plain text that must match the constant letter for letter, as code that looks
    // for this boost compares the two.
    EXPECT_EQ(boost->type, BoostEntity::BOOST_TYPE_TOOLBOX_UNLOCKING);
    EXPECT_FLOAT_EQ(boost->value, 0.5f);
}

// Members the client fills itself are never taken from a reply, even when a reply names them.
TEST_F(RowClassesTest, ClientSetMembersAreNotRead)
{
    // The ignored member is a whole object placed before soft. Reading soft afterwards shows that
    // the object was passed over completely and the fields behind it still arrive.
    auto offer = Read<ShopOfferEntity>(
        R"({"id": 1, "name": "pack", "BillingProduct": {"Id": "pack", "Price": "1"}, "soft": 5})");
    EXPECT_FALSE(offer->BillingProduct.has_value());
    EXPECT_EQ(offer->soft, 5);

    // The same rule holds for plain values inside a list: the icon is ignored while its neighbour
    // unlocked is read.
    auto toolbox = Read<ResultOpenToolboxEntity>(
        R"({"id": 1, "cards": [{"collection_card_id": 3, "Icon": "powerup_mine", "unlocked": false}]})");
    ASSERT_EQ(toolbox->cards.size(), 1u);
    EXPECT_FALSE(toolbox->cards[0].Icon.has_value());
    EXPECT_FALSE(toolbox->cards[0].unlocked);

    // The indices are derived from logo and logo_override and never taken from members of their
    // own names. So the design is 3 and not 9, and the override is 0 and not 8, since no
    // logo_override was sent.
    auto team = Read<TeamEntity>(R"({"id": 1, "logo": 3, "LogoIndex": 9, "LogoOverrideIndex": 8})");
    EXPECT_EQ(team->LogoIndex, 3);
    EXPECT_EQ(team->LogoOverrideIndex, 0);
}

// The expiry stamps are instants in UTC, whatever offset they were written with and whatever the device's
// zone, so comparing them with the server clock tells whether an offer or a boost still runs.
TEST_F(RowClassesTest, ExpiryStampsCompareWithTheServerClockInUtc)
{
    // A server clock that stands still at noon UTC, so that each stamp below is either before or
    // after it on every run. The setters do nothing; they are there because the interface requires
    // them.
    class FixedServerClock final : public IServerModel
    {
    public:
        TimeSpan ServerSyncOffset() const override { return {}; }
        void SetServerSyncOffset(TimeSpan) override {}
        void Update(DateTime) override {}
        DateTime GetTime() const override { return Utc("2026-12-26T12:00:00Z"); }
    };
    const FixedServerClock server;

    // The device zone is moved to UTC+14, about as far from UTC as zones go. A stamp wrongly taken
    // as local time would shift by 14 hours and flip a case: 12:00:01 would become 22:00:01 UTC of
    // the day before and count as expired.
    const char* previousZone = std::getenv("TZ");
    // Copied before the variable is changed, because the text getenv points to may be overwritten
    // by setenv. Afterwards the pointer itself is used just to tell whether the variable had been
    // set.
    const std::string restoreZone = previousZone ? previousZone : "";
    ::setenv("TZ", "Pacific/Kiritimati", 1);
    ::tzset();

    struct Table
    {
        std::string name;
        std::string member;
        std::function<DateTime(const Entity&)> expires;
    };
    const auto get = []<typename Row>(DateTime Row::*member) {
        return std::function<DateTime(const Entity&)>(
            [member](const Entity& row) { return dynamic_cast<const Row&>(row).*member; });
    };
    // Three tables call the member stamp_expires and ActiveBoost calls it stamp_expired, so the
    // name is part of each entry.
    const std::vector<Table> tables = {
        {"SpecialShopOfferSlot", "stamp_expires", get(&SpecialShopOfferSlotEntity::ExpiresDateTime)},
        {"OfferSlot", "stamp_expires", get(&OfferSlotEntity::ExpiresDateTime)},
        {"CardOfferSlot", "stamp_expires", get(&CardOfferSlotEntity::ExpiresDateTime)},
        {"ActiveBoost", "stamp_expired", get(&ActiveBoostEntity::ExpiresDateTime)},
    };
    struct Stamp
    {
        const char* text;  // nullptr: not sent
        bool runs;
    };
    // The offer runs while its stamp is later than the clock; at the same instant it has ended,
    // and a single millisecond is enough to keep it running. Offsets are subtracted first:
    // 14:00:01+02:00 and 06:30:01-05:30 are both 12:00:01 UTC and still run, while 01:00 on the
    // 27th at +14:00 is 11:00 UTC on the 26th and has ended. Without a stamp the minimum date-time
    // makes the offer count as ended.
    const std::vector<Stamp> stamps = {
        {"2026-12-26T12:00:01Z", true},
        {"2026-12-26T11:59:59Z", false},
        {"2026-12-26T12:00:00Z", false},
        {"2026-12-26T12:00:00.001Z", true},
        {"2026-12-26T14:00:01+02:00", true},
        {"2026-12-26T13:59:59+02:00", false},
        {"2026-12-26T06:30:01-05:30", true},
        {"2026-12-27T01:00:00+14:00", false},
        {"2026-12-25T22:00:01-14:00", true},
        {"", false},
        {nullptr, false},
    };
    for (const Table& table : tables)
        for (const Stamp& stamp : stamps)
        {
            SCOPED_TRACE(table.name + " " + (stamp.text ? stamp.text : "(none)"));
            std::string row = R"({"id": 1)";
            // A null text leaves the member out, while an empty text is sent as "". The two are
            // separate cases with the same expected result.
            if (stamp.text) row += R"(, ")" + table.member + R"(": ")" + stamp.text + "\"";
            EntityPtr read = ReadRow(table.name, row + "}");
            ASSERT_NE(read, nullptr);
            EXPECT_EQ(table.expires(*read) > server.GetTime(), stamp.runs);
        }

    // A variable that was not set must be removed again and not set to an empty text, because an
    // empty TZ means UTC while a missing one means the system's zone. The tzset call afterwards
    // makes the C library take up the change.
    if (previousZone)
        ::setenv("TZ", restoreZone.c_str(), 1);
    else
        ::unsetenv("TZ");
    ::tzset();
}

// These objects are filled by the client, so their starting values are what the rest of the code
// sees until something is assigned.
TEST(MainValueObjectsTest, CreationDefaults)
{
    const SettingsVo settings;
    // All six settings start switched on. A new setting with the same default has to be added to
    // this list to be covered.
    for (bool on : {settings.PlayMusic, settings.PlaySfx, settings.UseGameService, settings.AnimateCollection,
                    settings.ReceiveNotifications, settings.ShowRaceRewardLimitations})
        EXPECT_TRUE(on);
    // The same default that makes a card without an "unlocked" member count as unlocked when
    // toolbox and reward rows are read.
    EXPECT_TRUE(CardRewardVo().unlocked);
    EXPECT_EQ(ShopScreenVo().ShopContentType, ShopContentType::None);
    // A fresh request to load a modal names no scene (0), carries no data and leaves the main view
    // visible, so a caller sets just what differs.
    const LoadModalVo modal;
    EXPECT_EQ(modal.SceneId, 0);
    EXPECT_FALSE(modal.HideMainView);
    EXPECT_FALSE(modal.Data.has_value());
    EXPECT_FALSE(modal.ContextView);
}

}  // namespace
}  // namespace vexa::game
