#include "data/services/CryptoService.h"
#include "data/services/FacebookService.h"
#include "data/rows/ServerConfigRows.h"
#include "platform/device/SocialNetworkStandIn.h"
#include "platform/net/FakeHttpClient.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace vexa::game::testing
{
namespace
{
using ::testing::ElementsAre;
using vexa::platform::SocialLoginStatus;

// Supplies the asset from which the service makes its hashes. Its salt and iteration count must
// match those in HashOf, or the hashes expected by the tests would differ from the ones handed
// out.
class CryptoAssetLocator final : public IServiceLocator
{
public:
    const nlohmann::json* FindAsset(std::string_view name) const override
    {
        return name == "CryptoService" ? &_asset : nullptr;
    }

protected:
    void ReportUnreadable(std::string_view, std::string_view) const override {}

private:
    // The text is the Base64 form of the four bytes s, a, l, t that HashOf passes directly.
    nlohmann::json _asset = {{"_hashSalt", "c2FsdA=="}, {"_iterations", 2}};
};

// Hashes as the service makes them.
std::string HashOf(const std::string& id) { return *CryptoService({'s', 'a', 'l', 't'}, 2).Hash(id); }

// A 2 x 3 PNG's first bytes: signature and IHDR.
std::string PngHeader()
{
    std::string bytes = "\x89PNG\r\n\x1a\n";
    // The length is passed because the text starts with zero bytes, at which a plain literal would
    // end. Eight bytes are the chunk length 13 and the name IHDR.
    bytes += std::string("\0\0\0\x0dIHDR", 8);
    // Width and height are big-endian numbers of four bytes each, here 2 and 3.
    bytes += std::string("\0\0\0\x02\0\0\0\x03", 8);
    return bytes;
}

// The service over the SDK stand-in (answering at once) and the fake HTTPS client; every promise's end is
// recorded.
class FacebookServiceFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        auto config = std::make_shared<AccountingConfigEntity>();
        // This number comes back as the limit in the friends query, "limit=50".
        config->max_facebook_friends = 50;
        gameData->AddOrUpdate(config);
        service->SocialNetwork.Assign(sdk);
        service->HttpClient.Assign(http);
        service->GameDataModel.Assign(gameData);
        service->ServiceLocator.Assign(std::make_shared<CryptoAssetLocator>());
        service->Settings.Assign(
            std::make_shared<SocialNetworkSettings>(SocialNetworkSettings{"graph.test:8443"}));
        _connections.push_back(
            service->OnConnected().AddListener([this](bool success, const std::string& id) {
                // A failed login brings an empty id, which is why the expected text "not connected
                // " ends in a space.
                events.push_back(std::string(success ? "connected " : "not connected ") + id);
            }));
        _connections.push_back(
            service->OnDisconnected().AddListener([this] { events.push_back("disconnected"); }));
    }

    // Records how a promise ends under a name chosen by the test. A promise that is already
    // settled is recorded during this call, so the order of the entries shows which requests ended
    // at once and which waited.
    template <typename T>
    void Watch(const std::shared_ptr<vexa::platform::Promise<T>>& promise, const std::string& name)
    {
        promise->Then([this, name](const T&) { ends.push_back(name + " resolved"); })
            .Fail([this, name](const std::string&) { ends.push_back(name + " rejected"); });
    }

    std::shared_ptr<vexa::platform::SocialNetworkStandIn> sdk =
        std::make_shared<vexa::platform::SocialNetworkStandIn>();
    std::shared_ptr<vexa::platform::FakeHttpClient> http = std::make_shared<vexa::platform::FakeHttpClient>();
    std::shared_ptr<GameDataModel> gameData = std::make_shared<GameDataModel>();
    std::shared_ptr<FacebookService> service = std::make_shared<FacebookService>();
    std::vector<std::string> events;
    std::vector<std::string> ends;

private:
    std::vector<vexa::platform::SignalConnection> _connections;
};

