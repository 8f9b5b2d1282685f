#include "app/AppTestSupport.h"
#include "app/LoginTestContext.h"

#include "app/login/InitCommand.h"
#include "app/login/LoginCommand.h"
#include "app/login/LoginSignals.h"
#include "app/login/LoginTokenStore.h"
#include "app/login/RandomUuid.h"
#include "app/tick/TickController.h"
#include "data/rows/AccountRows.h"
#include "data/services/AdService.h"
#include "data/api/ApiCalls.h"
#include "data/rows/CardRows.h"
#include "data/services/INotificationService.h"
#include "data/IUiAnimationController.h"
#include "data/MainValueObjects.h"
#include "data/rows/RaceRows.h"
#include "data/rows/ServerConfigRows.h"
#include "data/stores/TeamModel.h"
#include "data/rows/TeamRows.h"
#include "data/services/TrackingService.h"
#include "data/rows/ToolboxQuestRows.h"
#include "framework/Scenes.h"
#include "framework/localisation/Translator.h"
#include "platform/device/AnalyticsStandIn.h"
#include "platform/device/DeviceInfo.h"
#include "platform/device/GameServiceSignInStandIn.h"
#include "platform/device/MemoryPreferences.h"
#include "platform/device/MemoryProtectedStorage.h"
#include "platform/device/RewardedVideoAdsStandIn.h"
#include "platform/net/FakeHttpClient.h"
#include "platform/tween/Tweens.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <optional>
#include <regex>
#include <set>
#include <span>
#include <string>
#include <tuple>
#include <vector>

namespace vexa::game
{
namespace
{
using testing::ScannedContextFixture;
using vexa::platform::MemoryPreferences;
using vexa::platform::MemoryProtectedStorage;

// The text form of a random (version 4) UUID in lower case: the third group starts with 4, and the
// fourth with 8, 9, a or b, which carry the variant bits.
const std::regex UuidPattern("^[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}$");

// A protected storage that can be told to refuse every change.
class RefusableProtectedStorage final : public vexa::platform::IProtectedStorage
{
public:
    // Reading ignores Refuse, so a test can still look at what the storage holds while changes are
    // refused.
    std::optional<std::string> Get(std::string_view key) const override { return _store.Get(key); }
    bool Set(std::string_view key, std::string_view value) override
    {
        // While refusing, the inner store is not touched and the caller gets false, so the value
        // from before stays.
        return !Refuse && _store.Set(key, value);
    }
    bool Delete(std::string_view key) override { return !Refuse && _store.Delete(key); }

    bool Refuse = false;

private:
    MemoryProtectedStorage _store;
};

// Keeps the last dialog and its close callback; a dialog counts as open until CloseAll.
class CapturingDialogManager final : public IDialogManager
{
public:
    int Count() const override { return Open; }
    // Counts the dialog as open and keeps its close callback, so that a test can play the player's
    // answer later.
    void Show(DialogRequest request) override
    {
        ++Open;
        Shown.push_back(request.SceneId);
        // The pointer form of any_cast gives null for any other payload, so LastDialog then keeps
        // the previous confirmation dialog.
        if (const auto* dialog = std::any_cast<ConfirmationDialogVo>(&request.Data)) LastDialog = *dialog;
        LastClose = std::move(request.OnClosed);
    }
    std::any RetrieveDataForId(std::int32_t) const override { return {}; }
    // Does nothing, so Open does not fall when a dialog is closed this way; CloseAll or the test
    // itself resets it.
    void Close(const ModalResult&, bool) override {}
    void CloseAll() override
    {
        Open = 0;
        // Goes to the static journal, not the fixture's own, so the clean-up at the start of a
        // login can be compared without the signals recorded in the other one.
        testing::Journal::Add("dialogs CloseAll");
    }
    void HideAll() override {}
    void ShowAll() override {}
    void OnSwitchContext(std::int32_t) override {}

