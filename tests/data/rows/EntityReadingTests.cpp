/*
 * Follows server rows from JSON text into typed entities and then through the lists and models
 * that store them. The reading tests parse a reply, let the row reader build the entities and
 * check both the result and the errors logged on the way. The model tests compare the indexed
 * operations with the plain rule of searching from the front, also after removals and after the
 * list was changed from outside. Further tests cover the matching of field names, the parsing of
 * ISO time stamps and nested card rows that are built when first needed.
 */
#include "data/rows/AccountRows.h"
#include "data/rows/CardRows.h"
#include "data/rows/EntityRowReader.h"
#include "data/rows/EntityTypeMapper.h"
#include "data/rows/HomeShellRows.h"
#include "data/stores/IEntityModel.h"
#include "data/rows/ServerConfigRows.h"
#include "platform/core/Log.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <typeindex>

namespace vexa::game
{
namespace
{
using vexa::platform::Log;
using vexa::platform::LogLevel;

// Collects the lines logged as errors, so a test can check that a bad row was reported and how
// often.
class EntityReadingTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        _previousSink = Log::SetSink([this](LogLevel level, std::string_view line) {
            if (level == LogLevel::Error) errors.emplace_back(line);
        });
    }
    // The sink captures this fixture, so it has to be replaced before the fixture is destroyed, or
    // later log lines would reach a dead object.
    void TearDown() override { Log::SetSink(_previousSink); }

    EntityList Read(std::string_view tablesJson)
    {
        // The parsed element points into memory owned by the parser, and both are members so they
        // outlive this statement. A second Read reuses the parser and ends the first document,
        // while the entities returned earlier hold their own values.
        _document = _parser.parse(tablesJson.data(), tablesJson.size());
        return EntityRowReader::ReadTables(_document.get_object().value());
    }

    std::vector<std::string> errors;

private:
    simdjson::dom::parser _parser;
    simdjson::dom::element _document;
    Log::Sink _previousSink;
};

// Six members go in and four rows come out: one gateway, users 7 and 8, and one configuration. The
// unknown table, the nested-only row type, the member that is not a table and the number 5 among
// the users are passed over without an error.
TEST_F(EntityReadingTest, ReadsRowsInReplyOrderWithDefaultsForMissingMembers)
{
    EntityList rows = Read(R"({
        "Gateway": {"rows": [{"id": 1, "host": "api.example:443"}]},
        "Unknown": {"rows": [{"id": 9}]},
        "CardCompensation": {"rows": [{"id": 3}]},
        "NotATable": [1, 2],
        "User": {"rows": [{"id": 7, "shard": 2, "name": "Ann", "team_id": 0, "extra": {"x": 1}}, 5,
                          {"id": 8}]},
        "GeneralConfig": {"rows": [{"id": 4, "xp_levels": [1, 2, 3], "soft_per_hard_exchange_ratio": 2.5}]}
    })");
    ASSERT_EQ(rows.size(), 4u);
    auto gateway = std::dynamic_pointer_cast<GatewayEntity>(rows[0]);
    ASSERT_NE(gateway, nullptr);
    EXPECT_EQ(gateway->host, "api.example:443");
    EXPECT_EQ(gateway->shard, -1) << "a row without a shard keeps -1";
    auto user = std::dynamic_pointer_cast<UserEntity>(rows[1]);
    EXPECT_EQ(user->shard, 2);
    EXPECT_EQ(user->name, "Ann");
    // A team id of 0 counts as having no team.
    EXPECT_FALSE(user->HasTeam());
    EXPECT_EQ(rows[2]->id, 8u);
    auto config = std::dynamic_pointer_cast<GeneralConfigEntity>(rows[3]);
    EXPECT_THAT(config->xp_levels, ::testing::ElementsAre(1, 2, 3));
    EXPECT_FLOAT_EQ(config->soft_per_hard_exchange_ratio, 2.5f);
    ASSERT_NE(config->card_compensation_config, nullptr) << "a missing nested row is a row of defaults";
    EXPECT_EQ(config->card_compensation_config->id, 0u);
    EXPECT_TRUE(errors.empty());
}

