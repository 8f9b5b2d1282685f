/*
 * Runs the account-linking and prompt commands through real signals and checks what they show,
 * send, save and open. Each test dispatches a signal from the injector, reads the dialog that
 * PromptDialogs kept, answers it and then compares the remote calls, preferences, settings or
 * opened addresses. The fakes are fixture members bound by value, so a test and the commands work
 * on the same objects. Signals and the notification service write to one journal, which makes the
 * order of their effects testable.
 */
#include "app/AppTestSupport.h"
#include "app/LoginTestContext.h"

#include "data/rows/AccountRows.h"
#include "data/api/ApiCalls.h"
#include "data/services/INotificationService.h"
#include "data/MainSignals.h"
#include "data/MainValueObjects.h"
#include "framework/Scenes.h"
#include "framework/localisation/Translator.h"
#include "platform/device/DeviceInfo.h"
#include "platform/device/GameServiceSignInStandIn.h"
#include "platform/device/MemoryPreferences.h"
#include "platform/device/UrlOpenerStandIn.h"

#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <string>
#include <vector>

namespace vexa::game
{
namespace
{
using vexa::platform::MemoryPreferences;

// Keeps every dialog asked for and the close callback of the last.
class PromptDialogs final : public IDialogManager
{
public:
    // Stays 0 even after Show, so code that asks for open dialogs finds none.
    int Count() const override { return 0; }
    void Show(DialogRequest request) override
    {
        EXPECT_EQ(request.SceneId, Scenes::ConfirmationDialog);
        EXPECT_FALSE(request.DoNotShowWhenOtherIsOpen);
        // The pointer form of any_cast yields null for another payload type, so such a request
        // leaves Shown unchanged but still replaces LastClose.
        if (const auto* dialog = std::any_cast<ConfirmationDialogVo>(&request.Data)) Shown.push_back(*dialog);
        LastClose = std::move(request.OnClosed);
    }
    std::any RetrieveDataForId(std::int32_t) const override { return {}; }
    // Does not run LastClose: in these tests a dialog ends only through Answer.
    void Close(const ModalResult&, bool) override {}
    void CloseAll() override {}
    void HideAll() override {}
    void ShowAll() override {}
    void OnSwitchContext(std::int32_t) override {}

    // Needs a Show that has not been answered yet; a second Answer for the same dialog fails the
    // assertion.
    void Answer(const ModalResult& result)
    {
        ASSERT_TRUE(LastClose);
        // The member is emptied before the callback runs. If the callback shows another dialog,
        // the new callback stored by Show survives instead of being wiped afterwards.
        std::exchange(LastClose, nullptr)(result);
    }

    // Grows over the whole test and is never cleared, so back() is the latest dialog and size()
    // counts all recorded so far.
    std::vector<ConfirmationDialogVo> Shown;
    ModalCloseCallback LastClose;
};

// The Main commands as the namespace scan binds them, over fakes of the dialogs, the server and the device.
class AccountLinkingAndPromptsTest : public testing::ScannedContextFixture
{
protected:
    void SetUp() override
    {
        StartContext({"VEXA.Game.Main"});
        // A fatal failure inside StartContext returns only from that function, so SetUp must stop
        // here itself before it uses the injector.
        if (HasFatalFailure()) return;
        auto& injector = Injector();
        injector.Bind<IDialogManager>().ToValue(dialogs);
        injector.Bind<vexa::platform::IPreferences>().ToValue(preferences);
        injector.Bind<vexa::platform::DeviceInfo>().ToValue(device);
        injector.Bind<vexa::platform::IUrlOpener>().ToValue(opener);
        injector.Bind<vexa::platform::IGameServiceSignIn>().ToValue(signIn);
        injector.Bind<IServiceLocator>().ToValue(assets);
        injector.Bind<SettingsVo>().ToValue(settings);
        // Shares the journal with the signal recorders below, so a registration and a save appear
        // in the order they happened.
        injector.Bind<INotificationService>().ToValue(
            std::make_shared<testing::RecordingNotificationService>(journal));
        Record<SaveSettingsSignal>([this] { journal.push_back("save settings"); });
        // std::to_string turns the bool into a digit: a successful link reads "facebook 1", an
        // unlink "facebook 0".
        Record<FacebookStatusChanged>(
            [this](bool linked) { journal.push_back("facebook " + std::to_string(linked)); });
        Record<GameServiceStatusChanged>(
            [this](bool linked) { journal.push_back("game service " + std::to_string(linked)); });
        device->AppVersion = "2.5.1";
        device->ApplicationId = "com.vexa.client";
        // This value comes back as device_id in the resent link calls.
        preferences->SetString("uid", "device-7");
        signIn->SetPlayer({"g-42", "Alias"});
        signIn->SetSignedIn(true);
    }

