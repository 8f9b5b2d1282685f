#include "app/AppTestSupport.h"
#include "app/LoginTestContext.h"

#include "data/rows/AccountRows.h"
#include "data/api/ApiCalls.h"
#include "data/stores/IEntityModel.h"
#include "data/services/IFacebookService.h"
#include "data/MainSignals.h"
#include "data/MainValueObjects.h"
#include "platform/device/GameServiceSignInStandIn.h"
#include "platform/device/MemoryPreferences.h"
#include "platform/ioc/Promise.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace vexa::game::linking
{
namespace
{
using Promise = vexa::platform::Promise<nlohmann::json>;

// The social network as the test plays it: connect and disconnect are written to the journal, their
// answers and the profile come when the test raises them.
class ScriptedFacebookService final : public IFacebookService
{
public:
    // Keeps a reference, not a copy, so the journal has to outlive the service; here it is the
    // fixture's own journal.
    explicit ScriptedFacebookService(std::vector<std::string>& journal)
        : _journal(journal)
    {
    }

    // Hands out the public member itself, so what a test dispatches on Connected reaches the
    // listener the command added through this accessor.
    ConnectedSignal& OnConnected() override { return Connected; }
    DisconnectedSignal& OnDisconnected() override { return Disconnected; }
    // The same answer in all cases, so whether an account counts as linked varies here only
    // through the account row that SetLinked writes.
    bool IsLoggedIn() const override { return false; }
    bool CanLoadFriends() const override { return false; }
    void Connect() override { _journal.push_back("facebook connect"); }
    void Disconnect() override { _journal.push_back("facebook disconnect"); }
    std::shared_ptr<vexa::platform::Promise<std::vector<std::string>>> GetFriends() override
    {
        return nullptr;
    }
    std::shared_ptr<vexa::platform::Promise<vexa::platform::Sprite>> GetProfilePictureForFriend(
        const std::string&) override
    {
        return nullptr;
    }
    std::shared_ptr<vexa::platform::Promise<vexa::platform::Sprite>> GetOwnProfilePicture() override
    {
        return nullptr;
    }
    // Returns whatever Profile holds at the moment of the call, so a test has to set it before
    // dispatching the command's signal.
    std::shared_ptr<Promise> GetProfile() override { return Profile; }

    ConnectedSignal Connected;
    DisconnectedSignal Disconnected;
    // None: the e-mail permission is not granted.
    std::shared_ptr<Promise> Profile;

private:
    std::vector<std::string>& _journal;
};

// The Main commands as the namespace scan binds them, over the scripted social network, the game-service
// stand-in, an account store and a server that keeps every call.
class AccountLinkingTest : public testing::ScannedContextFixture
{
protected:
    // The hash of "g-42" under the test's hashing asset.
    static constexpr const char* PlayerHash = "rL3hrvnhcaBfy0WfIfqNMXX0PyA=";

    void SetUp() override
    {
        StartContext({"VEXA.Game.Main"});
        // A fatal assertion inside StartContext leaves only that function; without this check the
        // bindings below would go on with a context that did not start.
        if (HasFatalFailure()) return;
        auto& injector = Injector();
        injector.Bind<IFacebookService>().ToValue(facebook);
        // Bound under the name Account because IEntityModel is an interface that several stores
        // share.
        injector.Bind<IEntityModel>().ToValue(account).ToName(ModelTypes::Account);
        injector.Bind<vexa::platform::IGameServiceSignIn>().ToValue(signIn);
        injector.Bind<vexa::platform::IPreferences>().ToValue(preferences);
        injector.Bind<IServiceLocator>().ToValue(std::make_shared<testing::ConfigurationAssets>(
            nlohmann::json{{"CryptoService", testing::TestCryptoAsset()}}));
        injector.Bind<SettingsVo>().ToValue(std::make_shared<SettingsVo>());
        Record<SaveSettingsSignal>([this] { journal.push_back("save settings"); });
        // A bool goes through std::to_string as a number, so a linked status would read "facebook
        // 1" and an unlinked one "facebook 0".
        Record<FacebookStatusChanged>(
            [this](bool linked) { journal.push_back("facebook " + std::to_string(linked)); });
        Record<GameServiceStatusChanged>(
            [this](bool linked) { journal.push_back("game service " + std::to_string(linked)); });
        Record<ShowActivityIndicatorSignal>(
            [this](bool shown) { journal.push_back(shown ? "indicator on" : "indicator off"); });
        // Sets who the player is, not that he is signed in; a test chooses that with SetSignedIn.
        signIn->SetPlayer({"g-42", "Alias"});
    }

    void SetLinked(bool linked)
    {
        // The id stays 1 on each call, so the row stands for one account whose link flag changes
        // from case to case.
        auto accounting = std::make_shared<AccountingEntity>();
        accounting->id = 1;
        accounting->v_facebook = linked;
        account->AddOrUpdate(accounting);
    }

    // The paths and parameters of the calls made so far.
    std::vector<std::string> Sent() const
    {
        // Each entry is the path, a space and the JSON text, so a call without parameters ends in
        // " {}". The text follows the order in which the parameters hold their keys, so an
        // expected entry fixes that order too.
        std::vector<std::string> sent;
        for (const auto& call : remote->Calls) sent.push_back(call.Path + " " + call.Parameters.dump());
        return sent;
    }

    // The journal belongs to the base fixture and is built before this member, so the reference
    // taken here is already valid.
    std::shared_ptr<ScriptedFacebookService> facebook = std::make_shared<ScriptedFacebookService>(journal);
    std::shared_ptr<AccountModel> account = std::make_shared<AccountModel>();
    std::shared_ptr<vexa::platform::GameServiceSignInStandIn> signIn =
        std::make_shared<vexa::platform::GameServiceSignInStandIn>();
    std::shared_ptr<vexa::platform::MemoryPreferences> preferences =
        std::make_shared<vexa::platform::MemoryPreferences>();
};

// The social network's answer against the link the account row shows: only a new login of an unlinked
// account links, only a failed login of a linked account unlinks, and the command hears one answer.
TEST_F(AccountLinkingTest, ConnectingTheSocialNetworkSendsOnlyWhatChangesTheLink)
{
    struct Case
    {
        const char* Name;
        bool Linked;
        bool Success;
        std::vector<std::string> Sent;
    };
    // Linking sends the hash of "g-42", not the id itself, and an empty display name.
    const std::string link = std::string(ApiCalls::SetFacebookId) + R"( {"facebook_id":")" + PlayerHash +
                             R"(","display_name":""})";
    // The four combinations of link and answer. A call with empty parameters is the unlink, and an
    // empty list means that nothing may be sent.
    const std::vector<Case> cases{
        {"a login while not linked", false, true, {link}},
        {"a login while linked", true, true, {}},
        {"a failed login while linked", true, false, {std::string(ApiCalls::SetFacebookId) + " {}"}},
        {"a failed login while not linked", false, false, {}},
    };
    for (const Case& item : cases)
    {
        SCOPED_TRACE(item.Name);
        // The request of the previous case was left without a reply, so it is dropped before the
        // list is cleared.
        remote->AbortAll();
        remote->Calls.clear();
        journal.clear();
        SetLinked(item.Linked);
        Injector().Get<ConnectToFacebookSignal>()->Dispatch();
        // Until the network answers, the connect is all that happened: no status change, no saved
        // settings, no activity indicator.
        EXPECT_EQ(journal, std::vector<std::string>{"facebook connect"});
        // A failed login carries an empty id, as there is no player to name.
        facebook->Connected.Dispatch(item.Success, item.Success ? "g-42" : "");
        EXPECT_EQ(Sent(), item.Sent);
        // The command has ended: a later answer is nobody's.
        facebook->Connected.Dispatch(!item.Success, item.Success ? "" : "g-42");
        // The second answer is the opposite of the first. In "a login while linked" the row still
        // says linked, so a command that kept listening would now send an unlink, and this
        // comparison would show it.
        EXPECT_EQ(Sent(), item.Sent);
        EXPECT_EQ(facebook->Connected.ListenerCount(), 0u);
    }
}