TEST_F(EntityReadingTest, BadRowIsLoggedAndSkippedWhileTheOthersStay)
{
    // In each case the bad row stands before a good one with id 2. One surviving row and one error
    // show that the failure stays within its row and that reading goes on after it.
    struct Case
    {
        const char* row;
        const char* why;
    };
    // The shard case uses 3000000000, which is above 2147483647, the largest value a signed 32-bit
    // field can hold, so the row is refused instead of the number wrapping round.
    const std::vector<Case> cases = {
        {R"({"id": -1})", "negative id"},
        {R"({"id": 1, "team_id": "seven"})", "text for a number"},
        {R"({"id": 1, "team_id": 1.5})", "fraction for an integer"},
        {R"({"id": 1, "shard": 3000000000})", "shard out of range"},
        {R"({"id": 1, "name": {"first": "x"}})", "object for a text"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.why);
        errors.clear();
        const std::string json = std::string(R"({"User": {"rows": [)") + c.row + R"(, {"id": 2}]}})";
        EntityList rows = Read(json);
        ASSERT_EQ(rows.size(), 1u);
        EXPECT_EQ(rows[0]->id, 2u);
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_THAT(errors[0], ::testing::StartsWith("Entity instantiation failed for: UserEntity"));
    }
}

TEST_F(EntityReadingTest, ServerStatusVersionAndUpdateWindow)
{
    EntityList rows = Read(R"({"Zentravox": {"rows": [
        {"id": 1, "state": "live", "min_android_client_version": "2.3.4",
         "stamp_update_start": "2026-12-26T10:00:00Z", "update_duration": 30},
        {"id": 2, "state": "Maintenance", "min_android_client_version": "2.3"},
        {"id": 3, "state": "updating", "min_android_client_version": "2.x.4"}]}})");
    ASSERT_EQ(rows.size(), 3u) << "a bad version text costs only the version, not the row";
    auto live = std::dynamic_pointer_cast<ZentravoxEntity>(rows[0]);
    EXPECT_FALSE(live->IsInMaintenance());
    // The end of the window is the start plus update_duration in minutes, so 30 gives a window of
    // half an hour from 10:00.
    EXPECT_EQ((live->UpdateEnd - live->UpdateStart).Ticks, TimeSpan::FromMinutes(30).Ticks);
    struct Version
    {
        int major, minor, hotfix;
        bool outdated;
    };
    // The parts are compared from the left against 2.3.4, and the first difference decides. 2.4.0
    // is current although its last part is lower, 1.9.9 is outdated although its later parts are
    // higher, and an equal version is not outdated.
    for (const Version& v : std::vector<Version>{
             {2, 3, 3, true}, {2, 4, 0, false}, {3, 0, 0, false}, {1, 9, 9, true}, {2, 3, 4, false}})
        EXPECT_EQ(live->IsClientOutdated(v.major, v.minor, v.hotfix), v.outdated)
            << v.major << "." << v.minor << "." << v.hotfix;

    auto twoParts = std::dynamic_pointer_cast<ZentravoxEntity>(rows[1]);
    EXPECT_FALSE(twoParts->IsInMaintenance()) << "the state is compared case-sensitively";
    // The text "2.3" has two parts and is not taken as a version, so there is no minimum and even
    // 0.0.0 passes.
    EXPECT_FALSE(twoParts->IsClientOutdated(0, 0, 0));
    EXPECT_TRUE(twoParts->UpdateStart.IsMinValue());
    // The state "updating" counts as maintenance too.
    EXPECT_TRUE(std::dynamic_pointer_cast<ZentravoxEntity>(rows[2])->IsInMaintenance());
    // One error comes from "2.3" and one from "2.x.4". The missing update stamps of rows 2 and 3
    // are not errors.
    EXPECT_EQ(errors.size(), 2u);
}

TEST_F(EntityReadingTest, ABadUpdateStampCostsTheServerStatusOnlyItsUpdateWindow)
{
    EntityList rows = Read(R"({"Zentravox": {"rows": [
        {"id": 1, "state": "maintenance", "stamp_update_start": "next tuesday", "update_duration": 30,
         "shop_active": true, "races_active": true}]}})");
    ASSERT_EQ(rows.size(), 1u);
    auto status = std::dynamic_pointer_cast<ZentravoxEntity>(rows[0]);
    EXPECT_TRUE(status->IsInMaintenance());
    EXPECT_TRUE(status->shop_active);
    EXPECT_TRUE(status->races_active);
    EXPECT_TRUE(status->UpdateStart.IsMinValue());
    // Without a start the duration of 30 is not applied either, so both ends keep the minimum
    // value instead of one of them lying 30 minutes after it.
    EXPECT_TRUE(status->UpdateEnd.IsMinValue());
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_THAT(errors[0], ::testing::HasSubstr("stamp_update_start"));
}

