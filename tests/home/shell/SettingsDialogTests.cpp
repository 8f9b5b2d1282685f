#include "home/shell/HomeTestContext.h"

#include "app/LoginTestContext.h"
#include "data/MainValueObjects.h"
#include "data/rows/AccountRows.h"
#include "data/rows/ServerConfigRows.h"
#include "framework/localisation/Translator.h"
#include "home/shell/HomeModalScenes.h"
#include "home/shell/settings/SettingsDialog.h"
#include "platform/audio/SoundManager.h"
#include "platform/core/EngineTime.h"
#include "platform/device/DeviceInfo.h"
#include "platform/device/MemoryPreferences.h"
#include "platform/device/UrlOpenerStandIn.h"

#include <gtest/gtest.h>

#include <optional>

namespace vexa::game::home::testing
{
namespace
{
using vexa::game::testing::FakeRemoteService;
using vexa::platform::GameObject;

TEST(SettingsRulesTest, TheSupportLinkShowsTheTextBetweenItsColonAndQuestionMark)
{
    // The label is the text after the colon and before the question mark, and it needs at least
    // two characters: "mailto:ab?x" gives "ab", while "mailto:a?x" gives nothing. A missing colon
    // or question mark gives nothing either. The scheme is not examined, so the https address
    // yields "//vexa.example/help".
    const std::vector<std::pair<std::string, std::optional<std::string>>> cases{
        {"mailto:help@vexa.example?subject=Help", "help@vexa.example"},
        {"mailto:ab?x", "ab"},
        {"mailto:a?x", std::nullopt},
        {"mailto:?x", std::nullopt},
        {"mailto:help@vexa.example", std::nullopt},
        {"help@vexa.example?subject", std::nullopt},
        {"https://vexa.example/help?q=1", "//vexa.example/help"},
    };
    for (const auto& [address, label] : cases)
    {
        SCOPED_TRACE(address);
        EXPECT_EQ(shell::SettingsDialog::SupportLinkLabel(address), label);
    }
}

class SettingsDialogTest : public HomeFixture
{
protected:
    void SetUp() override
    {
        // The bindings hand out the fixture's own objects, so a test can inspect the same
        // settings, preferences, sound manager and opener that the dialog writes to.
        extendRoot = [this](vexa::platform::Injector& injector) {
            injector.Bind<IEntityModel>().ToValue(account).ToName(ModelTypes::Account).CrossContext();
            injector.Bind<IEntityModel>().ToValue(gameData).ToName(ModelTypes::GameData).CrossContext();
            injector.Bind<IRemoteService>().ToValue(remote).CrossContext();
            injector.Bind<OutdatedClientSignal>().ToSingleton().CrossContext();
            injector.Bind<RestartAppSignal>().ToSingleton().CrossContext();
            injector.Bind<TriggerMaintenanceSignal>().ToSingleton().CrossContext();
            injector.Bind<SettingsVo>().ToValue(settings).CrossContext();
            injector.Bind<SaveSettingsSignal>().ToSingleton().CrossContext();
            injector.Bind<vexa::platform::IPreferences>().ToValue(preferences).CrossContext();
            injector.Bind<vexa::platform::ISoundManager>().ToValue(sound).CrossContext();
            injector.Bind<vexa::platform::IUrlOpener>().ToValue(opener).CrossContext();
            injector.Bind<vexa::platform::DeviceInfo>().ToValue(device).CrossContext();
            injector.Bind<ConnectToFacebookSignal>().ToSingleton().CrossContext();
            injector.Bind<DisconnectFromFacebookSignal>().ToSingleton().CrossContext();
            injector.Bind<ConnectToGameServiceSignal>().ToSingleton().CrossContext();
            injector.Bind<DisconnectFromGameServiceSignal>().ToSingleton().CrossContext();
            injector.Bind<AccountingNotificationSignal>().ToSingleton().CrossContext();
            injector.Bind<GameServiceStatusChanged>().ToSingleton().CrossContext();
            injector.Bind<FacebookStatusChanged>().ToSingleton().CrossContext();
            injector.Bind<ServerStatusNotificationSignal>().ToSingleton().CrossContext();
            injector.Bind<UserConfigNotificationSignal>().ToSingleton().CrossContext();
        };
        // Help is a web address, privacy deliberately is not, and the terms address is left unset.
        // The link test depends on these three differing.
        urls->help = "https://help.example";
        urls->privacy = "file:///etc/passwd";
        urls->support = "mailto:help@vexa.example?subject=Help";
        // The URLs belong to the game data model, the player's rows to the account model. Tests
        // change fields of these rows after this point, so such changes must be made before Open,
        // when the dialog fills its controls.
        gameData->AddOrUpdate(urls);
        user->language = "en-US";
        user->location = "north";
        account->AddOrUpdate(user);
        account->AddOrUpdate(userConfig);
        account->AddOrUpdate(status);
        account->AddOrUpdate(accounting);
        StartMain();
        StartHome();
        shell::HomeModalScenes::Register(engine.Scenes());
        // Counting the signal is how the tests tell when, and how often, the settings are saved.
        connections.push_back(
            Root().Get<SaveSettingsSignal>()->AddListener([] { Journal::Add("save settings"); }));
        connections.push_back(
            Root().Get<ConnectToFacebookSignal>()->AddListener([] { Journal::Add("connect facebook"); }));
        // Starts from a known rate, so that the 30 seen after battery mode is switched on is a
        // real change.
        vexa::platform::EngineTime::SetTargetFrameRate(60);
    }
    // The frame rate is static state and outlives the fixture; without the reset a test that
    // switches battery mode on would leave 30 to the tests after it. Remote calls still unanswered
    // are aborted as well.
    void TearDown() override
    {
        remote->AbortAll();
        vexa::platform::EngineTime::SetTargetFrameRate(60);
    }