    // Public so that a test can raise it directly and pretend that someone else has opened a
    // dialog.
    int Open = 0;
    std::vector<std::int32_t> Shown;
    ConfirmationDialogVo LastDialog;
    ModalCloseCallback LastClose;
};

// Only Clear leaves a trace, as a line in the static journal that shows its place in the clean-up;
// the rest does nothing or returns a default value.
class CountingUiAnimationController final : public IUiAnimationController
{
public:
    void BlockAnimationForAllTypes() override {}
    void UnblockAnimationForAllTypes() override {}
    void BlockAnimationForType(std::span<const UiAnimationTypes>) override {}
    void UnblockAnimationForType(std::span<const UiAnimationTypes>) override {}
    void Clear() override { testing::Journal::Add("animations Clear"); }
    UiAnimationVo GetData(UiAnimationTypes) const override { return {}; }
    void OnEntityChanged(UiAnimationTypes, EntityPtr) override {}
    void OnMultiEntityChanged(UiAnimationTypes, EntityPtr) override {}
};

// Returns the keys in the order the parameters hold them, so comparing the result checks the order
// as well as the set.
std::vector<std::string> KeysOf(const CallParameters& parameters)
{
    std::vector<std::string> keys;
    for (const auto& item : parameters.items()) keys.push_back(item.key());
    return keys;
}

class LoginTest : public ScannedContextFixture
{
protected:
    void SetUp() override
    {
        // The lines are static and outlast a test, so those of an earlier one are dropped first.
        testing::Journal::Lines.clear();
        StartContext({"VEXA.Game.Login"});
        // A fatal failure in StartContext ends just that call, so it has to be checked here before
        // the injector is used.
        if (HasFatalFailure()) return;
        auto& injector = Injector();
        // The stores share one interface and are told apart by name; each is a singleton, so
        // Model() returns the same object that the login fills and empties.
        injector.Bind<IEntityModel>().To<AccountModel>().ToSingleton().ToName(ModelTypes::Account);
        injector.Bind<IEntityModel>().To<GameDataModel>().ToSingleton().ToName(ModelTypes::GameData);
        injector.Bind<IEntityModel>().To<ShopModel>().ToSingleton().ToName(ModelTypes::Shop);
        injector.Bind<ITeamModel>().To<TeamModel>().ToSingleton().ToName(ModelTypes::Team);
        injector.Bind<IDialogManager>().ToValue(dialogs);
        injector.Bind<IOverlayManager>().ToValue(std::make_shared<testing::RecordingOverlayManager>());
        injector.Bind<IPopupManager>().ToValue(std::make_shared<testing::RecordingPopupManager>());
        injector.Bind<IUiAnimationController>().ToValue(std::make_shared<CountingUiAnimationController>());
        injector.Bind<vexa::platform::IHttpClient>().ToValue(http);
        injector.Bind<vexa::platform::IPreferences>().ToValue(preferences);
        injector.Bind<vexa::platform::IProtectedStorage>().ToValue(storage);
        injector.Bind<vexa::platform::DeviceInfo>().ToValue(device);
        injector.Bind<vexa::platform::IGameServiceSignIn>().ToValue(signIn);
        injector.Bind<IServiceLocator>().ToValue(assets);
        injector.Bind<TickSignal>().ToSingleton();
        injector.Bind<tick::TickController>().ToSingleton();
        // These are bound so that they can be resolved; the tests here do not look at their
        // dispatches.
        Bind<TeamStreamItemAddedSignal>();
        Bind<TeamStreamItemUpdatedSignal>();
        Bind<TeamStreamItemRemovedSignal>();
        Bind<OutdatedClientSignal>();
        Bind<TriggerMaintenanceSignal>();
        // std::to_string writes six decimals, so 0.75 comes out as "0.750000" and is cut to
        // "0.75".
        Record<SceneLoadingProgressSignal>(
            [this](float value) { journal.push_back("progress " + std::to_string(value).substr(0, 4)); });
        // The value is left out: whether shown or hidden, the indicator adds a line and so breaks
        // a test that expects none.
        Record<ShowActivityIndicatorSignal>([this](bool) { journal.push_back("indicator"); });
        Record<SwitchContextSignal>(
            [this](std::int32_t scene) { journal.push_back("switch " + std::to_string(scene)); });
        Record<RestartAppSignal>([this] { journal.push_back("restart"); });
        Record<ConnectToFacebookSignal>([this] { journal.push_back("facebook"); });
        BindRaceSignals();

        device->RegionCode = "DE";
        device->LanguageCode = "de";
        device->AppVersion = "2.5.1";
        device->PlatformName = "Android";
        device->DeviceModel = "Pixel 7";
        // The player is known but not signed in, so his name and id stay out of the init call
        // until a test calls SetSignedIn(true).
        signIn->SetPlayer({"g-42", "Alias"});
    }

    template <typename TSignal>
    void Bind()
    {
        Injector().Bind<TSignal>().ToSingleton();
    }

    // Separate from SetUp because a case that takes the races out of the build removes these
    // recorders, and a later one has to put them back.
    void BindRaceSignals()
    {
        Record<StartTrainingRaceSignal>(
            [this](std::int32_t track) { journal.push_back("training " + std::to_string(track)); });
        Record<StartRaceSignal>([this](bool now) { journal.push_back(now ? "race now" : "race later"); });
    }

    std::shared_ptr<IEntityModel> Model(ModelTypes type) { return Injector().Get<IEntityModel>(type); }
    std::shared_ptr<tick::TickController> Tick() { return Injector().Get<tick::TickController>(); }

    // Logs in and returns the parameters of the init call it made.
    CallParameters Login()
    {
        // Earlier calls stay in the list, so the login is recognised by exactly one new entry,
        // which has to be the init call.
        const std::size_t before = remote->Calls.size();
        Injector().Get<login::LoginSignal>()->Dispatch();
        if (remote->Calls.size() != before + 1 || remote->Calls.back().Path != ApiCalls::Init)
        {
            // ASSERT macros need a function that returns void, so the failure is added by hand and
            // empty parameters are returned.
            ADD_FAILURE() << "no init call";
            return {};
        }
        return remote->Calls.back().Parameters;
    }

    // The account rows the reply's notification rows would have stored.
    void FillAccount(bool racesActive = true, bool facebookActive = false, bool linkedToFacebook = false)
    {
        // Has to run between Login(), which empties the store, and CompleteInit(), whose handling
        // reads these rows. The four rows written here are all essential: a login that finds one
        // absent fails.
        auto account = Model(ModelTypes::Account);
        auto status = std::make_shared<ZentravoxEntity>();
        status->state = "live";
        status->races_active = racesActive;
        status->facebook_active = facebookActive;
        account->AddOrUpdate(status);
        auto accounting = std::make_shared<AccountingEntity>();
        accounting->v_facebook = linkedToFacebook;
        account->AddOrUpdate(accounting);
        account->AddOrUpdate(std::make_shared<ProgressionEntity>());
        account->AddOrUpdate(std::make_shared<UserEntity>());
    }