// The host becomes part of every address, so only a JSON text is taken for it; other text fields still read
// numbers as they are written.
TEST_F(EntityReadingTest, AGatewayHostMustBeAText)
{
    // A number, a boolean and an array are tried. Each costs the gateway its whole row, unlike a
    // bad version or update stamp, which costs the server status just that value.
    for (const char* host : {"2130706433", "true", "[\"api.example\"]"})
    {
        SCOPED_TRACE(host);
        errors.clear();
        EntityList rows = Read(std::string(R"({"Gateway": {"rows": [{"id": 1, "host": )") + host + "}]}}");
        EXPECT_TRUE(rows.GetElements<GatewayEntity>().empty());
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_THAT(errors[0], ::testing::StartsWith("Entity instantiation failed for: GatewayEntity"));
    }
    // The same number is accepted for a user name and kept digit for digit as text.
    EntityList rows = Read(R"({"User": {"rows": [{"id": 1, "name": 2130706433}]}})");
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(std::dynamic_pointer_cast<UserEntity>(rows[0])->name, "2130706433");
}

TEST_F(EntityReadingTest, ServerStatusEqualityIgnoresKeysAndSomeSwitches)
{
    ZentravoxEntity a;
    a.state = "live";
    a.show_news_button = true;
    a.id = 1;
    ZentravoxEntity b = a;
    b.show_news_button = false;
    b.id = 2;
    // The two rows differ in id and in show_news_button, and still count as equal. The hash has to
    // leave out the same members, or equal rows could land in different buckets of a hash table.
    EXPECT_TRUE(a.Equals(b));
    EXPECT_EQ(a.GetHashCode(), b.GetHashCode());
    b.shop_active = true;
    EXPECT_FALSE(a.Equals(b));
}

TEST(EntityListTest, LookUpsByFieldFollowTheComparisonRules)
{
    auto user = std::make_shared<UserEntity>();
    user->id = 5;
    user->name = "Ann";
    user->team_id = 3;  // unsigned: never matches
    auto tokenRow = std::make_shared<LoginTokenEntity>();
    tokenRow->token = "Ann";
    EntityList list({tokenRow, user});

    // The token row comes first and also holds "Ann", but it is of another class and has no such
    // field, so the user is found. The next look-up asks for the base class and therefore
    // considers rows of both kinds.
    EXPECT_EQ(list.GetElementByProp<UserEntity>("name", std::string("Ann")), user);
    EXPECT_EQ(list.GetElementByProp<Entity>("token", std::string("Ann")), tokenRow);
    EXPECT_EQ(list.GetElementByProp<UserEntity>("team_id", std::int32_t{3}), nullptr);
    // Null as a compare value matches nothing, and neither does a field name the class does not
    // have.
    EXPECT_EQ(list.GetElementByProp<UserEntity>("name", nullptr), nullptr);
    EXPECT_EQ(list.GetElementByProp<UserEntity>("missing", std::string("Ann")), nullptr);
    // A search by field that finds nothing gives an empty optional, whereas GetElements below
    // gives an empty list. Callers have to test the two differently.
    EXPECT_FALSE(list.GetElementsByProp<UserEntity>("name", std::string("Bob")).has_value());
    EXPECT_TRUE(list.GetElements<GatewayEntity>().empty());
    EXPECT_EQ(list.GetElementById<UserEntity>(5, -1), user);
    // The second argument is the shard. The user still has the default shard -1, so asking for
    // shard 1 finds nothing although the id fits.
    EXPECT_EQ(list.GetElementById<UserEntity>(5, 1), nullptr);

    // 16-bit fields match 32-bit compare values only.
    EXPECT_TRUE(IsEqualTo(FieldValue{std::int16_t{3}}, CompareValue{std::int32_t{3}}));
    EXPECT_FALSE(IsEqualTo(FieldValue{std::int16_t{3}}, CompareValue{std::int16_t{3}}));
    EXPECT_TRUE(IsEqualTo(FieldValue{1.5f}, CompareValue{1.5f}));
    // Types are not converted for a comparison, so the integer 1 does not equal true.
    EXPECT_FALSE(IsEqualTo(FieldValue{std::int32_t{1}}, CompareValue{true}));
}

