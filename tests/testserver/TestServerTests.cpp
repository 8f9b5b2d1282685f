/*
 * Runs a TestServer inside the test process and checks it from both sides: what a TestClient
 * receives over TLS, and what the server recorded about the same traffic. The fixture starts a
 * server in a fresh folder for each test; a test then loads a scenario as JSON, connects, and
 * compares replies or socket frames with the script. Socket tests load their scenario before they
 * connect. HTTP records are read right after the reply, while frame records need WaitForFrames
 * first, because sending a frame doesn't wait for the server to handle it.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fmt/format.h>
#include <iomanip>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "TestClient.h"
#include "testserver/TestServer.h"

namespace vexa::testserver
{
namespace
{

using nlohmann::json;
using nlohmann::ordered_json;
using ::testing::MatchesRegex;

// Upper bound for WaitForFrames, so a frame that is never recorded fails the test instead of
// blocking it. A passing run doesn't wait this long.
constexpr std::chrono::seconds WaitLimit{10};
// MatchesRegex compares the whole string, so the pattern needs no anchors and can also be built
// into a longer one, as the banned-until text below does. It checks the shape only: month 99 would
// match.
constexpr const char* IsoUtcPattern = "[0-9]{4}-[0-9]{2}-[0-9]{2}T[0-9]{2}:[0-9]{2}:[0-9]{2}Z";

class TestServerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        static std::atomic<int> counter{0};
        // The process id keeps test processes that run at the same time apart, and the counter
        // keeps the tests of one process apart, so no two running servers share a folder.
        _folder = std::filesystem::temp_directory_path() /
                  ("vexa_testserver_tests_" + std::to_string(::getpid()) + "_" + std::to_string(counter++));
        Server = std::make_unique<TestServer>(TestServerOptions{_folder, {}, 0});
        Server->Start();
    }

    // A server of its own in debug mode instead of the fixture's.
    void RestartInDebugMode()
    {
        // The old server is stopped first because the new one uses the same folder and is
        // constructed before the assignment destroys the old object. Call this before loading a
        // scenario or connecting: both would otherwise belong to the server that is dropped.
        Server->Stop();
        Server = std::make_unique<TestServer>(TestServerOptions{_folder, {}, 0, true});
        Server->Start();
    }

    // Runs after the test body has returned, also after a failed ASSERT, so clients local to the
    // body are already gone. The server stops before its folder is removed, so it isn't running
    // while its files disappear.
    void TearDown() override
    {
        Server->Stop();
        std::filesystem::remove_all(_folder);
    }

    std::unique_ptr<TestClient> Connect() const
    {
        auto client = std::make_unique<TestClient>(Server->Port(), Server->CaFile());
        // ASSERT can't be used in a function that returns a value. A failed connection is
        // therefore reported here and the client still returned, never null, so the caller goes on
        // and its next request fails as well.
        EXPECT_FALSE(client->Error()) << client->Error().message();
        return client;
    }

    std::unique_ptr<TestServer> Server;

private:
    std::filesystem::path _folder;
};

TEST_F(TestServerTest, RepliesFollowTheScenarioInOrderOnOneKeptAliveConnection)
{
    // Two replies are scripted for three calls, which shows both the order and the repeat. The key
    // has no trailing slash although the client posts to "/race/startRace/": the server matches
    // the two, but records the path as it was sent.
    Server->LoadScenarioText(R"({"replies": {"/race/startRace": [
        {"payload": {"Race": [{"id": 1}]}, "notification": {"Zentravox": [{"state": "live"}], "Bank": [{"id": 7}]}},
        {"payload": {"Race": [{"id": 2}]}}
    ]}})");
    const auto client = Connect();

    // Plain json sorts its keys, so begin() on the notification would give "Bank" whatever the
    // server sent. ordered_json keeps the order of the reply's text, which the check on the first
    // table needs.
    std::vector<ordered_json> replies;
    for (int call = 0; call < 3; ++call)
    {
        const TestClient::Reply reply =
            client->Post("/race/startRace/", TestClient::Envelope(R"({"track":3})"));
        // The fatal checks end the test here, so replies[0] to replies[2] exist whenever the code
        // after the loop runs.
        ASSERT_FALSE(reply.Error) << reply.Error.message();
        ASSERT_EQ(reply.Status, 200);
        replies.push_back(ordered_json::parse(reply.Body));
    }
    // The scenario lists a table's rows directly, and the server wraps them: "Race": [{"id": 1}]
    // arrives as "Race": {"rows": [{"id": 1}]}.
    EXPECT_EQ(replies[0]["payload"]["Race"]["rows"][0]["id"], 1);
    EXPECT_EQ(replies[1]["payload"]["Race"]["rows"][0]["id"], 2);
    EXPECT_EQ(replies[2]["payload"]["Race"]["rows"][0]["id"], 2) << "the last reply repeats";
    EXPECT_EQ(replies[0]["success"], true);
    EXPECT_THAT(replies[0]["meta"]["timestamp"].get<std::string>(), MatchesRegex(IsoUtcPattern));
    // Tables keep the scenario's order, not the alphabet's: clients handle rows in reply order.
    EXPECT_EQ(replies[0]["notification"].begin().key(), "Zentravox");

    const TestClient::Reply unknown = client->Post("/shop/nothingHere/", TestClient::Envelope());
    // A path without a scripted reply isn't an error: the client gets status 200 and an empty
    // payload object.
    EXPECT_EQ(unknown.Status, 200);
    EXPECT_EQ(ordered_json::parse(unknown.Body)["payload"], ordered_json::object());

    const std::vector<RecordedRequest> requests = Server->Requests();
    // Three scripted calls and the unknown path make four records, oldest first. The count is
    // fatal because the lines below index into the list.
    ASSERT_EQ(requests.size(), 4u);
    EXPECT_EQ(requests[0].method, "POST");
    EXPECT_EQ(requests[0].path, "/race/startRace/");
    EXPECT_EQ(requests[0].headers.at("OS"), "Android");
    EXPECT_EQ(requests[0].body, TestClient::Envelope(R"({"track":3})"));
    EXPECT_EQ(requests[0].status, 200);
}

TEST_F(TestServerTest, MalformedEnvelopesGet400AndTheConnectionStaysUsable)
{
    struct Case
    {
        const char* Name;
        std::string Method;
        std::map<std::string, std::string> Headers;
        std::string Body;
    };
    const auto headersWithout = [](const std::string& name) {
        auto headers = TestClient::GameHeaders();
        headers.erase(name);
        return headers;
    };
    auto plainText = TestClient::GameHeaders();
    plainText["Content-Type"] = "text/plain";
    const std::string meta = R"("meta":{"clientVersion":"1.0.0"})";
    // Each case departs from a valid request in one respect, so a 400 can be traced to that rule.
    // The last one, for example, sends {"body":null,"meta":{"clientVersion":"1.0.0"},"x":1}, which
    // is complete but for the surplus member.
    const std::vector<Case> cases = {
        {"not a POST", "PUT", TestClient::GameHeaders(), TestClient::Envelope()},
        {"wrong content type", "POST", plainText, TestClient::Envelope()},
        {"no OS header", "POST", headersWithout("OS"), TestClient::Envelope()},
        {"no version header", "POST", headersWithout("version"), TestClient::Envelope()},
        {"not JSON", "POST", TestClient::GameHeaders(), "{\"body\": null,"},
        {"no meta", "POST", TestClient::GameHeaders(), R"({"body":null})"},
        {"parameters outside params", "POST", TestClient::GameHeaders(),
         R"({"body":{"track":3},)" + meta + "}"},
        {"params not a map", "POST", TestClient::GameHeaders(), R"({"body":{"params":[3]},)" + meta + "}"},
        {"no client version", "POST", TestClient::GameHeaders(), R"({"body":null,"meta":{}})"},
        {"extra member", "POST", TestClient::GameHeaders(), R"({"body":null,)" + meta + R"(,"x":1})"},
    };
    // One client serves the whole loop on purpose: if the server closed the connection after a
    // 400, the next case would fail with a transport error.
    const auto client = Connect();
    for (const Case& test : cases)
    {
        SCOPED_TRACE(test.Name);
        const TestClient::Reply reply = client->Post("/gateway/", test.Body, test.Headers, test.Method);
        ASSERT_FALSE(reply.Error) << reply.Error.message();
        EXPECT_EQ(reply.Status, 400);
        EXPECT_EQ(Server->Requests().back().status, 400);
    }
    // The closing valid request shows that the ten refusals left the connection working and that
    // values of mixed types are accepted inside params.
    const TestClient::Reply wellFormed =
        client->Post("/gateway/", TestClient::Envelope(R"({"a":1,"b":"text","c":[true]})"));
    EXPECT_EQ(wellFormed.Status, 200);
}

TEST_F(TestServerTest, ScriptedStatusesBodiesDelaysAndDrops)
{
    // A scripted status alone keeps the usual envelope, which is why the 401 reply still says
    // "success":true. A "body" replaces the envelope: a string is sent as plain text with its
    // placeholders filled in, an object as JSON.
    Server->LoadScenarioText(R"({"replies": {
        "/account/init": {"status": 401},
        "/team/join": {"status": 406, "body": "You are banned until ${now}"},
        "/general/tick": {"status": 503, "body": {"reason": "maintenance"}},
        "/race/reward": {"delayMs": 200, "payload": {"Bank": [{"id": 1}]}},
        "/race/leave": {"fault": "drop"}
    }})");
    struct Case
    {
        const char* Path;
        int Status;
        std::string BodyPattern;
        std::chrono::milliseconds AtLeast;
    };
    const std::vector<Case> cases = {
        {"/account/init/", 401, ".*\"success\":true.*", std::chrono::milliseconds{0}},
        {"/team/join/", 406, std::string("You are banned until ") + IsoUtcPattern,
         std::chrono::milliseconds{0}},
        {"/general/tick/", 503, R"(\{"reason":"maintenance"\})", std::chrono::milliseconds{0}},
        {"/race/reward/", 200, ".*\"Bank\".*", std::chrono::milliseconds{200}},
        // Status 0: the connection ends without a reply.
        {"/race/leave/", 0, "", std::chrono::milliseconds{0}},
    };
    for (const Case& test : cases)
    {
        SCOPED_TRACE(test.Path);
        // A connection per case, because the dropped one can't carry another request.
        const auto client = Connect();
        // Taken after connecting, so the time of the TLS handshake doesn't count towards the 200
        // ms the delayed reply has to take.
        const auto start = std::chrono::steady_clock::now();
        const TestClient::Reply reply = client->Post(test.Path, TestClient::Envelope());
        // A lower bound only: the timer guarantees it, while an upper bound would depend on the machine's
        // load.
        EXPECT_GE(std::chrono::steady_clock::now() - start, test.AtLeast);
        EXPECT_EQ(reply.Status, test.Status);
        // An error is expected exactly when the status is 0. For the dropped reply the empty
        // pattern below also requires an empty body, and the server records the request with
        // status 0.
        EXPECT_EQ(static_cast<bool>(reply.Error), test.Status == 0);
        EXPECT_THAT(reply.Body, MatchesRegex(test.BodyPattern));
        EXPECT_EQ(Server->Requests().back().status, test.Status);
    }
}

TEST_F(TestServerTest, QueuedNotificationsJoinTheNextTickOnly)
{
    Server->LoadScenarioText(R"({
        "replies": {"/general/tick": {"notification": {"Bank": [{"id": 1}]}}},
        "notifications": [{"tables": {"Bank": [{"id": 2}], "Race": [{"id": 9}]}}]
    })");
    // Queued after the scenario is loaded, so its row follows the scenario's own: the first tick's
    // Race rows are 9, then 10. For Bank, the tick's scripted row 1 comes before the waiting row
    // 2.
    Server->QueueNotification(json{{"Race", json::array({{{"id", 10}}})}});
    const auto client = Connect();

    // Another path is asked first, while notifications are waiting. It must neither deliver them
    // nor use them up: its own notification stays empty and the first tick still gets them all.
    const ordered_json other =
        ordered_json::parse(client->Post("/account/init/", TestClient::Envelope()).Body);
    const ordered_json first =
        ordered_json::parse(client->Post("/general/tick/", TestClient::Envelope()).Body);
    const ordered_json second =
        ordered_json::parse(client->Post("/general/tick/", TestClient::Envelope()).Body);

    EXPECT_EQ(other["notification"], ordered_json::object());
    EXPECT_EQ(first["notification"]["Bank"]["rows"], ordered_json::parse(R"([{"id":1},{"id":2}])"));
    EXPECT_EQ(first["notification"]["Race"]["rows"], ordered_json::parse(R"([{"id":9},{"id":10}])"));
    // The second tick is back to its scripted row alone, so waiting notifications are delivered
    // once, while the reply's own part repeats.
    EXPECT_EQ(second["notification"], ordered_json::parse(R"({"Bank":{"rows":[{"id":1}]}})"));
}

TEST_F(TestServerTest, PlaceholdersBecomeTheServersHostAndTheTime)
{
    const auto client = Connect();
    // No scenario has been loaded yet, so this checks what a newly started server answers by
    // itself. Its host must carry the actual port, or clients couldn't follow it.
    const ordered_json gateway = ordered_json::parse(client->Post("/gateway/", TestClient::Envelope()).Body);
    EXPECT_EQ(gateway["payload"]["Gateway"]["rows"][0]["host"], Server->Host());
    EXPECT_EQ(Server->Host(), "localhost:" + std::to_string(Server->Port()));

    // Loaded while the client is connected: the new scenario applies to the next request on the
    // open connection. The row uses the host twice in one value and once as a key, so replacement
    // has to cover repeats and member names too.
    Server->LoadScenario(json::parse(R"({"fallback": {"payload": {"UrlConfig": [
        {"home": "https://${host}/home/${host}", "${host}": "${now}"}]}}})"));
    const ordered_json row = ordered_json::parse(
        client->Post("/any/path/", TestClient::Envelope()).Body)["payload"]["UrlConfig"]["rows"][0];
    EXPECT_EQ(row["home"], "https://" + Server->Host() + "/home/" + Server->Host());
    EXPECT_THAT(row[Server->Host()].get<std::string>(), MatchesRegex(IsoUtcPattern));
}

TEST_F(TestServerTest, TheTimePlaceholderTakesAnOffsetInSeconds)
{
    const auto client = Connect();
    // The sign after "now" may be + or -, and a number after + may have its own sign, so
    // "${now-90}" and "${now+-90}" both mean 90 seconds ago. The last three members are malformed
    // and must come back as they were written.
    Server->LoadScenario(json::parse(R"({"fallback": {"payload": {"UserConfig": [{"now": "${now}",
        "ahead": "${now+30}", "past": "${now-90}", "pastToo": "${now+-90}", "twice": "${now+1}/${now+1}",
        "noNumber": "${now+}", "notANumber": "${now+x}", "unclosed": "${now+5"}]}}})"));
    const ordered_json reply = ordered_json::parse(client->Post("/any/path/", TestClient::Envelope()).Body);
    const ordered_json row = reply["payload"]["UserConfig"]["rows"][0];
    const auto seconds = [](const ordered_json& stamp) {
        std::tm utc{};
        std::istringstream text(stamp.get<std::string>());
        text >> std::get_time(&utc, "%Y-%m-%dT%H:%M:%SZ");
        EXPECT_FALSE(text.fail()) << stamp;
        // timegm reads the broken-down time as UTC, matching the Z in the stamp; mktime would
        // apply the machine's time zone.
        return static_cast<long long>(timegm(&utc));
    };
    // Offsets are compared with the reply's own "now" and not with the test's clock. The exact 30
    // and -90 hold only because one reply uses a single time; stamps taken separately could fall
    // on either side of a second's change.
    const long long now = seconds(row["now"]);
    EXPECT_EQ(seconds(row["ahead"]) - now, 30);
    EXPECT_EQ(seconds(row["past"]) - now, -90);
    EXPECT_EQ(seconds(row["pastToo"]) - now, -90);
    const std::string twice = row["twice"];
    EXPECT_EQ(twice.substr(0, twice.find('/')), twice.substr(twice.find('/') + 1));
    EXPECT_EQ(seconds(reply["meta"]["timestamp"]), now) << "the stamps are of the reply's own time";
    for (const char* kept : {"noNumber", "notANumber", "unclosed"})
        EXPECT_THAT(row[kept].get<std::string>(), ::testing::StartsWith("${now+")) << kept;
}

TEST_F(TestServerTest, MalformedScenariosAreRejectedByName)
{
    // Each pair is a scenario and a part of the message that must name the culprit. Numbers are
    // tried at their limits: 2147483648 is one more than a signed 32-bit integer holds, and
    // 18446744073709551615 is the largest unsigned 64-bit value, which would turn into -1 if
    // converted to a signed type.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {R"({"reply": {}})", "unknown member \"reply\""},
        {R"({"replies": {"/a": {"statuss": 401}}})", "statuss"},
        {R"({"replies": {"/a": {"status": 99}}})", "status"},
        {R"({"replies": {"/a": []}})", "non-empty"},
        {R"({"replies": {"a": {}}})", "start with"},
        {R"({"replies": {"/a": {"fault": "reset"}}})", "drop"},
        {R"({"socket": [{"on": "close", "frame": [1]}]})", "socket[0].on"},
        {R"({"socket": [{"frame": 1}]})", "socket[0].frame"},
        {R"({"replies": )", "not valid JSON"},
        {R"({"pictures": {"42": "not base64!"}})", "pictures.\"42\""},
        {R"({"pictures": {"4/2": "iVBORw=="}})", "plain path segments"},
        {R"({"playerCarId": "1"})", "playerCarId"},
        {R"({"playerCarId": 2147483648})", "playerCarId"},
        {R"({"playerCarId": 18446744073709551615})", "playerCarId"},
        {R"({"pongDelayMs": -1})", "pongDelayMs"},
        {R"({"pongDelayMs": 0.5})", "pongDelayMs"},
        {R"({"pongDelayMs": 60001})", "pongDelayMs"},
        {R"({"race": [{"sections": 10, "laps": 1, "cars": [{"lapSeconds": [10]}], "socket": {}}]})",
         "race[0].socket: must be a list"},
    };
    for (const auto& [text, expected] : cases)
    {
        SCOPED_TRACE(text);
        // Caught by hand because the message matters as well as the type. ADD_FAILURE isn't fatal,
        // so after a scenario is wrongly accepted the remaining cases still run; an exception of
        // another type ends the test as a failure.
        try
        {
            Server->LoadScenarioText(text);
            ADD_FAILURE() << "accepted";
        }
        catch (const std::invalid_argument& error)
        {
            EXPECT_THAT(error.what(), ::testing::HasSubstr(expected));
        }
    }
}

TEST_F(TestServerTest, PicturesAreServedByGetAsTheGraphHostWould)
{
    // A 2 x 3 PNG.
    const std::string picture =
        "iVBORw0KGgoAAAANSUhEUgAAAAIAAAADCAIAAAA2iEnWAAAAEElEQVR4nGP4z8AARAwoFABE0AX7pM/"
        "egAAAAABJRU5ErkJggg==";
    Server->LoadScenarioText(R"({"pictures": {"1001": ")" + picture + R"("}})");
    const auto client = Connect();

    // The empty header map replaces the default GameHeaders(), so this shows that picture requests
    // need neither the game's headers nor an envelope. The query isn't part of the lookup, which
    // uses the id 1001 in the path.
    const TestClient::Reply found = client->Post("/1001/picture?type=small", "", {}, "GET");
    ASSERT_FALSE(found.Error) << found.Error.message();
    EXPECT_EQ(found.Status, 200);
    // A PNG file holds its width in bytes 16 to 19 and its height in bytes 20 to 23, high byte
    // first. Bytes 19 and 23 are thus the low bytes, 2 and 3 here, and the body needs at least 24
    // bytes to be indexed.
    ASSERT_GE(found.Body.size(), 24u);
    EXPECT_EQ(found.Body.substr(1, 3), "PNG");
    EXPECT_EQ(static_cast<unsigned char>(found.Body[19]), 2u);
    EXPECT_EQ(static_cast<unsigned char>(found.Body[23]), 3u);
    EXPECT_EQ(Server->Requests().back().method, "GET");
    EXPECT_EQ(Server->Requests().back().status, 200);

    // In turn: an id without a picture, another last segment, a segment too many, and no id at
    // all. Each gets a 404 on the same connection, not a dropped one.
    for (const std::string target :
         {"/1002/picture?type=small", "/1001/cover", "/a/1001/picture", "/picture"})
    {
        SCOPED_TRACE(target);
        const TestClient::Reply missing = client->Post(target, "", {}, "GET");
        ASSERT_FALSE(missing.Error) << missing.Error.message();
        EXPECT_EQ(missing.Status, 404);
    }
}

TEST_F(TestServerTest, ScenarioFilesOfTheRepositoryLoad)
{
    // The scenarios are found through the environment, so a run without the variable skips the
    // test instead of failing it.
    const char* sourceFolder = std::getenv("VEXA_SOURCE_DIR");
    if (sourceFolder == nullptr)
    {
        GTEST_SKIP() << "VEXA_SOURCE_DIR is set when the tests run through CTest";
    }
    std::size_t loaded = 0;
    for (const auto& entry :
         std::filesystem::directory_iterator(std::filesystem::path(sourceFolder) / "testserver/scenarios"))
    {
        SCOPED_TRACE(entry.path().string());
        // Every entry directly in the folder is loaded, so a file placed there must be a valid
        // scenario. A failure isn't fatal, and the trace names the file, so one run lists all the
        // broken ones.
        EXPECT_NO_THROW(Server->LoadScenarioFile(entry.path()));
        ++loaded;
    }
    // Without this check an empty folder would pass, as the loop would have nothing to test.
    EXPECT_GT(loaded, 0u);
}

TEST_F(TestServerTest, SocketFramesRoundTripAndAreRecordedDecoded)
{
    // An "on" of "open" sends the frame once the socket is up; a number waits for a client frame
    // whose first element is that code. Both entries for 61 answer the same frame, one of them 50
    // ms later.
    Server->LoadScenarioText(R"({"socket": [
        {"on": "open", "frame": [60, 2, "race"]},
        {"on": 61, "delayMs": 50, "frame": [2]},
        {"on": 61, "frame": [1, "${host}", 2.5]}
    ]})");
    const auto client = Connect();
    ASSERT_FALSE(client->UpgradeToWebSocket());
    const RecordedRequest upgrade = Server->Requests().back();
    EXPECT_EQ(upgrade.method, "GET");
    EXPECT_EQ(upgrade.path, "/");
    EXPECT_EQ(upgrade.status, 101);

    const auto readDecoded = [&] {
        const std::optional<std::vector<std::uint8_t>> frame = client->ReadFrame();
        // A missing frame becomes a JSON string holding the client's error, so the comparison
        // fails and prints the reason, where using the empty optional would be undefined.
        return frame ? json::from_msgpack(*frame) : json("no frame: " + client->Error().message());
    };
    EXPECT_EQ(readDecoded(), json::parse(R"([60, 2, "race"])"));

    const std::vector<std::uint8_t> ready = json::to_msgpack(json::array({61}));
    ASSERT_FALSE(client->SendFrame(ready));
    // The undelayed answer comes first although it is listed second.
    EXPECT_EQ(readDecoded(), json::array({1, Server->Host(), 2.5}));
    EXPECT_EQ(readDecoded(), json::array({2}));

    Server->SendFrame(json::array({7, "pushed"}));
    EXPECT_EQ(readDecoded(), json::array({7, "pushed"}));

    // MessagePack leaves the byte 0xc1 unused, so this frame has no decoding. It is the second
    // frame the client sends, hence the wait for two records before they are indexed.
    ASSERT_FALSE(client->SendFrame({0xc1}));
    ASSERT_TRUE(Server->WaitForFrames(2, WaitLimit));
    const std::vector<RecordedFrame> frames = Server->Frames();
    EXPECT_EQ(frames[0].bytes, ready);
    EXPECT_EQ(frames[0].decoded, json::array({61}));
    EXPECT_TRUE(frames[1].decoded.is_null()) << "an undecodable frame is recorded, not decoded";

    // The four frames the server sent have been read by now, so the next read meets the close
    // itself. A leftover frame would be returned first and hide it.
    Server->CloseSockets();
    EXPECT_FALSE(client->ReadFrame());
    EXPECT_EQ(client->Error(), boost::beast::websocket::error::closed);
    EXPECT_EQ(client->CloseCode(), boost::beast::websocket::close_code::normal);
}

// The client's latency is its ping's round trip: the scenario's delay holds back every pong, and a test can
// change it while the socket is open.
TEST_F(TestServerTest, PongsWaitForTheDelaySetAtTheirPing)
{
    struct Case
    {
        const char* scenario;
        std::optional<std::chrono::milliseconds> setLater;
        std::chrono::milliseconds atLeast;
    };
    // The last two cases change the delay on an open socket, in both directions: from 300 ms to
    // none, and from none to 450 ms. The value set last has to win over the scenario's.
    for (const Case& c : std::vector<Case>{
             {"{}", std::nullopt, std::chrono::milliseconds{0}},
             {R"({"pongDelayMs": 300})", std::nullopt, std::chrono::milliseconds{300}},
             {R"({"pongDelayMs": 300})", std::chrono::milliseconds{0}, std::chrono::milliseconds{0}},
             {"{}", std::chrono::milliseconds{450}, std::chrono::milliseconds{450}}})
    {
        SCOPED_TRACE(c.scenario);
        Server->LoadScenarioText(c.scenario);
        // A new client for each case, since a ping leaves a read pending on its socket.
        const auto client = Connect();
        ASSERT_FALSE(client->UpgradeToWebSocket());
        if (c.setLater) Server->SetPongDelay(*c.setLater);
        const auto roundTrip = client->PingRoundTrip();
        ASSERT_TRUE(roundTrip.has_value()) << client->Error().message();
        EXPECT_GE(*roundTrip, c.atLeast);
        if (c.atLeast.count() == 0)
        {
            // The limit lies below the scenario's 300 ms, so in the third case a pong still held
            // back by the old delay would fail here.
            EXPECT_LT(*roundTrip, std::chrono::milliseconds{250});
        }
    }
}

TEST_F(TestServerTest, UndecodableFramesAreRecordedAndTheSocketIsStillRead)
{
    Server->LoadScenarioText(R"({"socket": [{"on": 61, "frame": [26]}]})");
    const auto client = Connect();
    ASSERT_FALSE(client->UpgradeToWebSocket());
    const std::vector<std::vector<std::uint8_t>> undecodable = {
        {0xc1},
        {0xa1, 0xfe},
        {0x81, 0x81, 0xa1, 0xfe, 0xff, 0xff},
    };
    for (const auto& bytes : undecodable)
    {
        // Nothing is read between these sends. The scenario answers only 61, so the first frame to
        // arrive must be the answer to the ready message, which proves that the server read on
        // past all three.
        ASSERT_FALSE(client->SendFrame(bytes));
    }
    const std::vector<std::uint8_t> ready = json::to_msgpack(json::array({61}));
    ASSERT_FALSE(client->SendFrame(ready));

    const std::optional<std::vector<std::uint8_t>> answer = client->ReadFrame();
    ASSERT_TRUE(answer) << client->Error().message();
    EXPECT_EQ(json::from_msgpack(*answer), json::array({26}));
    // Three undecodable frames and the ready message make four. The exact count is then checked
    // before indexing, and each record must hold the sent bytes unchanged with a null decoding.
    ASSERT_TRUE(Server->WaitForFrames(undecodable.size() + 1, WaitLimit));
    const std::vector<RecordedFrame> frames = Server->Frames();
    ASSERT_EQ(frames.size(), undecodable.size() + 1);
    for (std::size_t index = 0; index < undecodable.size(); ++index)
    {
        SCOPED_TRACE(index);
        EXPECT_EQ(frames[index].bytes, undecodable[index]);
        EXPECT_TRUE(frames[index].decoded.is_null());
    }
    EXPECT_EQ(frames.back().decoded, json::array({61}));
}

// The player messages the client sends in a race, as the server takes or refuses them: each case frame is
// followed by the client-ready message, so whether the case was answered shows before the ready's answer.
struct PlayerMessageCase
{
    json frame;
    // Part of the refusal's text, empty when the server takes the frame.
    std::string refusal;
};

// Needs a server whose scenario answers each code with ["answer", code], as AnsweringScenario
// builds it. It returns void so that ASSERT can be used; a fatal failure ends this function, not
// the calling test.
void ExpectPlayerMessages(TestServer& server, const std::vector<PlayerMessageCase>& cases)
{
    auto client = std::make_unique<TestClient>(server.Port(), server.CaFile());
    ASSERT_FALSE(client->Error()) << client->Error().message();
    ASSERT_FALSE(client->UpgradeToWebSocket());
    for (const PlayerMessageCase& item : cases)
    {
        SCOPED_TRACE(item.frame.dump());
        // Makes frames[0] and frames[1] below the two frames of this case. The wait at the end of
        // each round matters for this: a record arriving late would otherwise be counted in the
        // next case.
        server.ClearRecords();
        ASSERT_FALSE(client->SendFrame(json::to_msgpack(item.frame)));
        ASSERT_FALSE(client->SendFrame(json::to_msgpack(json::array({61}))));
        std::optional<std::vector<std::uint8_t>> answer = client->ReadFrame();
        ASSERT_TRUE(answer) << client->Error().message();
        // For the accepted frame [6, 1] the answers are ["answer", 6] and then ["answer", 61]. For
        // the refused [6] the first answer is already ["answer", 61], so the second read is left
        // out, as it would only run into the timeout.
        if (item.refusal.empty())
        {
            EXPECT_EQ(json::from_msgpack(*answer), json::array({"answer", item.frame[0]}));
            answer = client->ReadFrame();
            ASSERT_TRUE(answer) << client->Error().message();
        }
        EXPECT_EQ(json::from_msgpack(*answer), json::array({"answer", 61}))
            << "a refused frame is not answered and the socket stays open";
        ASSERT_TRUE(server.WaitForFrames(2, WaitLimit));
        const std::vector<RecordedFrame> frames = server.Frames();
        // A refused frame is still recorded with its decoded content; only the refusal text tells
        // it from an accepted one.
        EXPECT_EQ(frames[0].decoded, item.frame);
        if (item.refusal.empty())
        {
            EXPECT_EQ(frames[0].refusal, "");
        }
        else
        {
            EXPECT_THAT(frames[0].refusal, ::testing::HasSubstr(item.refusal));
        }
        EXPECT_EQ(frames[1].refusal, "");
    }
}

// Every code of the client's player messages gets a scripted answer.
std::string AnsweringScenario(const std::string& playerCarId)
{
    std::string socket;
    for (int code : {0, 1, 3, 4, 5, 6, 11, 12, 13, 14, 15, 61})
    {
        // Doubled braces are literal ones for fmt, and {0} is used twice: code 6 gives {"on": 6,
        // "frame": ["answer", 6]}. The comma goes in front of each entry but the first, as JSON
        // allows none at the end.
        socket +=
            (socket.empty() ? "" : ", ") + fmt::format(R"({{"on": {0}, "frame": ["answer", {0}]}})", code);
    }
    // An empty playerCarId leaves the member out altogether, which lets a test see the server's
    // default. Other text is inserted as it stands and so must be valid JSON.
    return "{" + (playerCarId.empty() ? "" : R"("playerCarId": )" + playerCarId + ", ") + R"("socket": [)" +
           socket + "]}";
}

TEST_F(TestServerTest, PlayerMessagesMustNameTheSendersCarAndDeveloperMessagesAreRefused)
{
    Server->LoadScenarioText(AnsweringScenario("1"));
    // The sender drives car 1. 4294967297 is 2 to the power of 32 plus 1 and would become 1 if cut
    // to 32 bits, so it must be refused under its full number. A text "1" or a fraction counts as
    // no car, and [3] is accepted without one.
    ExpectPlayerMessages(*Server, {
                                      {json::array({0, 1, 7, 3, 2}), ""},
                                      {json::array({0, 0, 7, 3, 2}), "names car 0, the sender drives car 1"},
                                      {json::array({1, 1, true}), ""},
                                      {json::array({1, 2, true}), "names car 2"},
                                      {json::array({3}), ""},
                                      {json::array({4, 1, 4}), ""},
                                      {json::array({4, -1, 4}), "names car -1"},
                                      {json::array({5, 1, false}), ""},
                                      {json::array({5, 4294967297u, false}), "names car 4294967297"},
                                      {json::array({6, 1}), ""},
                                      {json::array({6}), "names no car"},
                                      {json::array({6, "1"}), "names no car"},
                                      {json::array({6, 1.5}), "names no car"},
                                      {json::array({11, 1, 1007, 3, 1}), "developer message 11"},
                                      {json::array({12, 1}), "developer message 12"},
                                      {json::array({13}), "developer message 13"},
                                      {json::array({14}), "developer message 14"},
                                      {json::array({15, 1, true}), "developer message 15"},
                                  });
}

TEST_F(TestServerTest, TheSendersCarIsZeroUnlessTheScenarioSaysAndDebugModeTakesDeveloperMessagesForAnyCar)
{
    // Comes before the scenario is loaded, because it replaces the server.
    RestartInDebugMode();
    // Without a race member the race has two cars.
    Server->LoadScenarioText(AnsweringScenario(""));
    // Debug mode loosens the rule for developer messages only: codes 11, 12 and 15 may name car 0
    // or 1, but not a car outside the race, while player message 6 remains bound to the sender's
    // car 0. Codes 13 and 14 carry no car.
    ExpectPlayerMessages(*Server,
                         {
                             {json::array({6, 0}), ""},
                             {json::array({6, 1}), "names car 1, the sender drives car 0"},
                             {json::array({11, 0, 1007, 3, 1}), ""},
                             {json::array({11, 1, 1007, 3, 1}), ""},
                             {json::array({11, 2, 1007, 3, 1}), "names car 2, the race has cars 0 to 1"},
                             {json::array({12, 0}), ""},
                             {json::array({12, 1}), ""},
                             {json::array({12, -1}), "names car -1"},
                             {json::array({12}), "names no car"},
                             {json::array({13}), ""},
                             {json::array({14}), ""},
                             {json::array({15, 0, false}), ""},
                             {json::array({15, 1, true}), ""},
                             {json::array({15, 4294967297u, true}), "names car 4294967297"},
                         });
}

TEST_F(TestServerTest, AListOfRacesPlaysOneRacePerSocketInTurnAndTheLastRepeats)
{
    // Starts on "open", so the race's frames arrive without the client sending anything. Only the
    // first car's name differs between the races, which is how the loop below tells them apart.
    const auto race = [](const std::string& name) {
        return fmt::format(
            R"({{"on": "open", "sections": 10, "laps": 1, "cars": [{{"name": "{}", "lapSeconds": [10]}},
               {{"name": "Rival", "lapSeconds": [11]}}]}})",
            name);
    };
    Server->LoadScenarioText(R"({"socket": [{"on": "open", "frame": [60, 2, "race"]}], "race": [)" +
                             race("One") + ", " + race("Two") + "]}");
    // Three sockets for two races: the third must get "Two" again. The order matters, as a race is
    // chosen by how many sockets came before.
    for (const std::string expected : {"One", "Two", "Two"})
    {
        SCOPED_TRACE(expected);
        const auto client = Connect();
        ASSERT_FALSE(client->UpgradeToWebSocket());
        std::optional<std::vector<std::uint8_t>> frame = client->ReadFrame();
        ASSERT_TRUE(frame);
        EXPECT_EQ(json::from_msgpack(*frame), json::parse(R"([60, 2, "race"])"))
            << "each race follows the socket list";
        std::string driver;
        // Skips other frames until one starts with 42 and 0; its third element is the first car's
        // name, and "Rival" is passed over. The limit of 20 reads ends the search if no such frame
        // comes, and the empty name then fails the comparison.
        for (int read = 0; read < 20 && driver.empty(); ++read)
        {
            frame = client->ReadFrame();
            ASSERT_TRUE(frame) << client->Error().message();
            const json decoded = json::from_msgpack(*frame);
            if (decoded[0] == 42 && decoded[1] == 0) driver = decoded[2].get<std::string>();
        }
        EXPECT_EQ(driver, expected);
    }
}

TEST_F(TestServerTest, ARaceOfAListPlaysItsOwnSocketFramesAfterTheSharedOnes)
{
    // Both races start on 61, so until the client sends that code only scripted frames can arrive.
    // The first race adds two of its own, one on opening and one on code 3; the second adds none.
    Server->LoadScenarioText(R"({"socket": [{"on": "open", "frame": [60, 2, "race"]}], "race": [
        {"on": 61, "sections": 10, "laps": 1, "cars": [{"name": "A", "lapSeconds": [10]}, {"name": "B", "lapSeconds": [11]}],
         "socket": [{"on": "open", "frame": [39, 1, 1]}, {"on": 3, "frame": [39, 1, 2]}]},
        {"on": 61, "sections": 10, "laps": 1, "cars": [{"name": "A", "lapSeconds": [10]}, {"name": "B", "lapSeconds": [11]}]}]})");
    struct Case
    {
        const char* Name;
        std::vector<json> Expected;
    };
    // The cases must stay in this order, since the first socket gets the first race and the second
    // socket the second.
    for (const Case& item :
         std::vector<Case>{{"first race", {json::parse(R"([39, 1, 1])"), json::parse(R"([39, 1, 2])")}},
                           {"second race", {}}})
    {
        SCOPED_TRACE(item.Name);
        const auto client = Connect();
        ASSERT_FALSE(client->UpgradeToWebSocket());
        std::optional<std::vector<std::uint8_t>> frame = client->ReadFrame();
        ASSERT_TRUE(frame);
        EXPECT_EQ(json::from_msgpack(*frame), json::parse(R"([60, 2, "race"])"));
        if (!item.Expected.empty())
        {
            frame = client->ReadFrame();
            ASSERT_TRUE(frame);
            EXPECT_EQ(json::from_msgpack(*frame), item.Expected[0]);
        }
        // The continue message, then the ready answer: a race's own frames come before its stream.
        ASSERT_FALSE(client->SendFrame(json::to_msgpack(json::array({3}))));
        // Sent straight after code 3, without reading in between, so the next frame shows which
        // came first: [39, 1, 2] in the first race. In the second nothing answers code 3, and the
        // next frame starts with 15, which no scripted list contains, so it comes from the race
        // itself.
        ASSERT_FALSE(client->SendFrame(json::to_msgpack(json::array({61}))));
        frame = client->ReadFrame();
        ASSERT_TRUE(frame);
        const json next = json::from_msgpack(*frame);
        if (item.Expected.empty())
            EXPECT_EQ(next[0], 15) << "the second race has no step";
        else
            EXPECT_EQ(next, item.Expected[1]);
    }
}

}  // namespace
}  // namespace vexa::testserver