    static EntityList ConfigurationPayload()
    {
        // The eight configuration rows without which a login fails, with default values and newly
        // made on each call, so a test may add to or remove from its own list.
        EntityList payload;
        payload.push_back(std::make_shared<UrlConfigEntity>());
        payload.push_back(std::make_shared<GeneralConfigEntity>());
        payload.push_back(std::make_shared<ToolboxConfigEntity>());
        payload.push_back(std::make_shared<AccountingConfigEntity>());
        payload.push_back(std::make_shared<TeamConfigEntity>());
        payload.push_back(std::make_shared<SeasonConfigEntity>());
        payload.push_back(std::make_shared<RaceConfigEntity>());
        payload.push_back(std::make_shared<MarketingConfigEntity>());
        return payload;
    }

    // Answers the newest call, so the init call has to be the last one made, and there has to be
    // at least one.
    void CompleteInit(const EntityList& payload) { remote->Complete(remote->Calls.size() - 1, payload); }
    bool JournalHas(std::string_view line) const
    {
        return std::find(journal.begin(), journal.end(), line) != journal.end();
    }

    // The fixture and the injector share these objects, so a change made through a member here is
    // what the login sees.
    std::shared_ptr<CapturingDialogManager> dialogs = std::make_shared<CapturingDialogManager>();
    std::shared_ptr<vexa::platform::FakeHttpClient> http = std::make_shared<vexa::platform::FakeHttpClient>();
    std::shared_ptr<MemoryPreferences> preferences = std::make_shared<MemoryPreferences>();
    std::shared_ptr<RefusableProtectedStorage> storage = std::make_shared<RefusableProtectedStorage>();
    std::shared_ptr<vexa::platform::DeviceInfo> device = std::make_shared<vexa::platform::DeviceInfo>();
    std::shared_ptr<vexa::platform::GameServiceSignInStandIn> signIn =
        std::make_shared<vexa::platform::GameServiceSignInStandIn>();
    std::shared_ptr<testing::ConfigurationAssets> assets = std::make_shared<testing::ConfigurationAssets>(
        nlohmann::json{{"CryptoService", testing::TestCryptoAsset()}});
};

// Covers the forms of the init parameters: the device, the device with a game-service player, and
// the stored token in place of both.
TEST_F(LoginTest, TheInitCallCarriesWhatTheDeviceHolds)
{
    // The order counts, because the keys are compared as a list. A token replaces the device id
    // and model; the other five keys appear in both lists.
    const std::vector<std::string> deviceKeys = {"device_id", "device_model", "reg_code",    "lang_code",
                                                 "platform",  "app_version",  "build_number"};
    const std::vector<std::string> tokenKeys = {"login_token", "reg_code",    "lang_code",
                                                "platform",    "app_version", "build_number"};
    struct Case
    {
        std::string Name;
        std::function<void()> Arrange;
        std::vector<std::string> Keys;
        // Held as JSON values rather than texts so that a case can expect null, as the platform is
        // beside a token.
        std::map<std::string, CallParameters> Values;
    };
    const std::vector<Case> cases = {
        {"a first start sends the device",
         [] {},
         deviceKeys,
         {{"device_model", "Pixel 7"},
          {"reg_code", "DE"},
          {"lang_code", "de"},
          {"platform", "Android"},
          {"app_version", "2.5.1"},
          {"build_number", "0"}}},
        {"a stored device id is sent as it is",
         [this] { preferences->SetString("uid", "device-7"); },
         deviceKeys,
         {{"device_id", "device-7"}}},
        {"a signed-in game-service player adds the display name and the hashed id",
         [this] { signIn->SetSignedIn(true); },
         {"display_name", "google_play_player_id", "device_id", "device_model", "reg_code", "lang_code",
          "platform", "app_version", "build_number"},
         {{"display_name", "Alias"}, {"google_play_player_id", "rL3hrvnhcaBfy0WfIfqNMXX0PyA="}}},
        {"a stored token stands alone, with the platform unset",
         [this] {
             // All three identities are present at once, and the token wins: neither the device id
             // nor the display name or hashed player id goes out.
             storage->Set("ltok", "token-1");
             preferences->SetString("uid", "device-7");
             signIn->SetSignedIn(true);
         },
         tokenKeys,
         {{"login_token", "token-1"}, {"platform", nullptr}, {"reg_code", "DE"}}},
        {"a token of an earlier installation is taken from the preferences",
         [this] { preferences->SetString("ltok", "token-old"); },
         tokenKeys,
         {{"login_token", "token-old"}}},
    };
    for (const Case& testCase : cases)
    {
        SCOPED_TRACE(testCase.Name);
        // Takes back what any earlier case arranged: the stored device id, a token in either place
        // and the sign-in.
        preferences->DeleteAll();
        storage->Delete("ltok");
        signIn->SetSignedIn(false);
        testCase.Arrange();

        const CallParameters parameters = Login();
        EXPECT_EQ(KeysOf(parameters), testCase.Keys);
        for (const auto& [key, value] : testCase.Values)
            EXPECT_EQ(parameters.value(key, CallParameters()), value) << key;
        // Everything but the platform has to be a text, so the build number goes out as "0" and
        // not as the number 0.
        for (const auto& item : parameters.items())
        {
            if (item.key() == "platform") continue;
            EXPECT_TRUE(item.value().is_string()) << item.key();
        }
        // Covers the first start too, where the id is made during the login: it has to be stored,
        // not just sent.
        if (parameters.contains("device_id"))
        {
            EXPECT_EQ(parameters["device_id"], preferences->GetString("uid", ""))
                << "the id sent is the one stored";
        }
        // Holds for the token of the earlier installation as well, which reading moves out of the
        // preferences.
        EXPECT_FALSE(preferences->HasKey("ltok")) << "no token stays in the preferences";
        // Ends the init call, which frees the login's exclusive slot for the next case.
        remote->Fail(remote->Calls.size() - 1);
    }
}

// When no hash can be made the login still goes ahead, but leaves the game-service id out instead
// of sending it in the clear.
TEST_F(LoginTest, WithoutAUsableHashTheGameServiceIdStaysOnTheDevice)
{
    // Three ways for the hashing to be unusable: no settings, a salt with a space, which Base64
    // does not allow, and zero iterations.
    const std::vector<std::pair<std::string, nlohmann::json>> cases = {
        {"no asset", nlohmann::json::object()},
        {"a salt that is not Base64", {{"CryptoService", {{"_hashSalt", "sa lt"}, {"_iterations", 2}}}}},
        {"no iterations", {{"CryptoService", {{"_hashSalt", "c2FsdA=="}, {"_iterations", 0}}}}},
    };
    signIn->SetSignedIn(true);
    for (const auto& [why, bundle] : cases)
    {
        SCOPED_TRACE(why);
        // Exchanged before the login, so each case hashes, or fails to, with its own settings.
        assets->Assets = bundle;
        const CallParameters parameters = Login();
        EXPECT_FALSE(parameters.contains("google_play_player_id"));
        // Looks at the values of all keys, so the raw id would also be found under another name.
        for (const auto& item : parameters.items()) EXPECT_NE(item.value(), "g-42") << item.key();
        EXPECT_EQ(parameters.value("display_name", ""), "Alias");
        remote->Fail(remote->Calls.size() - 1);
    }
}

// The id is made at the first login, saved, and then reused, so the server sees the same device on
// later logins.
TEST_F(LoginTest, TheDeviceIdIsARandomUuidMadeOnce)
{
    const CallParameters first = Login();
    // Ends the first init call, number 0, so that the second login can make its own.
    remote->Fail(0);
    const std::string created = first.value("device_id", "");
    EXPECT_TRUE(std::regex_match(created, UuidPattern)) << created;
    EXPECT_EQ(preferences->GetString("uid", ""), created);
    // Setting the value is not enough; the preferences have to be saved as well for the id to
    // outlast the app.
    EXPECT_GE(preferences->SaveCount(), 1);

    EXPECT_EQ(Login().value("device_id", ""), created);

    std::set<std::string> made;
    for (int i = 0; i < 64; ++i)
    {
        const std::optional<std::string> uuid = login::RandomUuid::NewText();
        // Fatal because the next lines read the optional's value.
        ASSERT_TRUE(uuid.has_value());
        EXPECT_TRUE(std::regex_match(*uuid, UuidPattern)) << *uuid;
        made.insert(*uuid);
    }
    // A set drops duplicates, so a size of 64 means that no two of the generated ids were equal.
    EXPECT_EQ(made.size(), 64u);
}

TEST_F(LoginTest, ALoginStartsFromACleanClient)
{
    // The type of the row does not matter here; each store just has to hold something, so that
    // finding it empty later proves the login cleared it.
    for (ModelTypes type : {ModelTypes::Account, ModelTypes::GameData, ModelTypes::Shop})
        Model(type)->AddOrUpdate(std::make_shared<UserEntity>());
    Injector().Get<ITeamModel>(ModelTypes::Team)->AddOrUpdate(std::make_shared<TeamEntity>());
    bool tweenRan = false;
    // Due after half a second, while the test later advances a whole one, so the flag stays false
    // only if the login cancelled the tween.
    vexa::platform::Tweens::DelayedCall(0.5f, [&] { tweenRan = true; });

    Login();

    EXPECT_EQ(http->ClearCookiesCount(), 1u);
    for (ModelTypes type : {ModelTypes::Account, ModelTypes::GameData, ModelTypes::Shop})
        EXPECT_TRUE(Model(type)->Entities().empty());
    EXPECT_TRUE(Injector().Get<ITeamModel>(ModelTypes::Team)->Entities().empty());
    // The order is part of the check: popups, overlays, dialogs, then the animations.
    EXPECT_EQ(testing::Journal::Lines, (std::vector<std::string>{"popups Close", "overlays Close",
                                                                 "dialogs CloseAll", "animations Clear"}));
    engine.AdvanceSeconds(1);
    EXPECT_FALSE(tweenRan);
    // The loading bar moves on, and the player is not held by the activity indicator during the login.
    EXPECT_EQ(journal, std::vector<std::string>{"progress 0.75"});
}

// A running race comes before the tutorial, the tutorial race before Home, and Home is where
// everything else ends, including a build that has no races.
TEST_F(LoginTest, TheReplyDecidesWhereTheLoginGoes)
{
    struct Case
    {
        std::string Name;
        // Without a value there is no tutorial row at all, which is not the same as a row with 0
        // races: the first goes Home, the second to the tutorial race.
        std::optional<std::int32_t> TutorialRaces;
        bool RacesActive;
        bool RaceRunning;
        bool BuildHasRaces;
        std::string Expected;
    };
    const std::vector<Case> cases = {
        {"a new player starts the first tutorial race", 0, true, false, true, "training 0"},
        {"with races off a new player goes Home", 0, false, false, true, "switch 1"},
        {"a player past the first race goes Home", 1, true, false, true, "switch 1"},
        {"without a tutorial row the player goes Home", std::nullopt, true, false, true, "switch 1"},
        {"a running race is rejoined, tutorial or not", 0, true, true, true, "race now"},
        {"a running race is rejoined without a tutorial row", std::nullopt, true, true, true, "race now"},
        {"a build without races goes Home instead of the tutorial race", 0, true, false, false, "switch 1"},
        {"a build without races goes Home instead of the running race", 1, true, true, false, "switch 1"},
    };
    for (const Case& testCase : cases)
    {
        SCOPED_TRACE(testCase.Name);
        if (testCase.BuildHasRaces)
        {
            // Puts the recorders back after a case without races, and only then: a second set
            // would write each dispatch twice.
            if (Injector().Get<StartRaceSignal>()->ListenerCount() == 0) BindRaceSignals();
        }
        else
        {
            // Bound, as the Main context binds every shared signal, but with no command to hear them.
            Injector().Unbind<StartTrainingRaceSignal>();
            // Unbinding drops the signals together with their recorders. The new ones have no
            // listeners, which is how the login can tell that the build has no races.
            Injector().Unbind<StartRaceSignal>();
            Injector().Bind<StartTrainingRaceSignal>().ToSingleton();
            Injector().Bind<StartRaceSignal>().ToSingleton();
        }
        // The previous case left it ticking, so it is stopped to make the later check speak for
        // this login.
        Tick()->StopTicking();
        Login();
        // Drops the loading progress that the login itself wrote, so that just the outcome of the
        // reply remains.
        journal.clear();
        FillAccount(testCase.RacesActive);
        if (testCase.TutorialRaces)
        {
            auto tutorial = std::make_shared<TutorialEntity>();
            tutorial->races = *testCase.TutorialRaces;
            Model(ModelTypes::Account)->AddOrUpdate(tutorial);
        }
        EntityList payload = ConfigurationPayload();
        // A running race arrives as a row of the reply, not through the account store.
        if (testCase.RaceRunning) payload.push_back(std::make_shared<RaceEntity>());

        CompleteInit(payload);

        // Comparing the whole journal also rules out a second destination, such as a race followed
        // by a switch to Home.
        EXPECT_EQ(journal, std::vector<std::string>{testCase.Expected});
        EXPECT_TRUE(Tick()->IsTicking());
        EXPECT_EQ(ApplicationState::CurrentLoginState, LoginState::LoggingIn) << "the next context logs in";
    }
}

// Two logins in a row with different tokens and contents, so the second also shows that old values
// are replaced and rows do not pile up.
TEST_F(LoginTest, ASuccessfulLoginKeepsTheTokenAndTheConfiguration)
{
    for (const bool withUnreadRow : {false, true})
    {
        SCOPED_TRACE(withUnreadRow);
        Login();
        FillAccount();
        EntityList payload = ConfigurationPayload();
        auto token = std::make_shared<LoginTokenEntity>();
        token->token = withUnreadRow ? "token-b" : "token-a";
        payload.push_back(token);
        // Two rows each of a table that may hold several, to show that all of them are kept and
        // not just the first.
        for (std::uint32_t id : {1u, 2u})
        {
            auto toolbox = std::make_shared<ToolboxEntity>();
            toolbox->id = id;
            payload.push_back(toolbox);
            auto donation = std::make_shared<CardDonateAmountEntity>();
            donation->id = id;
            payload.push_back(donation);
        }
        payload.push_back(std::make_shared<CustomizationEntity>());
        payload.push_back(std::make_shared<ChallengeEntity>());
        if (withUnreadRow)
        {
            auto unread = std::make_shared<UnreadTeamStreamEntity>();
            unread->amount = 3;
            payload.push_back(unread);
        }

        CompleteInit(payload);

        // In the second round the storage already holds "token-a", so finding "token-b" shows that
        // the new token overwrote it.
        EXPECT_EQ(storage->Get("ltok"), token->token);
        EXPECT_FALSE(preferences->HasKey("ltok"));
        std::vector<std::string_view> stored;
        for (const EntityPtr& row : Model(ModelTypes::GameData)->Entities())
            stored.push_back(row->GetTableName());
        // The store is filled table by table, not in the order of the reply: UrlConfig comes first
        // in the payload but near the end here. The token row is not among them, and the list is
        // the same in both rounds.
        const std::vector<std::string_view> expected = {
            "AccountingConfig", "CardDonateAmount", "CardDonateAmount", "Customization", "GeneralConfig",
            "MarketingConfig",  "RaceConfig",       "SeasonConfig",     "TeamConfig",    "ToolboxConfig",
            "Toolbox",          "Toolbox",          "Challenge",        "UrlConfig",     "UnreadTeamStream"};
        EXPECT_EQ(stored, expected);
        // Without an unread row in the reply the store still gets one, with the amount 0, so it
        // can be read without asking whether it exists.
        EXPECT_EQ(Model(ModelTypes::GameData)->GetElement<UnreadTeamStreamEntity>()->amount,
                  withUnreadRow ? 3 : 0);
        EXPECT_TRUE(Tick()->IsTicking());
    }
}

// The reconnect needs both: the server has the feature on and the account is linked.
TEST_F(LoginTest, ALinkedSocialAccountIsReconnectedWhileTheServerAllowsIt)
{
    const std::vector<std::tuple<bool, bool, bool>> cases = {
        {true, true, true}, {true, false, false}, {false, true, false}, {false, false, false}};
    for (const auto& [facebookActive, linked, reconnects] : cases)
    {
        SCOPED_TRACE(std::to_string(facebookActive) + " " + std::to_string(linked));
        Login();
        FillAccount(true, facebookActive, linked);
        journal.clear();
        CompleteInit(ConfigurationPayload());
        // Looks for the one line instead of comparing the journal, since the login also writes
        // where it goes, such as "switch 1".
        EXPECT_EQ(JournalHas("facebook"), reconnects);
    }
}

// Removes one essential row at a time; any of them has to stop the login before it stores the
// token, starts the ticking or switches the scene.
TEST_F(LoginTest, AReplyWithoutAnEssentialRowIsAFailedLogin)
{
    // The first eight come with the reply and the last four lie in the account store. The loop
    // removes the name from both places; where it does not occur, nothing happens.
    const std::vector<std::string_view> essential = {
        "AccountingConfig", "GeneralConfig", "MarketingConfig", "RaceConfig", "SeasonConfig", "TeamConfig",
        "ToolboxConfig",    "UrlConfig",     "Accounting",      "Zentravox",  "Progression",  "User"};
    for (std::string_view table : essential)
    {
        SCOPED_TRACE(table);
        // Static, and left at LoginFailed by the previous case, so the check below would otherwise
        // pass without a new failure.
        ApplicationState::CurrentLoginState = LoginState::LoggingIn;
        dialogs->Shown.clear();
        testing::ErrorLines errors;
        Login();
        FillAccount();
        // A reference to the store's own list, so erasing from it changes what the login finds.
        EntityList& account = Model(ModelTypes::Account)->Entities();
        std::erase_if(account, [&](const EntityPtr& row) { return row->GetTableName() == table; });
        EntityList payload = ConfigurationPayload();
        std::erase_if(payload, [&](const EntityPtr& row) { return row->GetTableName() == table; });
        auto token = std::make_shared<LoginTokenEntity>();
        // Present in the reply although the login fails, to show that a token from an incomplete
        // reply is not kept.
        token->token = "token-unused";
        payload.push_back(token);
        journal.clear();

        CompleteInit(payload);

        EXPECT_EQ(ApplicationState::CurrentLoginState, LoginState::LoginFailed);
        EXPECT_FALSE(Tick()->IsTicking());
        EXPECT_TRUE(journal.empty()) << "no switch, no race";
        EXPECT_FALSE(storage->Get("ltok").has_value());
        // The error line has to name the table, so that the log tells which row was absent.
        EXPECT_TRUE(errors.Contains(std::string(table)));
        // Fatal because the following lines read the captured dialog and call its close callback.
        ASSERT_EQ(dialogs->Shown, std::vector<std::int32_t>{Scenes::ConfirmationDialog});
        EXPECT_EQ(dialogs->LastDialog.Title, Translator::GetTranslation("label_connection_lost"));
        // No second button: the player can only retry.
        EXPECT_TRUE(dialogs->LastDialog.NegativeButtonLabel.empty());
        // A default result stands for a close without confirmation, and one built with true for
        // the press of the button.
        dialogs->LastClose(ModalResult{});
        EXPECT_TRUE(journal.empty()) << "a close without the button does nothing";
        dialogs->LastClose(ModalResult{true});
        EXPECT_EQ(journal, std::vector<std::string>{"restart"});
    }
}

// Whatever the failure, the player ends on the connection-lost dialog, whose retry logs in again. What the
// remote service does after a failed request (its own dialog, a restart, maintenance) follows the failure
// within the same reply; once that has been handled the login shows its dialog only where nothing did.
TEST_F(LoginTest, AFailedInitEndsInTheConnectionLostDialogUnlessSomethingElseTookOver)
{
    struct Case
    {
        const char* Name;
        // Runs after the failure but before the next frame, which is where the remote service's
        // own handling would fall.
        std::function<void()> AfterTheFailure;
        bool DialogOfTheLogin;
    };
    // The two takeovers are told apart by what they leave behind: an open dialog, or a context
    // switch that was asked for.
    const std::vector<Case> cases = {
        {"a refused reply, nothing else", [] {}, true},
        {"the remote service's own dialog", [this] { ++dialogs->Open; }, false},
        {"a switch to maintenance",
         [this] { Injector().Get<SwitchContextSignal>()->Dispatch(Scenes::Maintenance); }, false},
    };
    for (const Case& item : cases)
    {
        SCOPED_TRACE(item.Name);
        ApplicationState::CurrentLoginState = LoginState::LoggingIn;
        dialogs->Open = 0;
        dialogs->Shown.clear();
        Login();
        journal.clear();
        remote->Fail(remote->Calls.size() - 1);
        item.AfterTheFailure();
        EXPECT_EQ(ApplicationState::CurrentLoginState, LoginState::LoginFailed);
        // The failure sets the state at once, but the decision about the dialog waits, so that
        // whatever follows the failure can still come first.
        EXPECT_TRUE(dialogs->Shown.empty()) << "nothing before the failure has been handled";
        // One frame is enough for the login to look at what happened and show its dialog or hold
        // it back.
        engine.StepFrames(1);
        EXPECT_FALSE(Tick()->IsTicking());
        if (!item.DialogOfTheLogin)
        {
            EXPECT_TRUE(dialogs->Shown.empty());
            continue;
        }
        ASSERT_EQ(dialogs->Shown, std::vector<std::int32_t>{Scenes::ConfirmationDialog});
        EXPECT_EQ(dialogs->LastDialog.Title, Translator::GetTranslation("label_connection_lost"));
        EXPECT_TRUE(journal.empty()) << "no restart before the player asks";
        dialogs->LastClose(ModalResult{true});
        EXPECT_EQ(journal, std::vector<std::string>{"restart"});
        // Tells a restart the player asked for from one raised by an error. It is static, so it is
        // put back to false before the next case.
        EXPECT_TRUE(ApplicationState::RestartAskedByPlayer);
        ApplicationState::RestartAskedByPlayer = false;
    }
    // The exclusive slot is free again for the next login.
    Login();
    // Three cases and this login make four init calls; a slot still held by a failed login would
    // leave the count at three.
    EXPECT_EQ(remote->CountOf(ApiCalls::Init), cases.size() + 1);
}

// The restart command ignores a restart while the login is under way (a 401 on a call beside the login, a
// socket error); the waiting init call fails on it rather than waiting for a reply that nothing would hear:
// the login has failed then, and the player gets the connection-lost dialog. A restart after the init was
// answered, or one that the login's failure itself raised, changes nothing here.
TEST_F(LoginTest, ARestartDuringTheLoginFailsTheLoginItDrops)
{
    struct Case
    {
        const char* Name;
        // Whether the init call has its reply before the restart is raised.
        bool Answered;
        LoginState State;
        bool Fails;
    };
    // Only the first case has both a waiting init call and a login under way, and so it is the
    // only one where the restart fails the login.
    const std::vector<Case> cases = {
        {"while the init waits", false, LoginState::LoggingIn, true},
        {"after the init was answered", true, LoginState::LoggingIn, false},
        {"raised by a failed login", false, LoginState::LoginFailed, false},
    };
    for (const Case& item : cases)
    {
        SCOPED_TRACE(item.Name);
        ApplicationState::CurrentLoginState = LoginState::LoggingIn;
        dialogs->Open = 0;
        dialogs->Shown.clear();
        Tick()->StopTicking();
        Login();
        FillAccount();
        if (item.Answered) CompleteInit(ConfigurationPayload());
        journal.clear();
        // Set by hand so that the third case can have a failed login while its init call is still
        // open.
        ApplicationState::CurrentLoginState = item.State;
        // What the restart command, which hears the restart first, records.
        ApplicationState::RestartIgnored = item.State == LoginState::LoggingIn;

        Injector().Get<RestartAppSignal>()->Dispatch();
        // The dialog is decided on in the next frame, so it cannot be checked right after the
        // dispatch.
        engine.StepFrames(1);

        // Where the restart changes nothing, the state has to be the one the case set.
        EXPECT_EQ(ApplicationState::CurrentLoginState, item.Fails ? LoginState::LoginFailed : item.State);
        EXPECT_EQ(dialogs->Shown, item.Fails ? std::vector<std::int32_t>{Scenes::ConfirmationDialog}
                                             : std::vector<std::int32_t>{});
        // An answered case has no open call left to reply to.
        if (item.Answered) continue;
        // The late reply reaches nobody: the restart ended the call.
        journal.clear();
        // A complete reply with the account rows in place, which would log the player in and start
        // the ticking if anything still listened.
        CompleteInit(ConfigurationPayload());
        EXPECT_TRUE(journal.empty());
        EXPECT_FALSE(Tick()->IsTicking());
    }
}

// Login is reported only after a successful reply, and TutorialStart follows it when the first
// tutorial race starts.
TEST_F(LoginTest, TheLoginAndTheFirstTutorialRaceAreReportedToAnalytics)
{
    struct Case
    {
        std::string Name;
        std::int32_t TutorialRaces;
        bool Succeeds;
        std::vector<std::string> Expected;
    };
    const std::vector<Case> cases = {
        {"a new player starts the first tutorial race", 0, true, {"Login", "TutorialStart"}},
        {"a player past the first race goes Home", 1, true, {"Login"}},
        {"a failed login reports nothing", 0, false, {}},
    };
    for (const Case& testCase : cases)
    {
        SCOPED_TRACE(testCase.Name);
        auto analytics = std::make_shared<vexa::platform::AnalyticsStandIn>();
        if (Injector().HasBinding<vexa::platform::IAnalytics>())
            Injector().Unbind<vexa::platform::IAnalytics>();
        Injector().Bind<vexa::platform::IAnalytics>().ToValue(analytics);
        Tick()->StopTicking();
        Login();
        FillAccount();
        auto tutorial = std::make_shared<TutorialEntity>();
        tutorial->races = testCase.TutorialRaces;
        Model(ModelTypes::Account)->AddOrUpdate(tutorial);
        if (testCase.Succeeds)
            CompleteInit(ConfigurationPayload());
        else
            remote->Fail(remote->Calls.size() - 1);
        // Just the names are compared, in the order of the events; their parameters are not looked
        // at here.
        std::vector<std::string> names;
        for (const vexa::platform::AnalyticsEvent& event : analytics->Events()) names.push_back(event.Name);
        EXPECT_EQ(names, testCase.Expected);
    }
}

// The reminders are set before the switch to the next scene, and the reward level decides about
// one of them.
TEST_F(LoginTest, RemindersAreSetAfterEveryLogin)
{
    device->ProductName = "Vexa Racing";
    // Shares the fixture's journal, so the reminders and the scene switch stand in one sequence.
    Injector().Bind<INotificationService>().ToValue(
        std::make_shared<testing::RecordingNotificationService>(journal));
    for (const std::int32_t rewardLevel : {0, 1, 2})
    {
        SCOPED_TRACE(rewardLevel);
        Login();
        FillAccount();
        // FillAccount has just made this row, so it can be changed without a check; the level has
        // to be set before the reply is handled.
        Model(ModelTypes::Account)->GetElement<ProgressionEntity>()->reward_level = rewardLevel;
        journal.clear();
        CompleteInit(ConfigurationPayload());
        std::vector<std::string> expected = {"schedule notification.login_reminder in 72 h, Vexa Racing",
                                             "schedule notification.login_reminder_3 in 168 h, Vexa Racing",
                                             "cancel notification.login_reminder_2"};
        // The 24-hour reminder is cancelled each time and set again for the levels 0 and 1. At
        // level 2 the cancel stands, so one left by an earlier login does not fire.
        if (rewardLevel <= 1)
            expected.push_back("schedule notification.login_reminder_2 in 24 h, Vexa Racing");
        expected.push_back("switch 1");
        EXPECT_EQ(journal, expected);
    }
}

TEST_F(LoginTest, ALoginStartsTheLimitedTrackingAndTheAds)
{
    auto analytics = std::make_shared<vexa::platform::AnalyticsStandIn>();
    auto ads = std::make_shared<vexa::platform::RewardedVideoAdsStandIn>();
    // The app key reaches the ads through this asset, so it has to be there before the login.
    assets->Assets["RewardedVideoConfig"] = {{"appKey", "0a1b2c3d4"}};
    Injector().Bind<vexa::platform::IAnalytics>().ToValue(analytics);
    Injector().Bind<vexa::platform::IRewardedVideoAds>().ToValue(ads);
    Injector().Bind<ITrackingService>().To<TrackingService>().ToSingleton();
    Injector().Bind<IAdService>().To<AdService>().ToSingleton();

    Login();
    FillAccount();
    // Kept in a variable because the tracking service is later compared with the very row that was
    // in this reply.
    const EntityList payload = ConfigurationPayload();
    CompleteInit(payload);
    EXPECT_TRUE(analytics->LimitUserTracking());
    // MarketingConfig() is read from the concrete class, so the bound interface is cast back to
    // it.
    const auto tracking = std::dynamic_pointer_cast<TrackingService>(Injector().Get<ITrackingService>());
    ASSERT_NE(tracking, nullptr);
    EXPECT_EQ(tracking->MarketingConfig(), payload.GetElement<MarketingConfigEntity>());
    // Compares the whole list, so a second Init or any other call would show.
    EXPECT_EQ(ads->Calls(), std::vector<std::string>{"Init(0a1b2c3d4)"});
}

// Reading prefers the protected token, moves a plain one over and removes the plain copy, but
// gives that copy up only once the protected storage has the token.
TEST(LoginTokenStoreTest, TheTokenLivesOnlyInTheProtectedStorage)
{
    struct Case
    {
        std::string Name;
        std::optional<std::string> Protected;
        // An empty text differs from no value here: the entry exists, reads as no token and still
        // has to be removed.
        std::optional<std::string> Plain;
        bool StorageRefuses;
        std::string Read;
        std::optional<std::string> ProtectedAfter;
        bool PlainKept;
    };
    // In the last case the move is refused: the token is still returned for this login, and the
    // plain entry stays so that a later read can try again.
    const std::vector<Case> cases = {
        {"nothing stored", std::nullopt, std::nullopt, false, "", std::nullopt, false},
        {"a protected token", "secret-p", std::nullopt, false, "secret-p", "secret-p", false},
        {"a plain token is moved", std::nullopt, "secret-old", false, "secret-old", "secret-old", false},
        {"a stale plain copy goes", "secret-p", "secret-old", false, "secret-p", "secret-p", false},
        {"an empty plain entry goes", std::nullopt, "", false, "", std::nullopt, false},
        {"a move that fails keeps the plain token for later", std::nullopt, "secret-old", true, "secret-old",
         std::nullopt, true},
    };
    for (const Case& testCase : cases)
    {
        SCOPED_TRACE(testCase.Name);
        std::vector<std::string> lines;
        // Catches the log lines for the check at the end. The sink refers to the local list, so
        // the previous one has to be restored before the list goes; the checks in between are
        // EXPECTs, which do not leave early.
        const auto previous = vexa::platform::Log::SetSink(
            [&](vexa::platform::LogLevel, std::string_view line) { lines.emplace_back(line); });
        RefusableProtectedStorage storage;
        MemoryPreferences preferences;
        if (testCase.Protected) storage.Set("ltok", *testCase.Protected);
        if (testCase.Plain) preferences.SetString("ltok", *testCase.Plain);
        // Set after the arrangement, since a refusing storage would not have taken the token put
        // there above.
        storage.Refuse = testCase.StorageRefuses;

        login::LoginTokenStore store(&storage, &preferences);
        // The read is also what moves the token, so the two places are checked after it.
        EXPECT_EQ(store.Read(), testCase.Read);
        EXPECT_EQ(storage.Get("ltok"), testCase.ProtectedAfter);
        EXPECT_EQ(preferences.HasKey("ltok"), testCase.PlainKept);
        if (testCase.Plain && !testCase.PlainKept)
        {
            // Removing the plain entry has to be saved, or it could return with the next start.
            EXPECT_GE(preferences.SaveCount(), 1);
        }
        // The result of the write passes on the refusal, so a caller can tell that the token was
        // not stored.
        EXPECT_EQ(store.Write("secret-new"), !testCase.StorageRefuses);

        vexa::platform::Log::SetSink(previous);
        // The tokens used here all contain "secret", so this one search finds any of them in a log
        // line.
        for (const std::string& line : lines) EXPECT_EQ(line.find("secret"), std::string::npos) << line;
    }
}

}  // namespace
}  // namespace vexa::game