// Names of every length around the word sizes the look-up compares by, so that one differing byte
// anywhere in a name is seen.
struct NamedNumbers
{
    // The lengths are 1, 3, 4, 7, 8, 9, 12, 16, 17 and 26, which lie below, on and above multiples
    // of 4 and 8. Each name is also the beginning of the next longer one, so a comparison that
    // stops early would confuse two fields.
    std::int32_t a = 0, abc = 0, abcd = 0, abcdefg = 0, abcdefgh = 0, abcdefghi = 0, abcdefghijkl = 0,
                 abcdefghijklmnop = 0, abcdefghijklmnopq = 0, abcdefghijklmnopqrstuvwxyz = 0;

    static const RowFields<NamedNumbers>& Fields()
    {
        // The table is built once, on first use, and lives until the program ends, so the returned
        // reference stays valid.
        static const RowFields<NamedNumbers> fields = [] {
            RowFields<NamedNumbers> f;
            f.Add("a", &NamedNumbers::a)
                .Add("abc", &NamedNumbers::abc)
                .Add("abcd", &NamedNumbers::abcd)
                .Add("abcdefg", &NamedNumbers::abcdefg)
                .Add("abcdefgh", &NamedNumbers::abcdefgh)
                .Add("abcdefghi", &NamedNumbers::abcdefghi)
                .Add("abcdefghijkl", &NamedNumbers::abcdefghijkl)
                .Add("abcdefghijklmnop", &NamedNumbers::abcdefghijklmnop)
                .Add("abcdefghijklmnopq", &NamedNumbers::abcdefghijklmnopq)
                .Add("abcdefghijklmnopqrstuvwxyz", &NamedNumbers::abcdefghijklmnopqrstuvwxyz);
            return f;
        }();
        return fields;
    }
};

// For each field a row is built that holds the right name with 7 and wrong names with 9. After
// reading, the named field must be 7 and the others 0, so a 9 anywhere means that a wrong name was
// accepted.
TEST(RowFieldsTest, AMemberReadsIntoTheFieldOfExactlyItsName)
{
    const auto& fields = NamedNumbers::Fields();
    for (const auto& field : fields.All())
    {
        const std::string& name = field.name;
        SCOPED_TRACE(name);
        // For "abc" the list becomes "abcx", "abx", the empty name, "Xbc", "aXc", "abX" and "bc".
        // That covers a name that is too long, one that is too short and a change at each
        // position.
        std::vector<std::string> nearMisses = {name + "x", name.substr(0, name.size() - 1) + "x", ""};
        for (std::size_t i = 0; i < name.size(); ++i)
        {
            std::string changed = name;
            changed[i] = 'X';
            nearMisses.push_back(changed);
        }
        // For a name of one letter this would add the empty name, which is already in the list.
        if (name.size() > 1) nearMisses.push_back(name.substr(1));

        std::string json = "{\"" + name + "\": 7";
        // A near miss that is itself a field is left out of the row, because its 9 would rightly
        // be read and the check for 0 would fail.
        for (const std::string& miss : nearMisses)
            if (!fields.Get(NamedNumbers{}, miss).has_value()) json += ", \"" + miss + "\": 9";
        json += "}";
        simdjson::dom::parser parser;
        const simdjson::dom::object row = parser.parse(json.data(), json.size()).get_object().value();
        NamedNumbers numbers;
        std::string error;
        ASSERT_TRUE(fields.Read(numbers, row, error)) << error;
        for (const auto& other : fields.All())
            EXPECT_EQ(std::get<std::int32_t>(*fields.Get(numbers, other.name)), other.name == name ? 7 : 0)
                << other.name;
        for (const std::string& miss : nearMisses)
        {
            // The expected answer comes from a plain string comparison over the field list, so the
            // look-up under test is not used to judge itself.
            const bool isField = std::any_of(fields.All().begin(), fields.All().end(),
                                             [&](const auto& other) { return other.name == miss; });
            EXPECT_EQ(fields.Get(numbers, miss).has_value(), isField) << "'" << miss << "'";
        }
    }
}

// The look-up is case-sensitive, and row types that appear just as nested members have no table
// name of their own, so they give null.
TEST(EntityMapperTest, ExactNamesOnly)
{
    EXPECT_NE(EntityTypeMapper::GetEntityTypeByName("Zentravox"), nullptr);
    EXPECT_EQ(EntityTypeMapper::GetEntityTypeByName("zentravox"), nullptr);
    EXPECT_EQ(EntityTypeMapper::GetEntityTypeByName("CardCompensation"), nullptr);
    EXPECT_EQ(EntityTypeMapper::GetEntityTypeByName("ResultReward"), nullptr);
}