    // Plays the server's refusal of a link because the account needs an override. The call at
    // index must exist, as at() throws otherwise, and the payload lives only until OnFailed
    // returns.
    void FailWithOverride(std::size_t index)
    {
        EntityList payload;
        auto exception = std::make_shared<AccountingExceptionEntity>();
        exception->code = AccountingExceptionEntity::StatusOverrideAccount;
        payload.push_back(exception);
        remote->Calls.at(index).Answered = true;
        remote->Calls.at(index).OnFailed(&payload);
    }

    static std::shared_ptr<SetGameServicePlayerIdVo> Link(std::string playerId, std::string displayName = {})
    {
        auto vo = std::make_shared<SetGameServicePlayerIdVo>();
        vo->PlayerId = std::move(playerId);
        vo->DisplayName = std::move(displayName);
        return vo;
    }

    std::shared_ptr<PromptDialogs> dialogs = std::make_shared<PromptDialogs>();
    std::shared_ptr<MemoryPreferences> preferences = std::make_shared<MemoryPreferences>();
    std::shared_ptr<vexa::platform::DeviceInfo> device = std::make_shared<vexa::platform::DeviceInfo>();
    std::shared_ptr<vexa::platform::UrlOpenerStandIn> opener =
        std::make_shared<vexa::platform::UrlOpenerStandIn>();
    std::shared_ptr<vexa::platform::GameServiceSignInStandIn> signIn =
        std::make_shared<vexa::platform::GameServiceSignInStandIn>();
    // The hash expected in the link calls depends on this asset; a test may replace its content
    // through Assets.
    std::shared_ptr<testing::ConfigurationAssets> assets = std::make_shared<testing::ConfigurationAssets>(
        nlohmann::json{{"CryptoService", testing::TestCryptoAsset()}});
    std::shared_ptr<SettingsVo> settings = std::make_shared<SettingsVo>();
};

TEST_F(AccountLinkingAndPromptsTest, TheRatingRequestIsSkippedForTheRatedVersion)
{
    const auto ask = [this] { Injector().Get<AskForReviewSignal>()->Dispatch(); };
    // Later, or closed without an answer: nothing is kept and the request may come again.
    for (const ModalResult& answer : {ModalResult(false), ModalResult()})
    {
        ask();
        dialogs->Answer(answer);
    }
    // Checked after both refusals, so neither false nor an empty result may write the key.
    EXPECT_FALSE(preferences->HasKey("lastRatedVersion"));
    EXPECT_TRUE(opener->Opened().empty());

    ask();
    // Two dialogs from the loop plus this one make three.
    ASSERT_EQ(dialogs->Shown.size(), 3u);
    EXPECT_EQ(dialogs->Shown.back().Title, Translator::GetTranslation("label_rate_us"));
    EXPECT_EQ(dialogs->Shown.back().PositiveButtonLabel,
              Translator::ToUpper(Translator::GetTranslation("label_rate")));
    EXPECT_EQ(dialogs->Shown.back().NegativeButtonLabel,
              Translator::ToUpper(Translator::GetTranslation("label_later")));
    dialogs->Answer(ModalResult(true));
    EXPECT_EQ(preferences->GetString("lastRatedVersion", ""), "2.5.1");
    EXPECT_EQ(opener->Opened(), std::vector<std::string>{"market://details?id=com.vexa.client"});

    ask();
    // The stored "2.5.1" equals the app version, so the dispatch adds no dialog. With "2.6.0"
    // below the two differ and a fourth appears.
    EXPECT_EQ(dialogs->Shown.size(), 3u) << "rated in this version";
    device->AppVersion = "2.6.0";
    ask();
    EXPECT_EQ(dialogs->Shown.size(), 4u) << "a new version may ask again";
}

// The rating request builds the store address with the update dialog's check: an application id that is
// not a plain package name opens nothing, while the player's choice is still kept.
TEST_F(AccountLinkingAndPromptsTest, TheRatingRequestOpensNoAddressFromAnIdThatIsNotAPackageName)
{
    // Must exist before the dispatch, so that the error line is logged while it listens.
    testing::ErrorLines errors;
    device->ApplicationId = "com.vexa.client&referrer=x";
    Injector().Get<AskForReviewSignal>()->Dispatch();
    dialogs->Answer(ModalResult(true));
    EXPECT_TRUE(opener->Opened().empty());
    // Zero refusals show that the address was never handed to the opener, which an empty list of
    // opened addresses alone would not prove.
    EXPECT_EQ(opener->RefusedCount(), 0);
    EXPECT_TRUE(errors.Contains("the application id is not a package name"));
    EXPECT_EQ(preferences->GetString("lastRatedVersion", ""), "2.5.1");
}

TEST_F(AccountLinkingAndPromptsTest, TheNotificationAnswerIsSavedAsTheSetting)
{
    for (const bool accept : {false, true})
    {
        SCOPED_TRACE(accept);
        journal.clear();
        // Starts from the opposite of the answer, so the setting can match only if the command
        // wrote it: for accept = false it goes from true to false.
        settings->ReceiveNotifications = !accept;
        Injector().Get<AskForNotificationsSignal>()->Dispatch();
        ASSERT_EQ(dialogs->Shown.back().Title,
                  Translator::GetTranslation("label_notifications_permission_request"));
        dialogs->Answer(ModalResult(accept));
        EXPECT_EQ(settings->ReceiveNotifications, accept);
        // Accepting registers before it saves; declining only saves.
        const std::vector<std::string> expected = accept
                                                      ? std::vector<std::string>{"register", "save settings"}
                                                      : std::vector<std::string>{"save settings"};
        EXPECT_EQ(journal, expected);
    }
}

TEST_F(AccountLinkingAndPromptsTest, AnOverrideIsAskedForAndResentWithTheDeviceId)
{
    struct Case
    {
        std::string Service;
        std::function<void()> Link;
        std::string Path;
        CallParameters First;
        // The first parameters plus device_id, sent once the player confirms the override.
        CallParameters Resend;
        std::string Outcome;
    };
    // One hash serves both cases, because the id passed to Link and the id of the signed-in player
    // are both "g-42".
    const std::string hash = "rL3hrvnhcaBfy0WfIfqNMXX0PyA=";
    const std::vector<Case> cases = {
        {"social network", [this] { Injector().Get<SetFacebookIdSignal>()->Dispatch(Link("g-42")); },
         std::string(ApiCalls::SetFacebookId), CallParameters{{"facebook_id", hash}, {"display_name", ""}},
         CallParameters{{"facebook_id", hash}, {"display_name", ""}, {"device_id", "device-7"}},
         "facebook 1"},
        {"game service", [this] { Injector().Get<ConnectToGameServiceSignal>()->Dispatch(); },
         std::string(ApiCalls::SetGooglePlayPlayerId),
         CallParameters{{"google_play_player_id", hash}, {"display_name", "Alias"}},
         CallParameters{
             {"google_play_player_id", hash}, {"display_name", "Alias"}, {"device_id", "device-7"}},
         "game service 1"},
    };
    for (const Case& link : cases)
    {
        SCOPED_TRACE(link.Service);
        journal.clear();
        // Restarts the indices, so in each case call 0 is the first attempt and call 1 the resend.
        remote->Calls.clear();
        link.Link();
        ASSERT_EQ(remote->Calls.size(), 1u);
        EXPECT_EQ(remote->Calls[0].Path, link.Path);
        EXPECT_EQ(remote->Calls[0].Parameters, link.First);
        FailWithOverride(0);
        ASSERT_FALSE(dialogs->Shown.empty());
        EXPECT_EQ(dialogs->Shown.back().Title,
                  Translator::GetTranslation("label_override_account_connection"));
        EXPECT_TRUE(journal.empty()) << "a refused link changes no status";
        dialogs->Answer(ModalResult(true));
        ASSERT_EQ(remote->Calls.size(), 2u);
        EXPECT_EQ(remote->Calls[1].Parameters, link.Resend);
        // Only the success of the resend reports the link, and the status change comes before the
        // save.
        remote->Complete(1);
        EXPECT_EQ(journal, (std::vector<std::string>{link.Outcome, "save settings"}));
    }
}

TEST_F(AccountLinkingAndPromptsTest, WithoutAUsableHashNoIdIsSentAndTheLinkFails)
{
    signIn->SetSignedIn(false);
    // Three ways to have no hash: no asset at all, a salt that is not base64, and a negative
    // iteration count.
    for (const nlohmann::json& bundle :
         {nlohmann::json::object(),
          nlohmann::json{{"CryptoService", {{"_hashSalt", "*"}, {"_iterations", 2}}}},
          nlohmann::json{{"CryptoService", {{"_hashSalt", "c2FsdA=="}, {"_iterations", -1}}}}})
    {
        SCOPED_TRACE(bundle.dump());
        // Swaps the content of the object already bound, so the context need not be rebuilt for
        // each bundle.
        assets->Assets = bundle;
        Injector().Get<SetFacebookIdSignal>()->Dispatch(Link("100000000000001"));
        Injector().Get<SetGameServicePlayerIdSignal>()->Dispatch(Link("g-42", "Alias"));
        EXPECT_TRUE(remote->Calls.empty());
        EXPECT_TRUE(journal.empty());
        // The counter is static, so a command that gave up but stayed counted would show here and
        // carry over into the next round.
        EXPECT_EQ(RemoteCommand::NumOfCalls, 0);
    }
    // An unlink carries no id and needs no hash.
    Injector().Get<SetFacebookIdSignal>()->Dispatch(std::make_shared<SetGameServicePlayerIdVo>());
    // The rounds above sent nothing, so this single call is the unlink, and its parameters are an
    // empty object without id or display name.
    ASSERT_EQ(remote->Calls.size(), 1u);
    EXPECT_EQ(remote->Calls[0].Parameters, CallParameters::object());
}

}  // namespace
}  // namespace vexa::game