// Checks the order of the two halves: the logout goes first, and the server hears of the unlink
// after the network has confirmed it.
TEST_F(AccountLinkingTest, DisconnectingTheSocialNetworkLogsOutThenUnlinksUnderTheIndicator)
{
    SetLinked(true);
    Injector().Get<DisconnectFromFacebookSignal>()->Dispatch();
    // The indicator comes on before the logout is requested, so the player sees it for the whole
    // wait.
    EXPECT_EQ(journal, (std::vector<std::string>{"indicator on", "facebook disconnect"}));
    EXPECT_TRUE(remote->Calls.empty()) << "the link goes once the logout is over";

    facebook->Disconnected.Dispatch();
    EXPECT_EQ(Sent(), std::vector<std::string>{std::string(ApiCalls::SetFacebookId) + " {}"});
    // The unlink request shows the indicator of its own.
    EXPECT_EQ(journal, (std::vector<std::string>{"indicator on", "facebook disconnect", "indicator off",
                                                 "indicator on"}));
    // A repeated logout event must not send a second unlink: the command stopped listening at the
    // first one.
    facebook->Disconnected.Dispatch();
    EXPECT_EQ(remote->Calls.size(), 1u);
    EXPECT_EQ(facebook->Disconnected.ListenerCount(), 0u);
}