// A row is identified by its class, id and shard together. The last user has id 1 and shard 1 like
// the first, so it takes position 0, while the user on shard 2 and the gateway with the same
// numbers stay. That leaves three rows.
TEST(EntityModelTest, AddOrUpdateReplacesInPlaceByIdAndShard)
{
    AccountModel model;
    auto make = [](std::uint32_t id, std::int32_t shard, std::string name) {
        auto user = std::make_shared<UserEntity>();
        user->id = id;
        user->shard = shard;
        user->name = std::move(name);
        return user;
    };
    model.AddOrUpdate(make(1, 1, "a"));
    model.AddOrUpdate(make(1, 2, "b"));
    auto gateway = std::make_shared<GatewayEntity>();
    gateway->id = 1;
    gateway->shard = 1;
    model.AddOrUpdate(gateway);  // another table: never replaces a user
    model.AddOrUpdate(make(1, 1, "c"));
    ASSERT_EQ(model.Entities().size(), 3u);
    EXPECT_EQ(std::dynamic_pointer_cast<UserEntity>(model.Entities()[0])->name, "c");

    model.RemoveById(typeid(Entity), 1);
    EXPECT_EQ(model.Entities().size(), 3u) << "the class must match exactly";
    model.RemoveById(typeid(UserEntity), 1);
    // Two users with id 1 were stored, on shards 1 and 2, and one call removed one of them, so a
    // user and the gateway remain.
    EXPECT_EQ(model.Entities().size(), 2u);

    ZentravoxEntity stored;
    stored.state = "live";
    model.AddOrUpdate(std::make_shared<ZentravoxEntity>(stored));
    // The row to remove is a different object from the stored one, so it is found by comparing
    // contents and not by its address.
    model.Remove(stored);  // the status row is removed by value
    EXPECT_EQ(model.GetElement<ZentravoxEntity>(), nullptr);
}

TEST(EntityModelTest, SortedLookUpsByFieldSortTheMatchesAndGiveNoneWithoutOne)
{
    AccountModel model;
    // The ids are stored in the order 4, 2, 9, 1 and three of the rows are named "red". Sorting
    // downwards must give 9, 4, 1, which is neither the stored order nor its reverse.
    for (const auto& [id, team] :
         std::vector<std::pair<std::uint32_t, std::string>>{{4, "red"}, {2, "blue"}, {9, "red"}, {1, "red"}})
    {
        auto user = std::make_shared<UserEntity>();
        user->id = id;
        user->name = team;
        model.AddOrUpdate(user);
    }
    const auto byIdDown = [](const UserEntity& a, const UserEntity& b) { return a.id > b.id; };
    const auto red = model.GetSortedElementsByProp<UserEntity>(byIdDown, "name", std::string("red"));
    ASSERT_TRUE(red.has_value());
    std::vector<std::uint32_t> ids;
    for (const auto& user : *red) ids.push_back(user->id);
    EXPECT_EQ(ids, (std::vector<std::uint32_t>{9, 4, 1}));
    EXPECT_FALSE(
        model.GetSortedElementsByProp<UserEntity>(byIdDown, "name", std::string("green")).has_value());
    EXPECT_FALSE(
        model
            .GetSortedElementsByProp<GatewayEntity>(
                [](const GatewayEntity&, const GatewayEntity&) { return false; }, "name", std::string("red"))
            .has_value());
}

