/*
 * Checks a fake HTTP client whose requests stay pending until a test completes them or delivers
 * their aborts. The fixture's Post records its callbacks in Outcomes as path and error name, so
 * the list shows how often and in what order they ran. Tests that need something else from the
 * response post directly on Client with a callback of their own.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/net/FakeHttpClient.h"

namespace vexa::platform::test
{
namespace
{

class FakeHttpClientTest : public ::testing::Test
{
protected:
    RequestId Post(const std::string& path)
    {
        // The callback takes path by value, since it runs after this function has returned.
        return Client.Post("https://host" + path, "{}", {{"OS", "Android"}},
                           [this, path](const HttpResponse& response) {
                               Outcomes.push_back(path + " " + std::string(ToString(response.Error)));
                           });
    }

    FakeHttpClient Client;
    std::vector<std::string> Outcomes;
};

TEST_F(FakeHttpClientTest, CompletesEachRequestOnceWhenTheTestSaysSo)
{
    const RequestId first = Post("/a/");
    const RequestId second = Post("/b/");
    EXPECT_TRUE(Outcomes.empty());

    EXPECT_TRUE(Client.Complete(second, {200, "{}", HttpError::None, {}}));
    EXPECT_FALSE(Client.Complete(second, {200, "{}", HttpError::None, {}}));
    // An id that no Post returned is refused just like one already completed.
    EXPECT_FALSE(Client.Complete(99, {}));

    EXPECT_EQ(Outcomes, std::vector<std::string>{"/b/ None"});
    EXPECT_EQ(Client.OldestPending(), first);
    EXPECT_EQ(Client.Requests().at(0).Url, "https://host/a/");
    EXPECT_EQ(Client.Requests().at(0).Headers, (HttpHeaders{{"OS", "Android"}}));
}

TEST_F(FakeHttpClientTest, AnAbortedRequestReportsAbortedLaterAndOnlyOnce)
{
    const RequestId first = Post("/a/");
    Post("/b/");
    const RequestId third = Post("/c/");

    Client.Abort(first);
    Client.AbortAll();
    EXPECT_TRUE(Outcomes.empty()) << "like the real client, an abort is reported later";
    // The request is already aborted, so completing it succeeds but reports Aborted instead of the
    // 200 given. That uses up one of the three aborts and leaves two for DeliverAborted, which
    // arrive in posting order.
    EXPECT_TRUE(Client.Complete(third, {200, "{}", HttpError::None, {}}));
    EXPECT_EQ(Client.DeliverAborted(), 2u);
    EXPECT_EQ(Client.DeliverAborted(), 0u);

    EXPECT_EQ(Outcomes, (std::vector<std::string>{"/c/ Aborted", "/a/ Aborted", "/b/ Aborted"}));
    EXPECT_EQ(Client.PendingCount(), 0u);
}

TEST_F(FakeHttpClientTest, ACompletionMayPostAgain)
{
    Client.Post("https://host/a/", "{}", {}, [this](const HttpResponse&) { Post("/retry/"); });

    // Ids count from 1 here, so the retry posted inside the first callback is 2. Its 503 still
    // reports None, because a status alone is not an error.
    ASSERT_TRUE(Client.Complete(1, {200, "{}", HttpError::None, {}}));
    ASSERT_TRUE(Client.Complete(2, {503, "", HttpError::None, {}}));

    EXPECT_EQ(Outcomes, std::vector<std::string>{"/retry/ None"});
}

TEST_F(FakeHttpClientTest, DeliversTheBodyWithTheParserPaddingOfTheRealClient)
{
    std::size_t room = 0;
    Client.Post("https://host/a/", "{}", {}, [&](const HttpResponse& response) {
        // Measured on the delivered body itself, because a copy of the string need not keep the
        // spare capacity.
        room = response.Body.capacity() - response.Body.size();
    });

    ASSERT_TRUE(Client.Complete(1, {200, std::string(100, 'x'), HttpError::None, {}}));

    EXPECT_GE(room, ReplyBodyPadding);
}

}  // namespace
}  // namespace vexa::platform::test
