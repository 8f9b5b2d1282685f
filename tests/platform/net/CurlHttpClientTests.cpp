/*
 * Runs the HTTP client over TLS against a local server and checks that each post completes exactly
 * once, on the thread that runs the dispatcher, with the right error, status and body. Outcome
 * collects the completions of one request; PostAndWait posts and runs the dispatcher until the
 * first arrives. The tests cover the ways a request can end, certificate checks, aborting,
 * connection reuse and destruction of the client. Several of them send one more request afterwards
 * to show that the client still works.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <optional>
#include <thread>
#include <vector>

#include "platform/net/CurlHttpClient.h"
#include "platform/net/LoopbackServerTest.h"

namespace vexa::platform::test
{
namespace
{
using namespace std::chrono_literals;
using ::testing::Contains;
using ::testing::HasSubstr;
using ::testing::Pair;

const std::string Envelope = R"({"body":null,"meta":{"clientVersion":"1.2.3"}})";

HttpHeaders GameHeaders()
{
    return {{"Content-Type", "application/json"}, {"OS", "Android"}, {"version", "1.2.3"}};
}

// Every completion a request received, so a test can insist on exactly one.
struct Outcome
{
    std::vector<HttpResponse> Calls;
    // The thread of the latest completion, to be compared with the one that runs the dispatcher.
    std::thread::id CalledOn;

    // The returned function points back at this object, which must therefore neither move nor go
    // away before the completion has run.
    IHttpClient::Completion Recorder()
    {
        return [this](const HttpResponse& response) {
            Calls.push_back(response);
            CalledOn = std::this_thread::get_id();
        };
    }
    bool Done() const { return !Calls.empty(); }
};

class CurlHttpClientTest : public LoopbackServerTest
{
protected:
    RequestId Post(CurlHttpClient& client, const std::string& url, Outcome& outcome)
    {
        return client.Post(url, Envelope, GameHeaders(), outcome.Recorder());
    }

    // Posts one request and runs the frames until it completes.
    HttpResponse PostAndWait(CurlHttpClient& client, const std::string& url)
    {
        Outcome outcome;
        Post(client, url, outcome);
        // EXPECT rather than ASSERT, since gtest's ASSERT macros return without a value and cannot
        // be used in a function that returns one. That is why the empty case is handled below.
        EXPECT_TRUE(Dispatcher.RunUntil([&] { return outcome.Done(); }));
        EXPECT_EQ(outcome.Calls.size(), 1u);
        return outcome.Calls.empty() ? HttpResponse{} : outcome.Calls.front();
    }

    // Trusting only caFile, a post to host must fail in the handshake.
    void ExpectTlsRefused(const std::string& caFile, const std::string& host)
    {
        NetSettings settings = Settings();
        settings.CaFile = caFile;
        CurlHttpClient client(Dispatcher, settings);

        const HttpResponse response = PostAndWait(client, "https://" + host + "/gateway/");

        EXPECT_EQ(response.Error, HttpError::TlsFailed)
            << ToString(response.Error) << ": " << response.ErrorText;
        EXPECT_EQ(response.Status, 0);
    }
};

TEST_F(CurlHttpClientTest, PostsBodyAndHeadersAndDeliversTheReplyOnTheMainThread)
{
    // The scenario gives the Player rows as a bare array, and the server wraps them in an object
    // under "rows", which is where the check below looks for them.
    LoadScenario(R"({"replies": {"/account/init": [{"payload": {"Player": [{"id": 7}]}}]}})");
    CurlHttpClient client(Dispatcher, Settings());
    Outcome outcome;

    // X-Empty is included because libcurl drops a header written as a name and colon with no
    // value; an empty one has to be passed to it in a special form to be sent at all.
    client.Post(
        HttpsUrl("/account/init/"), Envelope,
        {{"Content-Type", "application/json"}, {"OS", "Android"}, {"version", "1.2.3"}, {"X-Empty", ""}},
        outcome.Recorder());
    ASSERT_TRUE(Dispatcher.RunUntil([&] { return outcome.Done(); }));

    ASSERT_EQ(outcome.Calls.size(), 1u);
    const HttpResponse& response = outcome.Calls.front();
    EXPECT_EQ(response.Error, HttpError::None) << response.ErrorText;
    EXPECT_EQ(response.Status, 200);
    EXPECT_EQ(nlohmann::json::parse(response.Body)["payload"]["Player"]["rows"][0]["id"], 7);
    EXPECT_EQ(outcome.CalledOn, std::this_thread::get_id());

    const auto requests = Server->Requests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].method, "POST");
    EXPECT_EQ(requests[0].path, "/account/init/");
    EXPECT_EQ(requests[0].body, Envelope);
    EXPECT_THAT(requests[0].headers, Contains(Pair("Content-Type", "application/json")));
    EXPECT_THAT(requests[0].headers, Contains(Pair("OS", "Android")));
    EXPECT_THAT(requests[0].headers, Contains(Pair("version", "1.2.3")));
    EXPECT_THAT(requests[0].headers, Contains(Pair("X-Empty", "")));
}

TEST_F(CurlHttpClientTest, ReportsEachWayARequestCanEnd)
{
    LoadScenario(R"({"replies": {
        "/maintenance": [{"status": 503, "body": "down for maintenance"}],
        "/banned": [{"status": 406, "body": "You are banned"}],
        "/dropped": [{"fault": "drop"}],
        "/slow": [{"delayMs": 2000}]}})");
    struct Case
    {
        const char* Name;
        std::string Url;
        std::chrono::milliseconds RequestTimeout;
        HttpError Error;
        long Status;
        std::string Body;
    };
    // A complete HTTP reply counts as success whatever its status, so 503 and 406 give no error
    // and keep their body. Without a reply the status is 0 and the body is empty. The slow case
    // sets 300 ms against a reply delayed by 2000 ms.
    const std::array<Case, 6> cases = {{
        {"503 is a reply, not a failure", HttpsUrl("/maintenance/"), 5s, HttpError::None, 503,
         "down for maintenance"},
        {"406 keeps its body", HttpsUrl("/banned/"), 5s, HttpError::None, 406, "You are banned"},
        {"connection closed without a reply", HttpsUrl("/dropped/"), 5s, HttpError::ConnectionFailed, 0, ""},
        {"reply later than the request time-out", HttpsUrl("/slow/"), 300ms, HttpError::Timeout, 0, ""},
        {"port not listening", "https://" + RefusingHost() + "/gateway/", 5s, HttpError::ConnectionFailed, 0,
         ""},
        {"not https", "http://" + Server->Host() + "/gateway/", 5s, HttpError::Other, 0, ""},
    }};
    for (const Case& item : cases)
    {
        SCOPED_TRACE(item.Name);
        NetSettings settings = Settings();
        settings.RequestTimeout = item.RequestTimeout;
        // The time-out is part of the settings given to the constructor, so each case has a client
        // of its own.
        CurlHttpClient client(Dispatcher, settings);

        const HttpResponse response = PostAndWait(client, item.Url);

        EXPECT_EQ(response.Error, item.Error) << ToString(response.Error) << ": " << response.ErrorText;
        EXPECT_EQ(response.Status, item.Status);
        EXPECT_EQ(response.Body, item.Body);
        // An error text must be there exactly when there is an error.
        EXPECT_EQ(response.ErrorText.empty(), item.Error == HttpError::None);
    }
}

TEST_F(CurlHttpClientTest, ARequestWhoseReusedConnectionDiesUnansweredReachesTheServerOnce)
{
    LoadScenario(R"({"replies": {"/dropped": [{"fault": "drop"}]}})");
    CurlHttpClient client(Dispatcher, Settings());
    // This first post leaves an open connection behind for the next one to reuse. When a reused
    // connection dies before any reply, libcurl by default sends the request again over a new one.
    ASSERT_EQ(PostAndWait(client, HttpsUrl("/gateway/")).Status, 200);

    const HttpResponse dropped = PostAndWait(client, HttpsUrl("/dropped/"));
    const HttpResponse after = PostAndWait(client, HttpsUrl("/gateway/"));

    EXPECT_EQ(dropped.Error, HttpError::ConnectionFailed)
        << ToString(dropped.Error) << ": " << dropped.ErrorText;
    EXPECT_EQ(after.Status, 200) << "the client carries on over a new connection";
    const auto requests = Server->Requests();
    // Counted at the server, because a silent repeat would not show in the client's result, yet
    // could make the server act on the same post twice.
    EXPECT_EQ(std::count_if(requests.begin(), requests.end(),
                            [](const auto& request) { return request.path == "/dropped/"; }),
              1);
}

TEST_F(CurlHttpClientTest, AReplyLongerThanTheLimitEndsTheRequestAsAFailure)
{
    constexpr std::size_t Limit = 64 * 1024;
    struct Case
    {
        const char* Name;
        std::size_t Length;
        HttpError Error;
    };
    // The sizes are 100, 65536 and 65537 bytes. A long body reaches the client in several pieces,
    // so the limit has to hold for their sum and not just for each piece.
    const std::array<Case, 3> cases = {{
        {"well under the limit", 100, HttpError::None},
        {"exactly the limit", Limit, HttpError::None},
        {"one byte over, in the last of many pieces", Limit + 1, HttpError::ReplyTooLarge},
    }};
    NetSettings settings = Settings();
    settings.MaxReplyBytes = Limit;
    // One client serves all the cases and the request after them, so a refused reply must not
    // spoil what follows.
    CurlHttpClient client(Dispatcher, settings);
    for (const Case& item : cases)
    {
        SCOPED_TRACE(item.Name);
        const std::string body(item.Length, 'x');
        LoadScenario(nlohmann::json{{"replies", {{"/big", {{"body", body}}}}}}.dump());

        const HttpResponse response = PostAndWait(client, HttpsUrl("/big/"));

        EXPECT_EQ(response.Error, item.Error) << ToString(response.Error) << ": " << response.ErrorText;
        if (item.Error == HttpError::None)
        {
            EXPECT_EQ(response.Body, body);
            continue;
        }
        // The part received before the limit was passed is thrown away, and the status with it, so
        // a cut-off body cannot be taken for a whole one.
        EXPECT_EQ(response.Status, 0);
        EXPECT_TRUE(response.Body.empty());
        EXPECT_THAT(response.ErrorText, HasSubstr("longer than 65536 bytes"));
    }
    EXPECT_EQ(PostAndWait(client, HttpsUrl("/gateway/")).Error, HttpError::None) << "the client carries on";
}

TEST_F(CurlHttpClientTest, DeliversEveryReplyBodyWithRoomForAParserToReadPastItsEnd)
{
    CurlHttpClient client(Dispatcher, Settings());
    // An empty body and one of a single byte matter most here, since a string that short would
    // otherwise have little spare room.
    for (const std::size_t length : {std::size_t{0}, std::size_t{1}, std::size_t{100000}})
    {
        SCOPED_TRACE(length);
        LoadScenario(nlohmann::json{{"replies", {{"/reply", {{"body", std::string(length, 'x')}}}}}}.dump());
        std::size_t size = 0;
        std::size_t capacity = 0;

        // The capacity is read inside the completion, from the delivered string itself. Outcome
        // stores a copy, and copying a string does not preserve its capacity.
        client.Post(HttpsUrl("/reply/"), Envelope, GameHeaders(), [&](const HttpResponse& response) {
            size = response.Body.size();
            capacity = response.Body.capacity();
        });
        // Capacity serves as the sign of completion because size stays 0 for the empty body.
        ASSERT_TRUE(Dispatcher.RunUntil([&] { return capacity != 0; }));

        EXPECT_EQ(size, length);
        EXPECT_GE(capacity, size + ReplyBodyPadding);
    }
}

TEST_F(CurlHttpClientTest, RefusesACertificateItDoesNotTrust)
{
    struct Case
    {
        const char* Name;
        std::string CaFile;
    };
    const std::array<Case, 2> cases = {{
        {"system store", ""},
        {"another CA", ForeignCaFile()},
    }};
    for (const Case& item : cases)
    {
        SCOPED_TRACE(item.Name);
        ExpectTlsRefused(item.CaFile, Server->Host());
    }
    // The handshake fails before anything is sent, so neither the body nor the headers reach the
    // server.
    EXPECT_TRUE(Server->Requests().empty());
}

TEST_F(CurlHttpClientTest, RefusesACertificateThatDoesNotNameTheHost)
{
    const std::optional<std::string> misnamed = MisnamedHost();
    if (!misnamed)
        GTEST_SKIP() << "this machine has no name besides localhost that resolves only to 127.0.0.1";

    // With the right CA in the settings, only the mismatch between certificate and host name is
    // left to refuse the connection.
    ExpectTlsRefused(Settings().CaFile, *misnamed);

    EXPECT_TRUE(Server->Requests().empty());
}

TEST_F(CurlHttpClientTest, AbortedRequestCompletesOnceAsAbortedAndTheClientCarriesOn)
{
    LoadScenario(R"({"replies": {"/slow": [{"delayMs": 2000}]}})");
    CurlHttpClient client(Dispatcher, Settings());
    Outcome aborted;
    const RequestId id = Post(client, HttpsUrl("/slow/"), aborted);
    // Waits until the server has the request, so that the abort hits one under way and not one
    // still to be sent.
    ASSERT_TRUE(Server->WaitForRequests(1, 5s));

    client.Abort(id);
    EXPECT_FALSE(aborted.Done()) << "the completion runs from the dispatcher, not inside Abort";
    // Running the dispatcher for this request also delivers the completion of the aborted one,
    // well before its 2000 ms delay is over.
    const HttpResponse after = PostAndWait(client, HttpsUrl("/gateway/"));

    EXPECT_EQ(after.Error, HttpError::None) << after.ErrorText;
    ASSERT_EQ(aborted.Calls.size(), 1u);
    EXPECT_EQ(aborted.Calls[0].Error, HttpError::Aborted);
    EXPECT_EQ(aborted.Calls[0].Status, 0);
    client.Abort(id);
    Dispatcher.RunPending();
    EXPECT_EQ(aborted.Calls.size(), 1u) << "aborting a finished request does nothing";
}

TEST_F(CurlHttpClientTest, AbortWinsOverAReplyAlreadyQueuedForTheMainThread)
{
    CurlHttpClient client(Dispatcher, Settings());
    Outcome outcome;
    const RequestId id = Post(client, HttpsUrl("/gateway/"), outcome);
    // The reply has arrived and its completion is queued, but it has not run yet.
    ASSERT_TRUE(Dispatcher.WaitUntilQueued(1));

    client.Abort(id);
    Dispatcher.RunPending();

    ASSERT_EQ(outcome.Calls.size(), 1u);
    // The abort replaces the result already queued: the caller gets one completion, marked as
    // aborted, and no reply after it.
    EXPECT_EQ(outcome.Calls[0].Error, HttpError::Aborted);
}

TEST_F(CurlHttpClientTest, AbortAllEndsEveryAwaitedRequestButNotLaterOnes)
{
    LoadScenario(R"({"replies": {"/slow": [{"delayMs": 2000}]}})");
    CurlHttpClient client(Dispatcher, Settings());
    Outcome first;
    Outcome second;
    Post(client, HttpsUrl("/slow/"), first);
    Post(client, HttpsUrl("/slow/"), second);

    // Neither post has been waited for, so this must work whether they are still queued or already
    // under way. Requests posted afterwards are not affected.
    client.AbortAll();
    const HttpResponse later = PostAndWait(client, HttpsUrl("/gateway/"));

    EXPECT_EQ(later.Error, HttpError::None) << later.ErrorText;
    for (const Outcome* outcome : {&first, &second})
    {
        ASSERT_EQ(outcome->Calls.size(), 1u);
        EXPECT_EQ(outcome->Calls[0].Error, HttpError::Aborted);
    }
}

TEST_F(CurlHttpClientTest, ReusesOneConnectionForSequentialRequests)
{
    CurlHttpClient client(Dispatcher, Settings());

    for (int request = 0; request < 4; ++request)
        EXPECT_EQ(PostAndWait(client, HttpsUrl("/gateway/")).Status, 200);

    // Each post waits for the one before it, so the connection is free again by then and one is
    // enough for all four.
    EXPECT_EQ(client.ConnectionsOpened(), 1u);
}

TEST_F(CurlHttpClientTest, OpensNoMoreThanTheConnectionLimitForConcurrentRequests)
{
    LoadScenario(R"({"replies": {"/slow": [{"delayMs": 200}]}})");
    NetSettings settings = Settings();
    settings.MaxConnectionsPerHost = 2;
    CurlHttpClient client(Dispatcher, settings);
    // Created at its full size because the completions point into the elements; growing the vector
    // later would move them.
    std::vector<Outcome> outcomes(6);

    for (Outcome& outcome : outcomes) Post(client, HttpsUrl("/slow/"), outcome);
    ASSERT_TRUE(Dispatcher.RunUntil([&] {
        return std::all_of(outcomes.begin(), outcomes.end(), [](const Outcome& o) { return o.Done(); });
    }));

    // Requests beyond the limit have to wait their turn rather than fail. With six posts of 200 ms
    // on two connections, that takes about three rounds.
    for (const Outcome& outcome : outcomes) EXPECT_EQ(outcome.Calls.at(0).Status, 200);
    EXPECT_LE(client.ConnectionsOpened(), 2u);
}

TEST_F(CurlHttpClientTest, DestroyingTheClientDropsCompletionsNotYetRun)
{
    LoadScenario(R"({"replies": {"/slow": [{"delayMs": 2000}]}})");
    // Declared outside the block so that they outlive the client and can be checked after the
    // dispatcher has run.
    Outcome slow;
    Outcome queued;
    {
        CurlHttpClient client(Dispatcher, Settings());
        Post(client, HttpsUrl("/slow/"), slow);
        Post(client, HttpsUrl("/gateway/"), queued);
        // The slow reply takes 2000 ms, so the completion queued here belongs to the other post.
        // The client is then destroyed with one request under way and one finished but not
        // delivered.
        ASSERT_TRUE(Dispatcher.WaitUntilQueued(1));
    }
    Dispatcher.RunPending();

    // Unlike an abort, destruction reports nothing, so code that waits for a completion must not
    // count on one once the client is gone.
    EXPECT_TRUE(slow.Calls.empty());
    EXPECT_TRUE(queued.Calls.empty());
}

}  // namespace
}  // namespace vexa::platform::test