TEST_F(FacebookServiceFixture, ConnectReportsTheLoginAsItEnds)
{
    using vexa::platform::SocialNetworkStandIn;
    struct Case
    {
        std::string Name;
        std::function<void(SocialNetworkStandIn&)> Arrange;
        std::string Event;
        bool CanLoadFriends;
    };
    const std::vector<Case> cases = {
        {"a login with both permissions",
         [](SocialNetworkStandIn& social) { social.SetAutomaticLoginOutcome(SocialLoginStatus::Success); },
         "connected 100000000000001", true},
        {"a refused login",
         [](SocialNetworkStandIn& social) { social.SetAutomaticLoginOutcome(SocialLoginStatus::Cancelled); },
         "not connected ", false},
        {"an SDK that does not start", [](SocialNetworkStandIn& social) { social.SetInitSucceeds(false); },
         "not connected ", false},
        {"an earlier login without the friends permission",
         [](SocialNetworkStandIn& social) {
             // The public profile alone is granted, so the login counts as connected but the
             // friends cannot be loaded.
             social.SetGrantedPermissions(std::vector<std::string>{"public_profile"});
             social.SetLoggedIn(true);
         },
         "connected 100000000000001", false},
    };
    for (const Case& connect : cases)
    {
        SCOPED_TRACE(connect.Name);
        // SDK and service are new in each round, so a login or a failed start does not carry over.
        // The network is the one dependency assigned, as Connect needs no other here.
        auto social = std::make_shared<SocialNetworkStandIn>();
        auto fresh = std::make_shared<FacebookService>();
        fresh->SocialNetwork.Assign(social);
        std::vector<std::string> heard;
        const auto connection = fresh->OnConnected().AddListener([&](bool success, const std::string& id) {
            heard.push_back(std::string(success ? "connected " : "not connected ") + id);
        });
        connect.Arrange(*social);
        fresh->Connect();
        EXPECT_THAT(heard, ElementsAre(connect.Event));
        EXPECT_EQ(fresh->CanLoadFriends(), connect.CanLoadFriends);
        // Already logged in: no login is shown.
        if (connect.Name.find("earlier") != std::string::npos)
        {
            // The list is compared as a whole, so a login call would show up as an extra entry.
            EXPECT_THAT(social->Calls(), ElementsAre("Init()", "ActivateApp()"));
        }
    }
}

TEST_F(FacebookServiceFixture, DisconnectWhileLoggedOutAnswersInsideTheCall)
{
    // With the outcome set beforehand, the Connect below finishes before it returns.
    sdk->SetAutomaticLoginOutcome(SocialLoginStatus::Success);
    service->Disconnect();
    // Nobody was logged in, yet the event is still raised, so a listener waiting for it is not
    // left hanging.
    EXPECT_THAT(events, ElementsAre("disconnected"));
    service->Connect();
    ASSERT_TRUE(service->CanLoadFriends());
    // Without a routine runner the logout is taken as it comes.
    service->Disconnect();
    // After the logout the two answers differ: the login is gone while the friends permission is
    // still reported. CanLoadFriends therefore does not tell whether a player is logged in.
    EXPECT_FALSE(service->IsLoggedIn());
    EXPECT_TRUE(service->CanLoadFriends());
    EXPECT_EQ(events.back(), "disconnected");
}

TEST_F(FacebookServiceFixture, FriendsAreHandedOutAsHashesOncePerFriend)
{
    sdk->SetLoggedIn(true);
    // The repeated 201 must give one hash, and the hashes keep the order in which the friends
    // first appear.
    sdk->SetFriends({"201", "202", "201"});
    const auto friends = service->GetFriends();
    EXPECT_EQ(sdk->Calls().back(), "GraphRequest(/me/friends?limit=50)");
    ASSERT_EQ(friends->GetState(), vexa::platform::Promise<std::vector<std::string>>::State::Resolved);
    EXPECT_THAT(*friends->Value(), ElementsAre(HashOf("201"), HashOf("202")));
    // Both ids begin with "20", so finding it in a hash would point to a raw id being handed out.
    for (const std::string& hash : *friends->Value()) EXPECT_EQ(hash.find("20"), std::string::npos);
}

TEST_F(FacebookServiceFixture, AFailedOrCancelledFriendsQueryEndsItsPromise)
{
    sdk->SetLoggedIn(true);
    sdk->SetFriends({"201"});
    // This first query succeeds and fills the table that the picture request at the end relies on.
    Watch(service->GetFriends(), "first");
    sdk->SetGraphError("rate limited");
    Watch(service->GetFriends(), "failed");
    sdk->SetGraphError("");
    sdk->SetGraphCancelled(true);
    Watch(service->GetFriends(), "cancelled");
    EXPECT_THAT(ends, ElementsAre("first resolved", "failed rejected", "cancelled rejected"));

    // The table of the last successful query still resolves its friends.
    Watch(service->GetProfilePictureForFriend(HashOf("201")), "picture");
    // The friends queries went through the SDK, so the picture is the single HTTP request. Its
    // address has the id 201, found again from the hash.
    ASSERT_EQ(http->Requests().size(), 1u);
    EXPECT_EQ(http->Requests()[0].Url, "https://graph.test:8443/201/picture?type=small");
    EXPECT_TRUE(http->Requests()[0].IsGet);
}