    // Loads additively, so the Home scene stays in place beneath the dialog, and steps three
    // frames for the asynchronous load to complete. The root object is found by the scene's name.
    // The returned reference must not be used after Unload.
    shell::SettingsDialog& Open()
    {
        engine.Scenes().LoadSceneAsync(Scenes::SettingsDialog, vexa::platform::LoadSceneMode::Additive);
        engine.StepFrames(3);
        GameObject* root = GameObject::Find(Scenes::NameOf(Scenes::SettingsDialog));
        EXPECT_NE(root, nullptr);
        return *root->GetComponent<shell::SettingsDialog>();
    }
    // Removes the scene without invoking OnClosed, which is how a dialog disappears when something
    // other than its own close action ends it.
    void Unload()
    {
        engine.Scenes().UnloadSceneAsync(Scenes::SettingsDialog);
        engine.StepFrames(3);
    }

    std::shared_ptr<AccountModel> account = std::make_shared<AccountModel>();
    std::shared_ptr<GameDataModel> gameData = std::make_shared<GameDataModel>();
    std::shared_ptr<UrlConfigEntity> urls = std::make_shared<UrlConfigEntity>();
    std::shared_ptr<UserEntity> user = std::make_shared<UserEntity>();
    std::shared_ptr<UserConfigEntity> userConfig = std::make_shared<UserConfigEntity>();
    std::shared_ptr<ZentravoxEntity> status = std::make_shared<ZentravoxEntity>();
    std::shared_ptr<AccountingEntity> accounting = std::make_shared<AccountingEntity>();
    std::shared_ptr<FakeRemoteService> remote = std::make_shared<FakeRemoteService>();
    std::shared_ptr<SettingsVo> settings = std::make_shared<SettingsVo>();
    std::shared_ptr<vexa::platform::MemoryPreferences> preferences =
        std::make_shared<vexa::platform::MemoryPreferences>();
    std::shared_ptr<vexa::platform::SoundManager> sound =
        std::make_shared<vexa::platform::SoundManager>(engine);
    std::shared_ptr<vexa::platform::UrlOpenerStandIn> opener =
        std::make_shared<vexa::platform::UrlOpenerStandIn>();
    std::shared_ptr<vexa::platform::DeviceInfo> device = std::make_shared<vexa::platform::DeviceInfo>();
};

TEST_F(SettingsDialogTest, EachSettingIsWrittenToItsPlaceAtItsMoment)
{
    shell::SettingsDialog& dialog = Open();
    const shell::SettingsDialogParts& controls = dialog.Controls();
    // Setting the toggles to their stored values on opening must not count as a choice by the
    // player, or every visit would trigger a save.
    EXPECT_TRUE(Journal::Lines.empty()) << "filling the toggles changes nothing";

    // Battery mode acts at once: the preference is stored as the text "True" and the frame rate
    // drops from 60 to 30.
    controls.TglBatteryMode->SetIsOn(true);
    EXPECT_EQ(preferences->GetString("battery_safe_mode", ""), "True");
    EXPECT_EQ(vexa::platform::EngineTime::TargetFrameRate(), 30);
    // Switching on first makes the switch to off a real change whatever the initial state was, so
    // "False" must have been written and is not just a missing entry.
    controls.TglGraphicsHD->SetIsOn(true);
    controls.TglGraphicsHD->SetIsOn(false);
    EXPECT_EQ(preferences->GetString("graphics_hd", ""), "False");

    // These choices reach the settings object and the sound manager immediately, while the save
    // signal is held back until the dialog closes.
    controls.TglMusic->SetIsOn(false);
    controls.TglSound->SetIsOn(false);
    controls.TglNotifications->SetIsOn(false);
    EXPECT_FALSE(settings->PlayMusic);
    EXPECT_FALSE(sound->MusicEnabled());
    EXPECT_FALSE(sound->EffectsEnabled());
    EXPECT_FALSE(settings->ReceiveNotifications);
    EXPECT_FALSE(Journal::Contains("save settings")) << "the file waits for the dialog to go";

    controls.TglInviteMessages->SetIsOn(true);
    // Exactly one call also shows that none of the earlier toggles contacted the server; the
    // invite choice is the one sent there.
    ASSERT_EQ(remote->Calls.size(), 1u);
    EXPECT_EQ(remote->Calls[0].Path, "/misc/receiveInviteMessages");
    EXPECT_EQ(remote->Calls[0].Parameters["active"], true);

    // Closing saves, and the unload that follows must not save a second time. The two paths
    // therefore have to share one notion of whether a save is still due.
    dialog.OnClosed.Invoke();
    EXPECT_EQ(Journal::Count("save settings"), 1);
    Unload();
    EXPECT_EQ(Journal::Count("save settings"), 1) << "saved once";
}

TEST_F(SettingsDialogTest, ADialogClosedFromOutsideStillSavesTheChoices)
{
    // OnClosed is not invoked here, so the single save can only come from the dialog being
    // unloaded.
    Open().Controls().TglMusic->SetIsOn(false);
    Unload();
    EXPECT_EQ(Journal::Count("save settings"), 1);
}

TEST_F(SettingsDialogTest, OnlyWebLinksOpenAndTheSupportMailLinkOpensToo)
{
    shell::SettingsDialog& dialog = Open();
    const shell::SettingsDialogParts& controls = dialog.Controls();
    EXPECT_TRUE(controls.BtnHelp->GetGameObject().ActiveSelf());
    EXPECT_FALSE(controls.BtnTerms->GetGameObject().ActiveSelf()) << "no address, no button";
    // The address in the model carries a subject, and the label shows only the part cut out by
    // SupportLinkLabel.
    EXPECT_EQ(dialog.Labels().TxtSupportLink->GetText(), "help@vexa.example");
    controls.BtnHelp->OnClick.Invoke();
    // The privacy address has a file scheme. The opener records neither an opening nor a refusal
    // for it, so the dialog itself must have filtered it out before calling the opener.
    controls.BtnPrivacy->OnClick.Invoke();
    EXPECT_EQ(opener->Opened(), (std::vector<std::string>{"https://help.example"}));
    EXPECT_EQ(opener->RefusedCount(), 0) << "the file address never reaches the opener";
}

TEST_F(SettingsDialogTest, FacebookDisabledByTheServerReadsConnectAndShowsTheNotice)
{
    // Both fields are set before Open, since the button text and the rename state are checked
    // straight after the dialog has loaded.
    accounting->v_facebook = true;
    userConfig->name_changed = true;
    shell::SettingsDialog& dialog = Open();
    EXPECT_EQ(dialog.Labels().TxtFacebookButton->GetText(),
              Translator::ToUpper(Translator::GetTranslation().label_connect_to_facebook));
    // A name that has already been changed leaves the rename button disabled.
    EXPECT_FALSE(dialog.Controls().BtnRename->Interactable());
    // The click has to end in a confirmation dialog request alone; the connect signal must not be
    // raised alongside it.
    dialog.Controls().BtnFacebook->OnClick.Invoke();
    ASSERT_EQ(dialogs->Requests.size(), 1u);
    EXPECT_EQ(dialogs->Requests[0].SceneId, Scenes::ConfirmationDialog);
    EXPECT_FALSE(Journal::Contains("connect facebook"));
}

TEST_F(SettingsDialogTest, AChosenLanguageShowsAtOnceAndNoChoiceChangesNothing)
{
    shell::SettingsDialog& dialog = Open();
    dialog.Controls().BtnLanguage->OnClick.Invoke();
    ASSERT_EQ(dialogs->Requests.size(), 1u);
    // any_cast throws unless the stored type is exactly std::string, so this checks the type of
    // the dialog's data as well as its value.
    EXPECT_EQ(std::any_cast<std::string>(dialogs->Requests[0].Data), "Language");
    const std::string label = dialog.Labels().TxtLanguageLabel->GetText();
    // An empty std::any stands for closing the language dialog without a choice, and the label has
    // to stay as it was.
    dialogs->Requests[0].OnClose(std::any{});
    EXPECT_EQ(dialog.Labels().TxtLanguageLabel->GetText(), label);
    // The value is wrapped as std::string on purpose: a bare literal would be stored as const
    // char*, which is a different type inside std::any. The label then has to contain the chosen
    // culture code in brackets, without the dialog being reopened.
    dialogs->Requests[0].OnClose(std::string("de-DE"));
    EXPECT_NE(dialog.Labels().TxtLanguageLabel->GetText().find("(de-DE)"), std::string::npos);
}

}  // namespace
}  // namespace vexa::game::home::testing
