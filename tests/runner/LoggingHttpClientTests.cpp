/*
 * Sends requests through a logging client wrapped around a fake one, while a temporary sink
 * collects the log lines. Each case checks that the expected login line appears, or none, that the
 * secret is in no line, and that the request still reaches the fake client.
 */
#include "runner/LoggingHttpClient.h"

#include "platform/core/Log.h"
#include "platform/net/FakeHttpClient.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace vexa::runner
{
namespace
{

// The run log says which identity a login presents, and never the identity itself.
TEST(LoggingHttpClientTest, ALoginNamesItsKindOfIdentityAndNeverItsValue)
{
    struct Case
    {
        const char* Name;
        std::string Url;
        std::string Body;
        std::string Expected;  // empty: no login line
    };
    // The last two cases stay silent for different reasons: one has a device id but another path,
    // the other has the login path but a body that cannot be parsed.
    const std::vector<Case> cases{
        {"stored token", "https://h/account/init/",
         R"({"body":{"params":{"login_token":"SECRET-TOKEN"}},"meta":{"clientVersion":"1"}})",
         "login    with the stored login token"},
        {"device id", "https://h/account/init/",
         R"({"body":{"params":{"device_id":"SECRET-DEVICE","device_model":"m"}},"meta":{"clientVersion":"1"}})",
         "login    with the device id"},
        {"another call", "https://h/general/tick/", R"({"body":{"params":{"device_id":"x"}},"meta":{}})", ""},
        {"not JSON", "https://h/account/init/", "{", ""},
    };
    for (const Case& testCase : cases)
    {
        SCOPED_TRACE(testCase.Name);
        std::vector<std::string> lines;
        // The sink writes to a list that lives for one case, so the previous sink is put back
        // before the case ends.
        auto previous = vexa::platform::Log::SetSink(
            [&lines](vexa::platform::LogLevel, std::string_view line) { lines.emplace_back(line); });
        auto inner = std::make_shared<vexa::platform::FakeHttpClient>();
        LoggingHttpClient client(inner);
        client.Post(testCase.Url, testCase.Body, {}, [](const vexa::platform::HttpResponse&) {});
        vexa::platform::Log::SetSink(std::move(previous));

        int loginLines = 0;
        for (const std::string& line : lines)
        {
            EXPECT_EQ(line.find("SECRET"), std::string::npos) << line;
            if (line.find("login    ") != std::string::npos)
            {
                ++loginLines;
                EXPECT_NE(line.find(testCase.Expected), std::string::npos) << line;
            }
        }
        // An empty expectation is found in any text, so for the silent cases it is this count that
        // fails if a login line appears.
        EXPECT_EQ(loginLines, testCase.Expected.empty() ? 0 : 1);
        ASSERT_EQ(inner->Requests().size(), 1u) << "the call still goes out";
    }
}

}  // namespace
}  // namespace vexa::runner