// The sign-out depends on being signed in, the unlink only on the service being available on the
// device.
TEST_F(AccountLinkingTest, DisconnectingTheGameServiceSignsOutWhenSignedInAndAlwaysUnlinks)
{
    struct Case
    {
        const char* Name;
        bool Available;
        bool SignedIn;
        std::vector<std::string> SignInCalls;
        std::size_t Unlinks;
    };
    // The last case is signed in on purpose: with the service unavailable, even that leads to
    // neither a sign-out nor an unlink.
    const std::vector<Case> cases{
        {"signed in", true, true, {"SignOut()"}, 1},
        {"signed out", true, false, {}, 1},
        {"not on this device", false, true, {}, 0},
    };
    for (const Case& item : cases)
    {
        SCOPED_TRACE(item.Name);
        remote->AbortAll();
        remote->Calls.clear();
        signIn = std::make_shared<vexa::platform::GameServiceSignInStandIn>();
        Injector().Unbind<vexa::platform::IGameServiceSignIn>();
        Injector().Bind<vexa::platform::IGameServiceSignIn>().ToValue(signIn);
        signIn->SetAvailable(item.Available);
        signIn->SetSignedIn(item.SignedIn);
        Injector().Get<DisconnectFromGameServiceSignal>()->Dispatch();
        EXPECT_EQ(signIn->Calls(), item.SignInCalls);
        // Builds the expected list by count: 1 gives a single path followed by " {}", 0 gives an
        // empty list.
        EXPECT_EQ(Sent(), std::vector<std::string>(item.Unlinks,
                                                   std::string(ApiCalls::SetGooglePlayPlayerId) + " {}"));
    }
}

// The e-mail goes out only when the profile gives one, and without the activity indicator: the player did
// not ask for it.
TEST_F(AccountLinkingTest, TheSocialNetworksEmailIsSentOnlyWhenTheProfileGivesOne)
{
    struct Case
    {
        const char* Name;
        // False makes GetProfile return null instead of a promise.
        bool Granted;
        // The profile's answer; none rejects it.
        std::optional<nlohmann::json> Profile;
        std::vector<std::string> Sent;
    };
    // Four of the granted cases end without an address in different ways: no key, an empty text, a
    // number, and a rejected promise. None of them may send anything or fail the command.
    const std::vector<Case> cases{
        {"no e-mail permission", false, std::nullopt, {}},
        {"a profile without an e-mail", true, nlohmann::json{{"name", "Alias"}}, {}},
        {"an empty e-mail", true, nlohmann::json{{"email", ""}}, {}},
        {"an e-mail that is not a text", true, nlohmann::json{{"email", 7}}, {}},
        {"a profile that does not come", true, std::nullopt, {}},
        {"an e-mail",
         true,
         nlohmann::json{{"email", "player@example.com"}},
         {std::string(ApiCalls::SetFacebookEmail) + R"( {"facebook_email":"player@example.com"})"}},
    };
    for (const Case& item : cases)
    {
        SCOPED_TRACE(item.Name);
        remote->AbortAll();
        remote->Calls.clear();
        journal.clear();
        // Has to be in place before the dispatch, as the command asks for the profile then.
        facebook->Profile = item.Granted ? std::make_shared<Promise>() : nullptr;
        Injector().Get<SetFacebookEmailSignal>()->Dispatch();
        EXPECT_TRUE(remote->Calls.empty()) << "nothing before the profile";
        if (facebook->Profile != nullptr)
        {
            if (item.Profile)
                facebook->Profile->Resolve(*item.Profile);
            else
                facebook->Profile->Reject("the profile did not load");
        }
        EXPECT_EQ(Sent(), item.Sent);
        EXPECT_TRUE(journal.empty()) << "no activity indicator";
    }
    // The reply ends the command, and the next e-mail goes out as well.
    remote->Complete(0);
    // The calls are not cleared after the loop, so the e-mail of the last case is still in the
    // list and the one sent now brings it to two.
    facebook->Profile = std::make_shared<Promise>();
    Injector().Get<SetFacebookEmailSignal>()->Dispatch();
    facebook->Profile->Resolve(nlohmann::json{{"email", "player@example.com"}});
    EXPECT_EQ(remote->Calls.size(), 2u);
}

}  // namespace
}  // namespace vexa::game::linking