TEST(DateTimeTest, ParsesIsoStampsKeepingTheirKind)
{
    struct Case
    {
        const char* text;
        bool valid;
        DateTimeKind kind;
        const char* utc;
    };
    // A Z gives Utc, an offset gives Local and neither gives Unspecified. An offset is applied to
    // the value, so 09:37:10+02:00 is written as 07:37:10 without a Z. Seven decimal places are
    // read and written back cut to three, so .1234567 becomes .123. A space may stand in place of
    // the T, and February 29 is accepted in 2024 but not in 2023.
    const std::vector<Case> cases = {
        {"2026-12-26T07:37:10Z", true, DateTimeKind::Utc, "2026-12-26T07:37:10.000Z"},
        {"2026-12-26T07:37:10.1234567Z", true, DateTimeKind::Utc, "2026-12-26T07:37:10.123Z"},
        {"2026-12-26T09:37:10+02:00", true, DateTimeKind::Local, "2026-12-26T07:37:10.000"},
        {"2024-02-29", true, DateTimeKind::Unspecified, "2024-02-29T00:00:00.000"},
        {"2023-02-29", false, DateTimeKind::Unspecified, ""},
        {"2026-13-01T00:00:00Z", false, DateTimeKind::Unspecified, ""},
        {"2026-12-26T07:37:10Zjunk", false, DateTimeKind::Unspecified, ""},
        {"2024-02-29T23:59:59Z", true, DateTimeKind::Utc, "2024-02-29T23:59:59.000Z"},
        {"0001-01-01T00:00:00Z", true, DateTimeKind::Utc, "0001-01-01T00:00:00.000Z"},
        {"0000-01-01T00:00:00Z", false, DateTimeKind::Unspecified, ""},
        {"2023-02-29T10:00:00Z", false, DateTimeKind::Unspecified, ""},
        {"2026-04-31T10:00:00Z", false, DateTimeKind::Unspecified, ""},
        {"2026-00-10T10:00:00Z", false, DateTimeKind::Unspecified, ""},
        {"2026-12-00T10:00:00Z", false, DateTimeKind::Unspecified, ""},
        {"2026-12-26T24:00:00Z", false, DateTimeKind::Unspecified, ""},
        {"2026-12-26T07:60:10Z", false, DateTimeKind::Unspecified, ""},
        {"2026-12-26T07:37:60Z", false, DateTimeKind::Unspecified, ""},
        {"2026-12-26T07:37:1aZ", false, DateTimeKind::Unspecified, ""},
        {"2026-12-2+T07:37:10Z", false, DateTimeKind::Unspecified, ""},
        {"2026-12-26 07:37:10Z", true, DateTimeKind::Utc, "2026-12-26T07:37:10.000Z"},
        {"", false, DateTimeKind::Unspecified, ""},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.text);
        auto parsed = DateTime::ParseIso8601(c.text);
        ASSERT_EQ(parsed.has_value(), c.valid);
        // A refused text leaves the optional empty, so the checks below would read a value that is
        // not there.
        if (!c.valid) continue;
        EXPECT_EQ(parsed->Kind, c.kind);
        EXPECT_EQ(parsed->ToIso8601(), c.utc);
    }
}

}  // namespace
}  // namespace vexa::game