TEST_F(FacebookServiceFixture, EveryPictureRequestEnds)
{
    sdk->SetLoggedIn(true);
    sdk->SetFriends({"201"});
    // Fills the hash table; without it the hash of 201 would be as unknown as that of 999.
    service->GetFriends();
    vexa::platform::HttpResponse picture;
    picture.Status = 200;
    picture.Body = PngHeader();
    vexa::platform::HttpResponse missing;
    missing.Status = 404;
    vexa::platform::HttpResponse notAPicture;
    notAPicture.Status = 200;
    notAPicture.Body = "<html>";
    vexa::platform::HttpResponse broken;
    // This response carries a transport error, unlike the 404, where a server did answer.
    broken.Error = vexa::platform::HttpError::ConnectionFailed;

    const auto own = service->GetOwnProfilePicture();
    Watch(own, "own");
    Watch(service->GetProfilePictureForFriend(HashOf("201")), "404");
    Watch(service->GetProfilePictureForFriend(HashOf("201")), "html");
    Watch(service->GetProfilePictureForFriend(HashOf("201")), "broken");
    Watch(service->GetProfilePictureForFriend(HashOf("999")), "unknown");
    Watch(service->GetProfilePictureForFriend(""), "empty");
    // Six pictures were asked for but four requests went out: the unknown and the empty hash are
    // rejected without one.
    ASSERT_EQ(http->Requests().size(), 4u);
    EXPECT_EQ(http->Requests()[0].Url, "https://graph.test:8443/100000000000001/picture?type=small");
    // Complete numbers the requests from 1 in the order they were made, while Requests is indexed
    // from 0. Number 1 is therefore the player's own picture.
    http->Complete(1, picture);
    http->Complete(2, missing);
    http->Complete(3, notAPicture);
    http->Complete(4, broken);
    // The two rejections without a request come first, as they happened inside the call. The other
    // four follow in the order of completion.
    EXPECT_THAT(ends, ElementsAre("unknown rejected", "empty rejected", "own resolved", "404 rejected",
                                  "html rejected", "broken rejected"));
    // The size is taken from the IHDR bytes of PngHeader, which hold no pixel data at all.
    EXPECT_EQ(own->Value()->Size.x, 2.0f);
    EXPECT_EQ(own->Value()->Size.y, 3.0f);
}

TEST_F(FacebookServiceFixture, AnIdOrHostThatWouldChangeTheAddressIsNotFetched)
{
    // The slashes and the question mark would move the request to another path and turn the rest
    // into a query.
    sdk->SetUser("../../admin?x=", "token");
    sdk->SetLoggedIn(true);
    Watch(service->GetOwnProfilePicture(), "odd id");
    sdk->SetUser("1001", "token");
    sdk->SetLoggedIn(true);
    // This host already contains a path and a query mark, so the id appended after it would no
    // longer be part of the path.
    service->Settings.Assign(std::make_shared<SocialNetworkSettings>(SocialNetworkSettings{"evil.test/x?"}));
    Watch(service->GetOwnProfilePicture(), "odd host");
    service->Settings.Assign(std::make_shared<SocialNetworkSettings>());
    Watch(service->GetOwnProfilePicture(), "no host");
    EXPECT_THAT(ends, ElementsAre("odd id rejected", "odd host rejected", "no host rejected"));
    // Rejecting the promise is not enough; no request may have left before the check.
    EXPECT_TRUE(http->Requests().empty());
}

TEST_F(FacebookServiceFixture, TheProfileIsAskedForOnlyWithTheEmailPermission)
{
    sdk->SetLoggedIn(true);
    // Without the permission the result is a null pointer, not a rejected promise, so callers have
    // to test it before use.
    EXPECT_EQ(service->GetProfile(), nullptr);
    // The SDK is not asked either: no recorded call starts with the graph request.
    EXPECT_TRUE(std::none_of(sdk->Calls().begin(), sdk->Calls().end(),
                             [](const std::string& call) { return call.find("GraphRequest") == 0; }));

    // The same service now gets the email permission, and the login is set again before the
    // profile is requested.
    sdk->SetGrantedPermissions(std::vector<std::string>{"public_profile", "email"});
    sdk->SetLoggedIn(true);
    sdk->SetProfileEmail("player@example.test");
    const auto profile = service->GetProfile();
    ASSERT_NE(profile, nullptr);
    EXPECT_EQ(sdk->Calls().back(), "GraphRequest(/me?fields=email)");
    ASSERT_TRUE(profile->Value().has_value());
    EXPECT_EQ((*profile->Value())["email"], "player@example.test");
}

}  // namespace
}  // namespace vexa::game::testing