namespace vexa::game
{
namespace
{
TEST(EntityModelTest, IndexedUpdatesMatchTheLinearRuleAfterRemovalsAndClears)
{
    AccountModel model;
    auto user = [](std::uint32_t id, std::int32_t shard, std::string name) {
        auto row = std::make_shared<UserEntity>();
        row->id = id;
        row->shard = shard;
        row->name = std::move(name);
        return row;
    };
    for (std::uint32_t id = 1; id <= 5; ++id) model.AddOrUpdate(user(id, -1, "first"));
    // The list is now 1, 3, 4, 5, so id 5 has moved from position 3 + 1 to position 3. An index
    // that kept the old position would miss it and append a second row for id 5.
    model.RemoveById(typeid(UserEntity), 2);  // shifts every later row
    model.AddOrUpdate(user(5, -1, "second"));
    // Id 2 was removed, so it counts as new and goes to the end instead of back to its old place.
    model.AddOrUpdate(user(2, -1, "again"));
    ASSERT_EQ(model.Entities().size(), 5u);
    EXPECT_EQ(model.GetElementById<UserEntity>(5)->name, "second");
    EXPECT_EQ(model.Entities()[3]->id, 5u) << "a replaced row keeps its position";
    EXPECT_EQ(model.Entities().back()->id, 2u);
    model.Clear();
    // After Clear the row is appended to an empty list. A remembered position for id 5 would point
    // at a row that is gone.
    model.AddOrUpdate(user(5, -1, "after clear"));
    EXPECT_EQ(model.Entities().size(), 1u);
}
TEST(EntityModelTest, ShardsOfOneIdAndAListChangedBehindTheIndexFollowTheLinearRule)
{
    AccountModel model;
    auto user = [](std::uint32_t id, std::int32_t shard, std::string name) {
        auto row = std::make_shared<UserEntity>();
        row->id = id;
        row->shard = shard;
        row->name = std::move(name);
        return row;
    };
    auto nameAt = [&](std::size_t position) {
        return std::static_pointer_cast<UserEntity>(model.Entities()[position])->name;
    };
    model.AddOrUpdate(user(1, -1, "other"));
    for (std::int32_t shard : {3, 1, 2}) model.AddOrUpdate(user(9, shard, "shard " + std::to_string(shard)));
    // The list holds id 1, then id 9 on shards 3, 1 and 2. The update has to pass over shard 3 and
    // replace the row at position 2, without touching the other shards.
    model.AddOrUpdate(user(9, 1, "shard 1 again"));
    ASSERT_EQ(model.Entities().size(), 4u);
    EXPECT_EQ(nameAt(2), "shard 1 again");
    EXPECT_EQ(model.GetElementById<UserEntity>(9)->shard, 3) << "the first row of the id, whatever its shard";

    // Rows moved by hand: the index notices and the look-ups still find what a search from the front finds.
    auto& rows = model.Entities();
    // Rotating through reverse iterators moves the last row to the front and the rest back by one.
    // The order becomes id 9 on shard 2, id 1, id 9 on shard 3, id 9 on shard 1, so the first row
    // with id 9 is now the one on shard 2.
    std::rotate(rows.rbegin(), rows.rbegin() + 1, rows.rend());
    EXPECT_EQ(model.GetElementById<UserEntity>(9)->shard, 2);
    // Shard 3 now lies at position 2 instead of 1. Finding it there keeps the size at 4, where a
    // search by the old position would overwrite id 1 or append a fifth row.
    model.AddOrUpdate(user(9, 3, "moved"));
    ASSERT_EQ(model.Entities().size(), 4u);
    EXPECT_EQ(nameAt(2), "moved");
}

// Runs the same steps on two models, one with the combined call and one with the look-up followed
// by the update, and compares them after each step. The previous row is the first one with that
// id, which need not be the one replaced: step 3 adds id 2 on shard 1 and returns the row on shard
// 3 stored by step 1.
TEST(EntityModelTest, AddOrUpdateAndGetPreviousIsGetElementByIdThenAddOrUpdate)
{
    auto user = [](std::uint32_t id, std::int32_t shard, int serial) {
        auto row = std::make_shared<UserEntity>();
        row->id = id;
        row->shard = shard;
        row->name = std::to_string(serial);
        return row;
    };
    auto names = [](const IEntityModel& model) {
        std::vector<std::string> found;
        for (const auto& row : model.Entities())
            found.push_back(std::static_pointer_cast<UserEntity>(row)->name);
        return found;
    };
    // New ids, the same id and shard again, other shards of a stored id (before and after its first row),
    // and a list changed behind the index.
    const std::vector<std::pair<std::uint32_t, std::int32_t>> steps = {
        {1, -1}, {2, 3}, {1, -1}, {2, 1}, {2, 1}, {2, 3}, {3, 2}, {0, 0}, {2, 5}, {3, 2}, {1, -1}};
    AccountModel combined;
    AccountModel stepwise;
    int serial = 0;
    for (const auto& [id, shard] : steps)
    {
        SCOPED_TRACE(::testing::Message() << "step " << serial << ": id " << id << ", shard " << shard);
        // Id 0 is a marker in the step list and not a row. It moves the first row to the end in
        // both models directly, so their indexes are not told of it.
        if (id == 0)
        {
            for (AccountModel* model : {&combined, &stepwise})
                std::rotate(model->Entities().begin(), model->Entities().begin() + 1,
                            model->Entities().end());
            // The counter also rises for this step, so the number in the trace keeps matching the
            // position in the list.
            ++serial;
            continue;
        }
        // Looked up before the update, because afterwards the stored row may already be the new
        // one. The shared pointer keeps the old row alive once it has been replaced.
        const auto expected = stepwise.GetElementById<UserEntity>(id);
        stepwise.AddOrUpdate(user(id, shard, serial));
        const auto previous = combined.AddOrUpdateAndGetPrevious(user(id, shard, serial));
        ++serial;
        // Both must be null or both set before the names are compared. The two models hold
        // different objects, so the rows are matched by name, which carries the step number.
        ASSERT_EQ(previous == nullptr, expected == nullptr);
        if (previous != nullptr)
        {
            EXPECT_EQ(previous->name, expected->name);
        }
        EXPECT_EQ(names(combined), names(stepwise));
    }
}

TEST(EntityModelTest, RemoveByIdsIsRemoveByIdOfEachKeyInTurn)
{
    using Key = IEntityModel::RowKey;
    const std::type_index user = typeid(UserEntity);
    const std::type_index message = typeid(MessageEntity);
    struct Case
    {
        const char* name;
        std::vector<Key> keys;
    };
    // A key names a class and an id but no shard, so a repeated key takes one more row each time.
    // Two keys for id 9 remove shards 3 and 1 and leave shard 2. Three keys for user 2 remove its
    // one row and leave the message with the same id.
    const std::vector<Case> cases = {
        {"nothing", {}},
        {"one id's shards one by one", {{user, 9}, {user, 9}}},
        {"more times than there are rows", {{user, 2}, {user, 2}, {user, 2}}},
        {"the same id in two tables", {{message, 1}, {user, 1}}},
        {"the base class and absent ids", {{typeid(Entity), 1}, {user, 77}, {message, 9}}},
        {"every row, out of order",
         {{message, 2}, {user, 9}, {user, 1}, {message, 1}, {user, 9}, {user, 2}, {user, 9}}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        AccountModel combined;
        AccountModel stepwise;
        std::vector<EntityPtr> rows;
        for (const auto& [id, shard] :
             std::vector<std::pair<std::uint32_t, std::int32_t>>{{1, -1}, {9, 3}, {2, -1}, {9, 1}, {9, 2}})
        {
            auto row = std::make_shared<UserEntity>();
            row->id = id;
            row->shard = shard;
            rows.push_back(row);
        }
        for (std::uint32_t id : {2u, 1u})
        {
            auto row = std::make_shared<MessageEntity>();
            row->id = id;
            // Both messages are inserted at position 2, id 2 first, so id 1 ends up ahead of it.
            // The start list is user 1, user 9 on shard 3, message 1, message 2, user 2, then user
            // 9 on shards 1 and 2.
            rows.insert(rows.begin() + 2, row);
        }
        // Both models get the same row objects in the same order, so a difference after the
        // removals can only come from the removals themselves.
        combined.Entities() = EntityList(rows);
        stepwise.Entities() = EntityList(rows);

        combined.RemoveByIds(c.keys);
        for (const Key& key : c.keys) stepwise.RemoveById(key.type, key.id);
        EXPECT_EQ(combined.Entities(), stepwise.Entities());

        // The index follows the removal: a stored key is replaced where it now lies, a removed one appended.
        for (AccountModel* model : {&combined, &stepwise})
            for (std::int32_t shard : {2, 1})
            {
                auto row = std::make_shared<UserEntity>();
                row->id = 9;
                row->shard = shard;
                model->AddOrUpdate(row);
            }
        ASSERT_EQ(combined.Entities().size(), stepwise.Entities().size());
        for (std::size_t i = 0; i < combined.Entities().size(); ++i)
        {
            EXPECT_EQ(combined.Entities()[i]->id, stepwise.Entities()[i]->id) << i;
            EXPECT_EQ(combined.Entities()[i]->shard, stepwise.Entities()[i]->shard) << i;
        }
        // The loop above has just stored rows with id 9 in both models, so neither look-up returns
        // null.
        const auto first = stepwise.GetElementById<UserEntity>(9);
        EXPECT_EQ(combined.GetElementById<UserEntity>(9)->shard, first->shard);
    }
}

TEST(CollectionCardReadingTest, BuildsOnlyTheNestedRowsItReadsAndNeverChangesACopy)
{
    const std::string_view json = R"({"id": 4, "v_power_up": {"id": 12, "name": "missile"}, "v_car": null})";
    simdjson::dom::parser parser;
    const simdjson::dom::object row = parser.parse(json.data(), json.size()).get_object().value();
    std::string error;

    CollectionCardEntity original;
    // Edit builds the nested row so that it can be written to. Reading through the arrow does not
    // need this: an unbuilt nested row shows the defaults, such as id 0.
    original.v_card.Edit().name = "kept";
    // The copy is taken after v_card was set and before the row is read. It must therefore keep
    // "kept" and must not see the power-up that is read into the original.
    const CollectionCardEntity copy = original;
    ASSERT_TRUE(original.ReadRow(row, error)) << error;
    EXPECT_TRUE(original.v_power_up.IsBuilt());
    EXPECT_EQ(original.v_power_up->name, "missile");
    EXPECT_FALSE(original.v_car.IsBuilt()) << "a null nested row reads as the row of defaults";
    EXPECT_EQ(original.v_car->id, 0u);
    EXPECT_FALSE(original.v_perk.IsBuilt()) << "a nested row the server row leaves out is not built";
    EXPECT_EQ(original.v_card->name, "kept") << "a member the row does not name is left as it is";
    EXPECT_TRUE(copy.v_power_up->name.empty()) << "reading a card never changes a copy of it";
    EXPECT_EQ(copy.v_card->name, "kept");
}
}  // namespace
}  // namespace vexa::game
